// GameAdapter as a scene carries it: the Instance rule across scene loads,
// and the content containers it answers GetContentContainer from.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ContractFixture.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/SceneFile.h"
#include "platform/contract/GameAdapter.h"

namespace {

// A data struct that is no content container.
struct NotAContainer {
    int32_t x = 0;
};

// An adapter at the root of the first scene, one in a later scene, one
// under a parent, and one whose list holds a document of no container kind.
void RegisterScenes() {
    // Wraps a JSON array of root objects in a scene document and registers it under the name. The
    // name is pasted in without escaping, so it must not contain quotes or backslashes.
    auto scene = [](const std::string& name, const std::string& roots) {
        auto source = engine::SceneFile::FromText(
            R"({ "format": "gondel-scene/1", "name": ")" + name + R"(", "roots": )" + roots + " }",
            name + ".scene.json");
        EXPECT_TRUE(source.has_value());
        engine::SceneManager::Register(name, std::move(*source));
    };
    // The order matters: B comes first and A1 stands before A2, so a search for ContainerA has to
    // pass an entry of another kind and then choose between two matches.
    scene("ContractTest/First", R"([ { "name": "FirstAdapter", "components": [
        { "type": "GameAdapter", "fields": { "contentContainers": [
            { "asset": "ContractTest/B" }, { "asset": "ContractTest/A1" },
            { "asset": "ContractTest/A2" } ] } } ] } ])");
    scene("ContractTest/Later",
          R"([ { "name": "LaterAdapter", "components": [ { "type": "GameAdapter" } ] } ])");
    // The adapter sits on a child object here, which keeps it from being carried over to the next
    // scene.
    scene("ContractTest/Parented", R"([ { "name": "Host", "children": [
        { "name": "ChildAdapter", "components": [ { "type": "GameAdapter" } ] } ] } ])");
    scene("ContractTest/Empty", R"([ { "name": "Nothing" } ])");
    // The unusable entry comes first, so a lookup has to get past it to reach the usable one.
    scene("ContractTest/Mixed", R"([ { "name": "Adapter", "components": [
        { "type": "GameAdapter", "fields": { "contentContainers": [
            { "asset": "ContractTest/NotAContainer" }, { "asset": "ContractTest/A2" } ] } } ] } ])");
}

class GameAdapterTest : public ContractFixture {
protected:
    void SetUp() override {
        ContractFixture::SetUp();
        // The scenes name their containers by key, so they can be registered before the containers
        // exist. The keys have to be in the catalogue by the time a test loads a scene.
        RegisterScenes();
        PutContainer("ContractTest/B", ContainerB::TypeName, 10);
        PutContainer("ContractTest/A1", ContainerA::TypeName, 1);
        // The key A2 holds a second ContainerA with id 2. It is not the derived kind ContainerA2,
        // which is used in a later test.
        PutContainer("ContractTest/A2", ContainerA::TypeName, 2);
    }

    // Gives the first root object, or null when there is no scene or the scene has no roots.
    static engine::GameObject* Root(engine::Scene* scene) {
        return scene != nullptr && scene->RootCount() > 0 ? scene->GetRootGameObjects()[0]
                                                          : nullptr;
    }

    // What GetContentContainer<T> gives, and how often it called back.
    template <typename T>
    static std::shared_ptr<const T> Fetch(IContentContainerGameAdapter& adapter, int& calls) {
        // This stays null both when nothing calls back and when the callback brings null; the
        // count tells the two apart. The count is added to and not reset, so tests compare running
        // totals.
        std::shared_ptr<const T> found;
        // The callback writes to locals by reference and the result is returned right after, so
        // this relies on being called back before GetContentContainer returns.
        adapter.GetContentContainer<T>([&](std::shared_ptr<const T> container) {
            ++calls;
            found = std::move(container);
        });
        return found;
    }
};

}  // namespace

TEST_F(GameAdapterTest, TheFirstAdapterIsInstanceAndOutlivesALaterSceneWhoseAdapterGoes) {
    EXPECT_EQ(GameAdapter::Instance(), nullptr);
    engine::SceneManager::LoadScene("ContractTest/First");
    Step();
    GameAdapter* adapter = GameAdapter::Instance();
    ASSERT_NE(adapter, nullptr);
    EXPECT_EQ(adapter->GameObject().Name(), "FirstAdapter");
    // Being moved to the persistent scene is what lets the object outlive the next LoadScene.
    EXPECT_EQ(adapter->GameObject().Scene(), engine::SceneManager::PersistentScene())
        << "a root adapter is kept across scene loads";

    engine::Scene* later = engine::SceneManager::LoadScene("ContractTest/Later");
    // A Ref is needed because the object is destroyed during the Step below. The Ref then reads as
    // false, where a raw pointer would dangle.
    engine::Ref<engine::GameObject> laterObject(Root(later));
    ASSERT_TRUE(laterObject);
    EXPECT_EQ(laterObject->Name(), "LaterAdapter");
    // The duplicate is still there after LoadScene and removes itself in this step, so its name
    // has to be checked before it.
    Step();
    EXPECT_FALSE(laterObject) << "the later adapter destroyed its own object";
    EXPECT_EQ(GameAdapter::Instance(), adapter) << "the first survived the load and stays Instance";
    EXPECT_EQ(adapter->GameObject().Name(), "FirstAdapter");
}

