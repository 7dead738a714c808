// The table's services authored as data: a scene whose services object is a
// template file, its offline-mode configuration a data asset.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <typeindex>
#include <vector>

#include "TableFixture.h"
#include "cardgame/cards/CoreGameCardDeckContentManager.h"
#include "cardgame/cards/HintController.h"
#include "cardgame/players/PlayerDirector.h"
#include "cardgame/services/AssetsService.h"
#include "cardgame/services/CameraService.h"
#include "cardgame/services/DarkeningService.h"
#include "cardgame/services/ExternalParamsService.h"
#include "cardgame/services/GameStateService.h"
#include "cardgame/services/HapticFeedbackWrapperService.h"
#include "cardgame/services/IdleReporterService.h"
#include "cardgame/services/InputService.h"
#include "cardgame/services/TaskUtils.h"
#include "cardgame/steps/GameStep.h"
#include "cardgame/steps/GameStepsDirector.h"
#include "cardgame/supporttexts/SupportTextService.h"
#include "cardgame/table/AwardsDirector.h"
#include "cardgame/table/GameDirector.h"
#include "cardgame/table/RegisterCardgameTypes.h"
#include "cardgame/table/TablePresenter.h"
#include "cardgame/table/ViewDirector.h"
#include "engine/assets/Assets.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/Destroy.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Clone.h"
#include "engine/data/DataFile.h"
#include "engine/data/DataTemplate.h"
#include "engine/data/Types.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// Fixture for services described in data files. It makes the table's component types and the test
// catalog known to the engine, and offers helpers to load the table scene and to list the
// components of an object tree.
class CardgameTypesTest : public TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        // Files name their components by type, such as "GameDirector", so the types are registered
        // before anything is loaded.
        RegisterCardgameTypes(engine::Types::Global());
        // The catalog is what lets keys such as "CardgameFixture/Table" be loaded by name.
        engine::Assets::AddCatalogFile(std::filesystem::path(GONDEL_SOURCE_DIR) / "tests" /
                                       "fixtures" / "cardgame" / "catalog.json");
    }

    // The table scene's services object, loaded from its scene file.
    engine::GameObject& LoadTable() {
        // EXPECT is used because ASSERT returns without a value, which a function returning a
        // reference does not allow.
        engine::Scene* scene = engine::SceneManager::LoadScene("CardgameFixture/Table");
        EXPECT_NE(scene, nullptr);
        EXPECT_NE(ServiceProvider::Instance(), nullptr);
        return ServiceProvider::Instance()->GameObject();
    }

    // The components' C++ types, in order, of the object and its subtree.
    static std::vector<std::type_index> ComponentTypes(const engine::GameObject& object) {
        // Lists an object's own components first and then those of each child, depth first. The
        // order is fixed by the tree, so two lists can be compared directly to tell whether two
        // trees match.
        std::vector<std::type_index> types;
        for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
            // Through the reference, typeid gives the component's actual class and not the
            // Component base.
            const engine::Component& component = object.ComponentAt(i);
            types.emplace_back(typeid(component));
        }
        for (engine::Transform* child : object.Transform().Children())
            for (std::type_index type : ComponentTypes(child->GameObject()))
                types.push_back(type);
        return types;
    }
};

