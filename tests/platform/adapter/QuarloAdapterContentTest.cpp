/*
 * Checks how the adapter loads, caches and refuses content containers, which it finds by the
 * TypeName of the requested type. SetUp registers three kinds and adds a catalogue in which two
 * keys lead to one document; Fetch then asks the adapter for a kind and steps frames until the
 * callbacks have come. The third kind gets its catalogue only inside the test that needs it, so
 * its first load fails. The last test uses the shared container instead and makes objects from its
 * templates.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AdapterFixture.h"
#include "engine/core/Destroy.h"
#include "engine/data/Types.h"
#include "engine/storage/Files.h"
#include "lobby/views/FlatAvatarView.h"
#include "platform/contract/QuarloContentContainerBase.h"
#include "ui/PopupView.h"

namespace {

// A module's container kind, with one field so that its document reads.
class AdapterTestContainer : public QuarloContentContainerBase {
public:
    // The same string is a key in kCatalog and the "type" in kTestDocument, so all three have to
    // change together.
    static constexpr const char* TypeName = "AdapterTestContainer";
    std::string label;
};
// A kind whose name finds another kind's document.
class AdapterMislabelledContainer : public QuarloContentContainerBase {
public:
    static constexpr const char* TypeName = "AdapterMislabelledContainer";
};
// A kind that the catalogue only learns of later.
class AdapterLateContainer : public QuarloContentContainerBase {
public:
    static constexpr const char* TypeName = "AdapterLateContainer";
    std::string label;
};

// Both keys lead to test.data.json, whose declared type is AdapterTestContainer: the first key
// matches it, the second does not and so yields null.
constexpr const char* kCatalog = R"({ "format": "gondel-catalog/1", "entries": [
    { "key": "AdapterTestContainer", "type": "DataAsset", "file": "test.data.json" },
    { "key": "AdapterMislabelledContainer", "type": "DataAsset", "file": "test.data.json" } ] })";
constexpr const char* kTestDocument = R"({ "format": "gondel-data/1",
    "type": "AdapterTestContainer", "fields": { "label": "first" } })";
constexpr const char* kLateCatalog = R"({ "format": "gondel-catalog/1", "entries": [
    { "key": "AdapterLateContainer", "type": "DataAsset", "file": "late.data.json" } ] })";
constexpr const char* kLateDocument = R"({ "format": "gondel-data/1",
    "type": "AdapterLateContainer", "fields": { "label": "late" } })";

class AdapterContentTest : public AdapterFixture {
protected:
    void SetUp() override {
        AdapterFixture::SetUp();
        auto& types = engine::Types::Global();
        // All three kinds are registered up front, the late one too: what that one lacks at first
        // is a catalogue entry, not a known type.
        QuarloContentContainerBase::RegisterKind<AdapterTestContainer>(types).Field(
            "label", &AdapterTestContainer::label);
        QuarloContentContainerBase::RegisterKind<AdapterMislabelledContainer>(types);
        QuarloContentContainerBase::RegisterKind<AdapterLateContainer>(types).Field(
            "label", &AdapterLateContainer::label);
        AddCatalog("adapter-content",
                   {{"catalog.json", kCatalog}, {"test.data.json", kTestDocument}});
    }

    // What one request delivers, after the frames its load needs.
    template <typename T>
    std::vector<std::shared_ptr<const T>> Fetch(int requests = 1) {
        std::vector<std::shared_ptr<const T>> got;
        for (int i = 0; i < requests; ++i)
            Adapter().GetContentContainer<T>(
                [&](std::shared_ptr<const T> container) { got.push_back(std::move(container)); });
        // A failed load answers too, with null, so null answers count here. The result of the wait
        // is not reported, which is why callers assert the size before they read an element.
        StepUntil([&] { return static_cast<int>(got.size()) == requests; }, engine::Seconds(5));
        return got;
    }
};

}  // namespace

TEST_F(AdapterContentTest, ContainersAreCachedByTheirKindsName) {
    auto first = Fetch<AdapterTestContainer>();
    ASSERT_EQ(first.size(), 1u);
    ASSERT_NE(first[0], nullptr);
    EXPECT_EQ(first[0]->label, "first");

    // Cached: the same object at once, even once the document changed.
    ASSERT_TRUE(engine::Files::WriteText(
        CatalogDir("adapter-content") / "test.data.json",
        R"({ "format": "gondel-data/1", "type": "AdapterTestContainer", "fields": { "label": "second" } })"));
    // Starts as null and no frame is stepped before the comparison, so the check holds only if the
    // callback ran inside the call.
    std::shared_ptr<const AdapterTestContainer> again;
    Adapter().GetContentContainer<AdapterTestContainer>(
        [&](std::shared_ptr<const AdapterTestContainer> container) { again = container; });
    EXPECT_EQ(again, first[0]) << "answered from the cache without a frame";
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->label, "first");

    // An empty callback is never called.
    Adapter().GetContentContainer<AdapterTestContainer>(nullptr);
    // Gives a deferred call of the empty callback a frame in which to show itself.
    Step();
}

// The key is found, but its document declares AdapterTestContainer, so the callback gets null
// instead of an object of the wrong type.
TEST_F(AdapterContentTest, ADocumentOfAnotherKindIsNoneAndStaysNone) {
    auto got = Fetch<AdapterMislabelledContainer>();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], nullptr);
    auto again = Fetch<AdapterMislabelledContainer>();
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0], nullptr);
}

// If the first null were cached, the second fetch would return it in spite of the new catalogue;
// reading "late" shows that the adapter looked again.
TEST_F(AdapterContentTest, AFailedLoadIsNotCachedAndIsAskedForAgain) {
    auto missing = Fetch<AdapterLateContainer>();
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0], nullptr);

    AddCatalog("adapter-late", {{"catalog.json", kLateCatalog}, {"late.data.json", kLateDocument}});
    auto found = Fetch<AdapterLateContainer>();
    ASSERT_EQ(found.size(), 1u);
    ASSERT_NE(found[0], nullptr);
    EXPECT_EQ(found[0]->label, "late");
}

TEST_F(AdapterContentTest, TheShippedSharedContainerCarriesItsFourTemplates) {
    FetchShared();
    const auto& shared = Adapter().GetSharedContentContainer();
    ASSERT_NE(shared->AvatarView(), nullptr);
    ASSERT_NE(shared->GoodView(), nullptr);
    // Both wrappers are made before the first pass, as the list is built first; each is destroyed
    // after its check.
    for (IQuarloPopupRef* wrapper :
         {shared->PopupWrapper(nullptr), shared->OverlayWrapper(nullptr)}) {
        ASSERT_NE(wrapper, nullptr);
        EXPECT_NE(wrapper->RootObject()->GetComponent<PopupView>(), nullptr);
        engine::Destroy(wrapper->RootObject());
    }
    engine::GameObject* avatar = shared->AvatarView()->Instantiate(nullptr);
    ASSERT_NE(avatar, nullptr);
    EXPECT_NE(avatar->GetComponent<FlatAvatarView>(), nullptr);

    // Fetched once: a second validation keeps the container.
    auto again = Adapter().ValidateSharedContentContainer();
    // No frame is stepped first: with the container already there, the task comes back finished.
    EXPECT_TRUE(again.Completed());
    EXPECT_EQ(Adapter().GetSharedContentContainer(), shared);
}