TEST_F(GameAdapterTest, AParentedAdapterDoesNotSurviveASceneLoadAndInstanceThenReadsNull) {
    engine::SceneManager::LoadScene("ContractTest/Parented");
    Step();
    GameAdapter* adapter = GameAdapter::Instance();
    ASSERT_NE(adapter, nullptr);
    EXPECT_EQ(adapter->GameObject().Name(), "ChildAdapter");

    engine::SceneManager::LoadScene("ContractTest/Empty");
    Step();
    // Instance() must read null here, not point at the adapter that went away with its scene.
    EXPECT_EQ(GameAdapter::Instance(), nullptr);

    // With the holder gone, the next adapter takes the place.
    auto& next = engine::GameObject::Create("Next")->AddComponent<GameAdapter>();
    EXPECT_EQ(GameAdapter::Instance(), &next);
    // Destroying the holder gives up the place as well; the check follows a Step so that the
    // destruction has been carried out.
    engine::Destroy(&next.GameObject());
    Step();
    EXPECT_EQ(GameAdapter::Instance(), nullptr);
}

TEST_F(GameAdapterTest, GetContentContainerGivesTheFirstOfTheKindInListOrderOrNull) {
    engine::SceneManager::LoadScene("ContractTest/First");
    Step();
    ASSERT_NE(GameAdapter::Instance(), nullptr);
    IContentContainerGameAdapter& adapter = *GameAdapter::Instance();
    // Clears what loading the scene logged, since the test ends by requiring an empty log.
    Logs().Clear();

    int calls = 0;
    auto a = Fetch<ContainerA>(adapter, calls);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->id, 1) << "two of the kind: the first in list order";
    EXPECT_EQ(calls, 1);

    // The counter carries on from the lookup before, so it reaches 2 here and 3 after the lookup
    // that finds nothing.
    auto b = Fetch<ContainerB>(adapter, calls);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->id, 10);
    EXPECT_EQ(calls, 2);

    // A miss still calls back, so a caller can tell "no such container" from an answer that has
    // not come.
    EXPECT_EQ(Fetch<ContainerC>(adapter, calls), nullptr) << "none of the kind";
    EXPECT_EQ(calls, 3) << "called back, with null";

    adapter.GetContentContainer<ContainerA>({});  // a missing callback is not called
    EXPECT_TRUE(Logs().Lines().empty()) << "GetContentContainer logs nothing";
}

TEST_F(GameAdapterTest, AKindMatchesItsDerivedKindsAndNullEntriesArePassedOver) {
    auto& adapter = engine::GameObject::Create("Adapter")->AddComponent<GameAdapter>();
    auto derived = std::make_shared<ContainerA2>();
    derived->id = 7;
    auto plain = std::make_shared<ContainerA>();
    plain->id = 8;
    // The derived container stands before the plain one, so a search for ContainerA must give id
    // 7. An exact type match would skip it and give 8.
    adapter.SetContentContainers({nullptr, derived, plain});

    int calls = 0;
    auto a = Fetch<ContainerA>(adapter, calls);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->id, 7);
    auto exact = Fetch<ContainerA2>(adapter, calls);
    // Compares pointers: the adapter hands out the container it was given, not a copy.
    EXPECT_EQ(exact, derived);
    EXPECT_EQ(calls, 2);

    // The generic form is reachable on the component itself too.
    std::shared_ptr<const ContainerA> direct;
    adapter.GetContentContainer<ContainerA>(
        [&](std::shared_ptr<const ContainerA> container) { direct = std::move(container); });
    EXPECT_EQ(direct, a);

    // Setting a list replaces the old one, so the kinds found above are no longer available.
    adapter.SetContentContainers({});
    EXPECT_EQ(Fetch<ContainerA>(adapter, calls), nullptr);
    EXPECT_EQ(calls, 3);
}

// A list entry whose document is no container kind is kept as a null entry,
// so the others stay where the content put them.
TEST_F(GameAdapterTest, AContainerDocumentOfNoKindIsAnErrorAndANullEntry) {
    ExpectErrors({"is not a content container kind"});
    // Registering the struct makes the document's type a known one, so what is wrong with it is
    // only that the type is not a container kind.
    engine::Types::Global().Struct<NotAContainer>("ContractTest.NotAContainer");
    engine::Assets::Register(
        "ContractTest/NotAContainer",
        std::make_shared<engine::DataAsset>(
            nlohmann::json{{"format", "gondel-data/1"}, {"type", "ContractTest.NotAContainer"}},
            "not-a-container.data.json"));
    engine::SceneManager::LoadScene("ContractTest/Mixed");
    Step();
    GameAdapter* adapter = GameAdapter::Instance();
    ASSERT_NE(adapter, nullptr);
    // The size of 2 shows that the failed entry keeps its place as null instead of being dropped.
    ASSERT_EQ(adapter->GetContentContainers().size(), 2u);
    EXPECT_EQ(adapter->GetContentContainers()[0], nullptr);
    // The error names the source given to the DataAsset, which leads to the file at fault, not the
    // key it is registered under.
    EXPECT_TRUE(Logs().Contains("not-a-container.data.json"));
    int calls = 0;
    auto a = Fetch<ContainerA>(*adapter, calls);
    ASSERT_NE(a, nullptr);
    // The lookup passes over the null entry and finds the container stored under ContractTest/A2.
    EXPECT_EQ(a->id, 2);
}