TEST_F(CardgameTypesTest, ASceneFileAuthorsTheTableServicesAndTheyRun) {
    engine::GameObject& services = LoadTable();
    // Counted right after loading, so a warning here can only come from reading the scene and its
    // data.
    EXPECT_EQ(Logs().Count(engine::LogType::Warning), 0u);
    ServiceProvider& provider = *ServiceProvider::Instance();
    // These checks compare addresses: a reference in the file must lead to the very component on
    // the loaded object, not merely to one of the same type.
    EXPECT_EQ(provider.TaskService.Get(), services.GetComponent<TaskService>());
    EXPECT_EQ(provider.TimerService.Get(), services.GetComponent<TimerService>());
    EXPECT_EQ(provider.AssetsService.Get(), services.GetComponent<AssetsService>());
    ASSERT_NE(services.GetComponent<GameStepsDirector>(), nullptr);
    // The configuration is a separate data asset and not a component, so there is no address on
    // the object to compare with; one of its values is read instead.
    ASSERT_TRUE(provider.MockConfiguration);
    EXPECT_TRUE(provider.MockConfiguration->UseMockSocket) << "read from its data asset";
    EXPECT_EQ(provider.CameraService.Get(), services.GetComponent<CameraService>());
    EXPECT_EQ(provider.InputService.Get(), services.GetComponent<InputService>());
    EXPECT_EQ(provider.ExternalParamsService.Get(), services.GetComponent<ExternalParamsService>());
    EXPECT_EQ(provider.IdleReporterService.Get(), services.GetComponent<IdleReporterService>());
    // This one has to hold before the next check, which follows the reference.
    ASSERT_EQ(provider.DarkenService.Get(), services.GetComponent<DarkeningService>());
    // Only the key is compared, so the darkening screen itself need not be loaded here.
    EXPECT_EQ(provider.DarkenService->_darkeningBackgroundAssetReference.Key(),
              "CardgameFixture/DarkeningScreen");
    EXPECT_EQ(provider.SupportTextService.Get(), services.GetComponent<SupportTextService>());
    EXPECT_EQ(provider.hapticFeedbackWrapperService.Get(),
              services.GetComponent<LoggingHapticFeedbackWrapperService>());
    ASSERT_NE(services.GetComponent<HapticsOnClick>(), nullptr);
    ASSERT_NE(services.GetComponent<HapticPatternController>(), nullptr);
    EXPECT_EQ(services.GetComponent<HapticPatternController>()->_hapticType,
              HapticPresetKind::Success);
    // The wrapper was registered: it reaches the platform's controller.
    provider.hapticFeedbackWrapperService->PlaySelection();
    EXPECT_EQ(LinesWith("playing haptic feedback with Selection"), 1u);

    // The task service was registered: a kind of wait can be dropped.
    engine::TaskCompletionSource<void> source;
    // The source is never completed, so the wait can end in one way only: through the cancellation
    // of its type.
    engine::Task<void> wait = TaskUtils::DoTask(source.Task(), "authored wait", TaskType::Core);
    provider.TaskService->CancelAllTasksOfType({TaskType::Core});
    EXPECT_TRUE(wait.Completed());
    // The timer service counts down on its own.
    bool done = false;
    // Requesting a timer only returns its id; the countdown begins with StartTimer below. The
    // callback writes to a local by reference, so the timer must not fire after the test has
    // returned.
    const int32_t id =
        provider.TimerService->RequestTimer(1, "test", nullptr, [&] { done = true; });
    provider.TimerService->StartTimer(id);
    // Stepping 1.2 seconds for a timer of 1 leaves a margin for the length of the frames.
    StepFor(engine::Seconds(1.2));
    EXPECT_TRUE(done);
}

TEST_F(CardgameTypesTest, TheViewDirectorBuildsATableAuthoredAsData) {
    engine::GameObject& services = LoadTable();
    // The view director sits on a child of the services object, so it is looked up by the child's
    // name first.
    engine::Transform* directors = services.Transform().FindChild("Directors");
    ASSERT_NE(directors, nullptr);
    auto* director = directors->GameObject().GetComponent<ViewDirector>();
    ASSERT_NE(director, nullptr);
    engine::Task<void> built = director->InitTable(31, nullptr);
    // The table is built over several frames at need: the engine is stepped until the task
    // completes, for one second at most. The table is read right after, so a timeout has to stop
    // the test.
    ASSERT_TRUE(StepUntil([&] { return built.Completed(); }, engine::Seconds(1)));
    TablePresenter* table = director->Table();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(Logs().Count(engine::LogType::Warning), 0u);

    engine::Transform& root = director->TableObject()->Transform();
    ASSERT_TRUE(table->View);
    // The 31 given to InitTable reaches the view as text.
    EXPECT_EQ(table->View->_tableIdText->GetText(), "31");
    EXPECT_EQ(table->View->_backgroundImage.Get(),
              root.FindChild("Background")->GameObject().GetComponent<engine::Image>());
    // Opponents are counted from 0 and the client is not among them, having a position of its own.
    EXPECT_EQ(director->GetOtherPlayerPosition(0),
              root.FindChild("Opponent")->GameObject().RectTransformOrNull());
    // The table has a spot for one opponent only; asking for the next index gives null rather than
    // an error.
    EXPECT_EQ(director->GetOtherPlayerPosition(1), nullptr);
    EXPECT_EQ(director->GetPlayerPosition(),
              root.FindChild("PlayerSeat")->GameObject().RectTransformOrNull());
    EXPECT_EQ(director->GetPlayerDeckPosition(),
              root.FindChild("PlayerDeck")->GameObject().RectTransformOrNull());
    // The table's rectangle is that of the root object, not of a child.
    EXPECT_EQ(director->GetTableRect(), root.GameObject().RectTransformOrNull());
    EXPECT_FALSE(root.FindChild("CheatsButton")->GameObject().ActiveSelf());
    // The hint positions, a list by the type's value.
    ASSERT_TRUE(table->SupportTextPresenter);
    const auto& positions = table->SupportTextPresenter->SupportTextsPositions;
    engine::Transform* hints = root.FindChild("Hints");
    // The size is asserted first because at() throws for a type that is not in the map.
    ASSERT_EQ(positions.size(), 2u);
    EXPECT_EQ(positions.at(SupportTextsType::SupportError).Get(), hints->FindChild("NoticeSpot"));
    EXPECT_EQ(positions.at(SupportTextsType::SupportCardIndicator).Get(),
              hints->FindChild("IndicatorSpot"));
    // Building the table also makes its presenter the current one of the support text service,
    // with no further call from the test.
    EXPECT_EQ(ServiceProvider::Instance()->SupportTextService->CurrentSupportTextPresenter(),
              table->SupportTextPresenter.Get());
}

