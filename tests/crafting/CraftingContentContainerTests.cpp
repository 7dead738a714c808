/*
 * Checks how the crafting container turns its references into loaded templates, when it falls back
 * to a first entry, and which log line a miss leaves. SetUp registers small templates under keys
 * and points some of the container's fields at them; a test then changes a field or asks for an
 * odd index. The getters for templates return tasks that complete while the engine is stepped, so
 * results are read through Finish, which does the stepping. Log lines are then counted, and an
 * exact count of one also rules out duplicates.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "crafting/content/CraftingKeyedAssetsContentContainer.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "platform/logging/QuarloLogger.h"
#include "support/EngineFixture.h"

#include "TestCraftingController.h"

namespace {

using Container = CraftingKeyedAssetsContentContainer;
using TemplateRef = Container::TemplateRef;

// The keyed-assets container over templates the test registers: three build
// animations, an attack and a damaged animation (each root with an
// animator), a village, a popup with its view on the root and one with the
// view on a child only.
class CraftingContentContainerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Debug lines have to reach the log for the tests that count them. The level is set
        // through a static call, so TearDown puts Info back for the tests that follow.
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Debug);
        for (const char* key : {"Anim0", "Anim1", "Anim2", "Attack", "Damaged"})
            engine::Templates::Register(key, [key] {
                // The key is captured by value because the factory runs later, after the loop has
                // moved on. The animator goes on the root since the container gives null for an
                // animation without one.
                auto root = engine::GameObject::CreateDetached(key);
                root->AddComponent<engine::Animator>();
                return root;
            });
        engine::Templates::Register("Village",
                                    [] { return engine::GameObject::CreateDetached("Village"); });
        engine::Templates::Register("PopupOnRoot", [] {
            auto root = engine::GameObject::CreateDetached("PopupOnRoot");
            root->AddComponent<TestTierPopupView>();
            return root;
        });
        engine::Templates::Register("PopupInChild", [] {
            auto root = engine::GameObject::CreateDetached("PopupInChild");
            engine::GameObject::Create("Child", &root->Transform())
                ->AddComponent<TestTierPopupView>();
            return root;
        });
        for (const char* key : {"Anim0", "Anim1", "Anim2"})
            container.buildStructureAnimations.emplace_back(key);
        // Only Success gets an entry, so that asking for Partial misses.
        container._attackStructureAnimations.emplace(AttackResult::Success, TemplateRef("Attack"));
        container._damagedStructureAnimation = TemplateRef("Damaged");
        container.noPlanVillage = TemplateRef("Village");
    }
    void TearDown() override {
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Info);
        EngineFixture::TearDown();
    }

    template <typename T>
    T Finish(engine::Task<T> task) {
        // Steps for up to one second of engine time. A task that is still open fails the test here
        // and yields an empty value, so a test that expects null cannot pass by a timeout.
        EXPECT_TRUE(StepUntil([&] { return task.Completed(); }, engine::Seconds(1)));
        return task.Completed() ? task.Result() : T{};
    }
    std::string KeyOf(const std::shared_ptr<engine::Template>& loaded) {
        return loaded ? loaded->Key() : "none";
    }
    // Lines carry their source after the message.
    size_t Lines(const std::string& text) { return Logs().CountContaining(text + " ["); }
    // Every call makes a new object with the same data. The tests compare pointers, so two
    // pictures still count as different.
    static std::shared_ptr<const engine::Sprite> Picture() {
        return std::make_shared<engine::Sprite>("picture.png", engine::Vector2(0.5f, 0.5f),
                                                std::array<float, 4>{0, 0, 0, 0}, 100.0f);
    }

    // Declared before the container, so it is destroyed after it and the registrations outlast the
    // container.
    engine::TemplateRegistrationScope templates;
    Container container;
};

TEST_F(CraftingContentContainerTest, TheComposedMessagesReadAsWritten) {
    EXPECT_EQ(Container::ERROR_NO_REFERENCE_NOPLANVILLAGE,
              "No no plan village set in CraftingKeyedAssetsContentContainer. Please set it in "
              "the inspector.");
    EXPECT_EQ(Container::ERROR_FAILED_LOAD_FIRSTVILLAGE,
              "Failed to load first village from keyed asset.");
    EXPECT_EQ(Container::SUCCESS_LOADED_JACKPOTCOLLECTPOPUPVIEW,
              "Successfully loaded jackpot collect popup view from keyed asset.");
}

TEST_F(CraftingContentContainerTest, ABuildAnimationOutOfRangeFallsBackToTheFirst) {
    ExpectErrors({"Structure tried to fetch build structure animation at index"});
    EXPECT_EQ(KeyOf(Finish(container.GetBuildStructureAnimation(1))), "Anim1");
    // Index 5 with three animations logs the error and gives the first one; a negative index ends
    // at the first one as well.
    EXPECT_EQ(KeyOf(Finish(container.GetBuildStructureAnimation(5))), "Anim0");
    EXPECT_EQ(Lines("Structure tried to fetch build structure animation at index 5 but only 3 "
                    "animations are available. Returning default."),
              1u);
    EXPECT_EQ(KeyOf(Finish(container.GetBuildStructureAnimation(-1))), "Anim0");

    container.buildStructureAnimations.clear();
    // With the list empty there is no first entry to give, so the result is null and the line is
    // worded differently from the one for a short list.
    EXPECT_EQ(Finish(container.GetBuildStructureAnimation(5)), nullptr);
    EXPECT_EQ(Lines("Structure tried to fetch build structure animation at index 5 but no build "
                    "animations have been set in the CraftingKeyedAssetsContentContainer. Please "
                    "set them in the inspector."),
              1u);
}

TEST_F(CraftingContentContainerTest, AttackAndDamagedAnimationsNeedTheirEntries) {
    ExpectErrors({"Structure tried to fetch"});
    EXPECT_EQ(KeyOf(Finish(container.GetStructureAttackAnimation(AttackResult::Success))),
              "Attack");
    // The lookup is per result: the map still holds Success, yet Partial is reported as not set
    // and gives null.
    EXPECT_EQ(Finish(container.GetStructureAttackAnimation(AttackResult::Partial)), nullptr);
    EXPECT_EQ(
        Lines("Structure tried to fetch attack structure animation in result of Partial but "
              "no attack animations have been set in the CraftingKeyedAssetsContentContainer. "
              "Please set them in the inspector."),
        1u);
    EXPECT_EQ(KeyOf(Finish(container.GetDamagedStructureAnimation())), "Damaged");
    container._damagedStructureAnimation = TemplateRef();
    EXPECT_EQ(Finish(container.GetDamagedStructureAnimation()), nullptr);
    EXPECT_EQ(Lines(Container::ERROR_NO_DAMAGED_STRUCTURE_ANIMATIONS), 1u);
    // A template without an animator is no animation.
    container._damagedStructureAnimation = TemplateRef("Village");
    // The reference is set and its key is registered, unlike the empty reference above, yet the
    // result is null too.
    EXPECT_EQ(Finish(container.GetDamagedStructureAnimation()), nullptr);
}

TEST_F(CraftingContentContainerTest, OverridePicturesFallBackToTheFirst) {
    ExpectErrors({"Cannot fetch structure sprite"});
    const auto first = Picture();
    const auto second = Picture();
    struct Case {
        const char* name;
        int32_t index;
        bool withPictures;
        const char* line;
        std::shared_ptr<const engine::Sprite> expected;
    };
    // A negative index is judged before an empty array: -1 without pictures gives the negative
    // line, 0 without pictures the empty one. With two pictures, 5 is past the end and gives the
    // first.
    const std::vector<Case> cases = {
        {"in range", 1, true, nullptr, second},
        {"negative", -1, true, "Cannot fetch structure sprite, requested negative sprite index",
         first},
        {"negative, none", -1, false,
         "Cannot fetch structure sprite, requested negative sprite index", nullptr},
        {"none", 0, false,
         "Cannot fetch structure sprite, sprite array in crafting content container is empty",
         nullptr},
        {"past the end", 5, true,
         "Cannot fetch structure sprite, requested index 5 but array length is 2", first},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two rows share the negative line, so the log is emptied for each row to keep the count
        // at one.
        Logs().Clear();
        container.structureOverrideSpritesArray.clear();
        if (c.withPictures)
            container.structureOverrideSpritesArray = {first, second};
        EXPECT_EQ(container.GetStructureOverrideSprite(c.index), c.expected);
        if (c.line != nullptr) {
            EXPECT_EQ(Lines(c.line), 1u);
        }
    }
}

TEST_F(CraftingContentContainerTest, PopupsCarryTheirViewOnTheRootAndNeedAReference) {
    ExpectErrors(
        {"No tier completed popup view set in CraftingKeyedAssetsContentContainer. "
         "Please set it in the inspector."});
    EXPECT_EQ(Finish(container.GetTierCompletedPopupView()), nullptr);
    EXPECT_EQ(Lines("No tier completed popup view set in CraftingKeyedAssetsContentContainer. "
                    "Please set it in the inspector."),
              1u);
    container.tierCompletedPopupView = TemplateRef("PopupOnRoot");
    container.tierAssignJackpotCollectPopupView = TemplateRef("PopupInChild");
    EXPECT_EQ(KeyOf(Finish(container.GetTierCompletedPopupView())), "PopupOnRoot");
    // The template is registered under this key, but its view sits on a child, and the container
    // accepts it on the root only.
    EXPECT_EQ(Finish(container.GetTierAssignJackpotCollectPopupView()), nullptr);
}

TEST_F(CraftingContentContainerTest, TheFirstVillageIsThereOnlyWithAKey) {
    EXPECT_FALSE(container.HasLocalFirstVillage());
    // A key of blanks counts as no key.
    container.firstVillage = TemplateRef("  ");
    EXPECT_FALSE(container.HasLocalFirstVillage());
    container.firstVillage = TemplateRef("Village");
    EXPECT_TRUE(container.HasLocalFirstVillage());
    EXPECT_EQ(KeyOf(Finish(container.GetLocalFirstVillage())), "Village");
}

TEST_F(CraftingContentContainerTest, TwoRequestsInOneFrameShareOneLoad) {
    // Both requests are made before any stepping, so the second finds the first one's load still
    // pending and joins it.
    auto first = container.GetNoPlanVillage();
    auto second = container.GetNoPlanVillage();
    EXPECT_EQ(container.PendingLoadCount(), 1u);
    const auto a = Finish(first);
    const auto b = Finish(second);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_EQ(container.PendingLoadCount(), 0u);
    // Logged per load and not per request, so two callers leave one line.
    EXPECT_EQ(Lines(Container::SUCCESS_LOADED_NOPLANVILLAGE), 1u);
    // Released, and still usable.
    engine::GameObject* placed = a->Instantiate(nullptr);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->Name(), "Village");
}

TEST_F(CraftingContentContainerTest, AKeyTheCatalogueDoesNotKnowFailsTheLoad) {
    ExpectErrors({"Failed to load no content village from keyed asset."});
    // The reference has a key and so passes the check for an unset one; the failure comes from the
    // load itself.
    container.noContentVillage = TemplateRef("Unknown/Village");
    EXPECT_EQ(Finish(container.GetNoContentVillage()), nullptr);
    // A failed load leaves the pending count as well.
    EXPECT_EQ(container.PendingLoadCount(), 0u);
    EXPECT_EQ(container.GetMinBuildAnimationTime(), 1.5f);
}

}  // namespace