TEST_F(CardgameTypesTest, ACloneOfTheServicesKeepsEveryComponentAndItsOwnReferences) {
    engine::GameObject& services = LoadTable();
    // The clone takes the whole subtree, children included, which the two lists and the "Steps"
    // lookup below confirm.
    engine::GameObject* copy = engine::Instantiate(&services);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(ComponentTypes(*copy), ComponentTypes(services));
    EXPECT_EQ(Logs().Count(engine::LogType::Warning), 0u);
    // The child has to exist before its component can be asked for in the next line.
    ASSERT_NE(copy->Transform().FindChild("Steps"), nullptr);
    EXPECT_NE(copy->Transform().FindChild("Steps")->GameObject().GetComponent<GameStep>(), nullptr);

    // The copy is the current table now, and its references are its own.
    ServiceProvider& provider = *copy->GetComponent<ServiceProvider>();
    // The instance is whichever provider was created last, so after cloning, code that goes
    // through Instance() reaches the copy and no longer the original.
    EXPECT_EQ(ServiceProvider::Instance(), &provider);
    // Compared with the copy's own components: a reference still leading to the original object
    // would have another address and fail.
    EXPECT_EQ(provider.TaskService.Get(), copy->GetComponent<TaskService>());
    EXPECT_EQ(provider.TimerService.Get(), copy->GetComponent<TimerService>());
    EXPECT_EQ(provider.AssetsService.Get(), copy->GetComponent<AssetsService>());
    // The asset is the exception: it lies outside the cloned tree, so both providers share the
    // same one.
    EXPECT_EQ(provider.MockConfiguration,
              services.GetComponent<ServiceProvider>()->MockConfiguration);
}

TEST_F(CardgameTypesTest, AMockConfigurationOfAnotherTypeIsRefused) {
    // The refusal is logged as an error, which has to be announced for the test to accept it.
    ExpectErrors({"not a MockConfiguration"});
    engine::GameObject* services = engine::GameObject::Create("Services");
    // The asset is well formed and of a registered type, so its type is the only ground for
    // refusing it. It is registered under a key from memory, without a file.
    engine::Assets::Register<engine::DataAsset>(
        "CardgameTest/NotAMockConfiguration",
        std::make_shared<engine::DataAsset>(nlohmann::json::parse(R"({"format": "gondel-data/1",
                "type": "CoreGameCardDeckContentManager", "fields": {}})"),
                                            "deck.data.json"));
    const engine::TypeInfo* type = engine::Types::Global().Find<ServiceProvider>();
    ASSERT_NE(type, nullptr);
    // The field is read on its own through the type's description, without a template around it,
    // so the outcome depends on this one reader alone.
    engine::FieldReader reader("test", nullptr);
    auto& provider = services->AddComponent<ServiceProvider>();
    type->FindField("MockConfiguration")
        ->read(&provider,
               nlohmann::json::parse(R"({"asset": "CardgameTest/NotAMockConfiguration"})"), reader);
    // A refused asset leaves the field null, and the logged line names both the type found and the
    // type wanted.
    EXPECT_EQ(provider.MockConfiguration, nullptr);
    EXPECT_TRUE(Logs().Contains("is a CoreGameCardDeckContentManager, not a MockConfiguration"));
}

TEST_F(CardgameTypesTest, ACardDeckContentAssetReadsItsCards) {
    // The second card leaves out its description on purpose: a field may be absent, and the last
    // check shows that this writes no warning.
    auto deck = engine::DataFile::ParseAs<CoreGameCardDeckContentManager>(
        R"({"format": "gondel-data/1", "type": "CoreGameCardDeckContentManager", "fields": {
            "Cards": [ {"Name": "Red 7", "Description": "seven", "NumericValue": 7},
                       {"Name": "Joker", "NumericValue": 50} ] }})",
        "deck.data.json");
    ASSERT_NE(deck, nullptr);
    // The cards are indexed below, so their number must be right first.
    ASSERT_EQ(deck->Cards.size(), 2u);
    EXPECT_EQ(deck->Cards[0].Name, "Red 7");
    EXPECT_EQ(deck->Cards[0].Description, "seven");
    EXPECT_EQ(deck->Cards[1].NumericValue, 50);
    EXPECT_EQ(Logs().Count(engine::LogType::Warning), 0u);
}

}  // namespace

// Builds a whole match from template text held in the test and checks that the references between
// its components are resolved. The template uses no scene file, only the types that the fixture
// registered.
TEST_F(CardgameTypesTest, AMatchTemplateAuthoredAsDataWiresItsDirectorAndTheGameStateService) {
    // A reference gives an object's id and a component type. "#match" leads back to the root that
    // holds the director itself, while "#steps" leads to a child that comes later in the text, so
    // a reference may point ahead of where it is written.
    auto match = engine::DataTemplate::Parse(
        R"({ "format": "gondel-template/1", "root": { "name": "Match", "id": "match",
          "components": [
            { "type": "GameDirector", "fields": {
                "_gameStepsDirector": { "ref": "#steps", "component": "GameStepsDirector" },
                "_playerDirector": { "ref": "#match", "component": "PlayerDirector" },
                "_viewDirector": { "ref": "#match", "component": "ViewDirector" },
                "_awardsDirector": { "ref": "#match", "component": "AwardsDirector" },
                "_hintController": { "ref": "#match", "component": "HintController" } } },
            { "type": "PlayerDirector" }, { "type": "ViewDirector" },
            { "type": "AwardsDirector" }, { "type": "HintController" },
            { "type": "GameStateService",
              "fields": { "_gameDirectorRefernce": { "key": "CardgameFixture/Match" } } },
            { "type": "ServiceProvider",
              "fields": { "GameStateService": { "ref": "#match", "component": "GameStateService" } } } ],
          "children": [ { "name": "Steps", "id": "steps",
                          "components": [ { "type": "GameStepsDirector" } ] } ] } })",
        "test");
    ASSERT_NE(match, nullptr);
    engine::GameObject* object = match->Instantiate(nullptr);
    auto* director = object->GetComponent<GameDirector>();
    ASSERT_NE(director, nullptr);
    // The steps director is on the child, hence the search through children; the directors that
    // follow are on the root.
    EXPECT_EQ(director->_gameStepsDirector.Get(),
              object->GetComponentInChildren<GameStepsDirector>());
    EXPECT_EQ(director->_playerDirector.Get(), object->GetComponent<PlayerDirector>());
    EXPECT_EQ(director->_viewDirector.Get(), object->GetComponent<ViewDirector>());
    EXPECT_EQ(director->_awardsDirector.Get(), object->GetComponent<AwardsDirector>());
    EXPECT_EQ(director->_hintController.Get(), object->GetComponent<HintController>());
    auto* gameState = object->GetComponent<GameStateService>();
    ASSERT_NE(gameState, nullptr);
    // The game state service names its match by key instead of by reference, so the key is all
    // there is to compare.
    EXPECT_EQ(gameState->_gameDirectorRefernce.Key(), "CardgameFixture/Match");
    EXPECT_EQ(object->GetComponent<ServiceProvider>()->GameStateService.Get(), gameState);
    // The test made this object itself, so it destroys it and steps once more before the fixture
    // is torn down.
    engine::Destroy(object);
    Step();
}
