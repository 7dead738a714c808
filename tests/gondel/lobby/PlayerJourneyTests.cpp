// The player journey from its shipped templates, under the canvas of
// LobbyPlatformFixture with the player signed in on the fake game server:
// the unlockable features controller holds the game's features, the
// player's level decides what is unlocked. The tiles and their templates in
// turn, the looks of each tile and badge, the bar's value, the scroll
// position and the level marker for players before, on and past an unlock,
// journeys too short to scroll, the info screen, and the lobby button's
// template chosen by the remote setting "enable_journeyV2".
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "LobbyPlatformFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThread.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "gondel/lobby/journey/GondelUnlockableFeaturesGroupViewComponent.h"
#include "gondel/lobby/journey/PlayerJourneyInfoScreenView.h"
#include "gondel/lobby/journey/PlayerJourneyLevelIndicatorView.h"
#include "gondel/lobby/journey/PlayerJourneyPopupView.h"
#include "gondel/lobby/journey/UnlockFeatureLevelView.h"
#include "gondel/lobby/journey/UnlockFeatureView.h"
#include "platform/user/QuarloPlatformUserModel.h"
#include "support/UiTestHelpers.h"
#include "ui/UnlockableFeaturesController.h"
#include "ui/UnlockableFeaturesLobbyButtonView.h"

namespace {

constexpr const char* NAMES[] = {"Crown", "Lucky", "WildDiscardAll", "Freeze", "SuperCube"};

class PlayerJourneyTest : public LobbyPlatformFixture {
protected:
    // count features unlocking at levels 2, 4, 6, ...
    void Features(int count) {
        UnlockableFeaturesController::Features features;
        for (int i = 0; i < count; ++i)
            features.emplace_back(NAMES[i], 2 * (i + 1), true);
        UnlockableFeaturesController::Instance().Init(features);
    }
    static void Level(int32_t level) { QO::M().User()->SetLevel(level, 100, 0, false); }
    // The shipped journey, started and settled.
    PlayerJourneyPopupView* Open() {
        engine::GameObject* object = engine::Instantiate("PlayerJourneyPopup", ui.rect);
        if (object == nullptr)
            return nullptr;
        StepFor(engine::Seconds(0.5));
        return object->GetComponent<PlayerJourneyPopupView>();
    }
    static std::vector<engine::GameObject*> ChildrenOf(engine::Transform* holder) {
        std::vector<engine::GameObject*> found;
        for (engine::Transform* child : holder->Children())
            found.push_back(&child->GameObject());
        return found;
    }
    // The tile's look: which of its state children shows.
    static std::string Look(engine::GameObject& tile) {
        std::string look;
        for (const char* part : {"Glow", "Shade", "Check"})
            if (engine::Transform* child = tile.Transform().FindChild(part);
                child != nullptr && child->GameObject().ActiveSelf())
                look += part;
        return look;
    }
    static std::string Badge(engine::GameObject& badge) {
        const bool locked = badge.Transform().FindChild("Locked")->GameObject().ActiveSelf();
        const bool unlocked = badge.Transform().FindChild("Unlocked")->GameObject().ActiveSelf();
        auto* level =
            badge.Transform().FindChild("Level")->GameObject().GetComponent<engine::Text>();
        return std::string(locked && !unlocked   ? "L"
                           : !locked && unlocked ? "U"
                                                 : "?") +
               level->GetText();
    }
    // The bar's value the journey's rule gives, with the badge's share of
    // the bar as the shipped templates have it.
    static float Expected(const PlayerJourneyPopupView& popup, float inProgress, float amount,
                          int32_t lastLevel, int32_t nextLevel, int32_t level, bool anyUnlocked) {
        const float ratio = popup._unlockFeatureLevelViewPrefab->RootRectSize().y /
                            popup._sliderParent->Rect().height;
        const float n = amount - 0.65f;
        float segment = 1.0f / n - 1.2f * ratio;
        if (!anyUnlocked)
            segment /= 3.05f;
        float fraction =
            static_cast<float>(level - lastLevel) / static_cast<float>(nextLevel - lastLevel);
        if (fraction >= 1)
            fraction = 0;
        const float offset = anyUnlocked && level != lastLevel ? ratio * 0.5f : 0.0f;
        return offset + std::max(inProgress - 0.65f, 0.0f) / n + segment * fraction;
    }
};

// Five features and three templates: the tiles take templates 0, 1, 2, 0, 1
// in unlock order, each beside a badge with its level.
TEST_F(PlayerJourneyTest, TilesTakeTheTemplatesInTurn) {
    Features(5);
    Level(5);
    PlayerJourneyPopupView* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->_unlockFeatureViewPrefabs.size(), 3u);
    std::vector<std::string> templates;
    for (engine::GameObject* tile : ChildrenOf(popup->_stagesHolder.Get()))
        templates.push_back(tile->Name());
    EXPECT_EQ(templates, (std::vector<std::string>{"UnlockFeatureTile0", "UnlockFeatureTile1",
                                                   "UnlockFeatureTile2", "UnlockFeatureTile0",
                                                   "UnlockFeatureTile1"}));
    EXPECT_EQ(popup->GetCurrentUnlockPrefab(4)->Key(), "UnlockFeatureTile1");
    EXPECT_EQ(ChildrenOf(popup->_stagesLevelIconsHolder.Get()).size(), 5u);
}

struct JourneyCase {
    const char* name;
    int32_t level;
    std::vector<std::string> looks;   // each tile's look, in order
    std::vector<std::string> badges;  // each badge: L(ocked) or U(nlocked), level
    bool marker;                      // the level marker shows
};

class PlayerJourneyCaseTest : public PlayerJourneyTest,
                              public testing::WithParamInterface<JourneyCase> {};

// Before any unlock, on an unlock's level, past it, and at the end: the
// tiles' and badges' looks, the marker, the bar and the scroll.
TEST_P(PlayerJourneyCaseTest, ShowsTheRoadToTheNextFeature) {
    const JourneyCase& c = GetParam();
    Features(5);
    Level(c.level);
    PlayerJourneyPopupView* popup = Open();
    ASSERT_NE(popup, nullptr);
    std::vector<std::string> looks;
    for (engine::GameObject* tile : ChildrenOf(popup->_stagesHolder.Get()))
        looks.push_back(Look(*tile));
    EXPECT_EQ(looks, c.looks);
    std::vector<std::string> badges;
    for (engine::GameObject* badge : ChildrenOf(popup->_stagesLevelIconsHolder.Get()))
        badges.push_back(Badge(*badge));
    EXPECT_EQ(badges, c.badges);
    EXPECT_EQ(popup->_levelIndicatorView->GameObject().ActiveSelf(), c.marker);
    if (c.marker) {
        EXPECT_EQ(popup->_levelIndicatorView->_levelText->GetText(), std::to_string(c.level));
        EXPECT_NEAR(popup->_levelIndicatorView->Transform().Position().y,
                    popup->_levelIndicatorPositionHolder->Position().y, 1.0f);
    }

    UnlockableFeaturesController& features = UnlockableFeaturesController::Instance();
    const auto next = features.GetNextFeatureToUnlock(false);
    const auto latest = features.GetLatestFeatureUnlocked(false);
    const float amount = 5;
    const float value = popup->_slider->Value();
    const float scroll = popup->_scrollRect->VerticalNormalizedPosition();
    if (!next) {
        EXPECT_FLOAT_EQ(value, 1.0f) << "the bar is full";
        // Set past the end ((amount - 1) / (amount - 2)), the view settles
        // at its top: the last features in sight.
        EXPECT_NEAR(scroll, 1.0f, 1e-3f);
    } else {
        const float inProgress =
            static_cast<float>(features.GetFeatureOrderByName(next->FeatureName));
        EXPECT_NEAR(value,
                    Expected(*popup, inProgress, amount, latest ? latest->UnlockLevel : 0,
                             next->UnlockLevel, c.level, latest.has_value()),
                    1e-4f);
        EXPECT_NEAR(scroll, std::max(inProgress - 1, 0.0f) / (amount - 2), 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, PlayerJourneyCaseTest,
                         testing::Values(JourneyCase{"NoneUnlocked",
                                                     1,
                                                     {"Glow", "Shade", "Shade", "Shade", "Shade"},
                                                     {"L2", "L4", "L6", "L8", "L10"},
                                                     true},
                                         JourneyCase{"OnTheLastUnlocksLevel",
                                                     4,
                                                     {"Check", "Check", "Glow", "Shade", "Shade"},
                                                     {"U2", "U4", "L6", "L8", "L10"},
                                                     false},
                                         JourneyCase{"PastTheLastUnlock",
                                                     5,
                                                     {"Check", "Check", "Glow", "Shade", "Shade"},
                                                     {"U2", "U4", "L6", "L8", "L10"},
                                                     true},
                                         JourneyCase{"AllUnlocked",
                                                     12,
                                                     {"Check", "Check", "Check", "Check", "Check"},
                                                     {"U2", "U4", "U6", "U8", "U10"},
                                                     true}),
                         [](const testing::TestParamInfo<JourneyCase>& info) {
                             return info.param.name;
                         });

// The bar's first segment before any unlock is a 3.05th of the segment it
// has once something is unlocked, for the same fraction of levels.
TEST_F(PlayerJourneyTest, TheFirstSegmentIsShorterBeforeAnyUnlock) {
    Features(5);
    Level(1);
    PlayerJourneyPopupView* popup = Open();
    ASSERT_NE(popup, nullptr);
    const std::optional<UnlockableFeatureModel> first = UnlockableFeatureModel("Crown", 2, true);
    const float before = popup->CalculateSliderValue(0 - 0.65f, 5 - 0.65f, first);
    const float ratio = popup->_unlockFeatureLevelViewPrefab->RootRectSize().y /
                        popup->_sliderParent->Rect().height;
    EXPECT_NEAR(before, (1 / 4.35f - 1.2f * ratio) / 3.05f * 0.5f, 1e-5f);
}

// One or two features leave nothing to scroll by: the journey stays at its
// top instead of dividing by zero or a negative count.
TEST_F(PlayerJourneyTest, AShortJourneyStaysAtItsTop) {
    for (int count : {1, 2}) {
        SCOPED_TRACE(count);
        Features(count);
        Level(1);
        PlayerJourneyPopupView* popup = Open();
        ASSERT_NE(popup, nullptr);
        engine::RectTransform* content = popup->_scrollRect->Content();
        const engine::Vector2 at = content->AnchoredPosition();
        EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y));
        const engine::Rect view = popup->_scrollRect->GameObject().RectTransformOrNull()->Rect();
        const engine::Vector3 viewTop =
            popup->_scrollRect->Transform().TransformPoint({0, view.y + view.height, 0});
        const engine::Vector3 contentTop =
            content->TransformPoint({0, content->Rect().y + content->Rect().height, 0});
        EXPECT_NEAR(contentTop.y, viewTop.y, 1.0f) << "the first tiles in view";
        engine::Destroy(&popup->GameObject());
        Step();
    }
}

// The info button opens the info screen; its close button plays "Exit" and
// closes it once the animation's state has played.
TEST_F(PlayerJourneyTest, TheInfoScreenOpensAndPlaysItsExit) {
    Features(3);
    Level(3);
    PlayerJourneyPopupView* popup = Open();
    ASSERT_NE(popup, nullptr);
    engine::GameObject* info = popup->_infoScreenView.Get();
    ASSERT_FALSE(info->ActiveSelf());
    popup->_infoButton->OnClick().Invoke();
    Step();
    ASSERT_TRUE(info->ActiveSelf());
    auto* screen = info->GetComponent<PlayerJourneyInfoScreenView>();
    StepFor(engine::Seconds(0.5));
    // Pressed within a frame, before the frame's animation, as a tap is.
    engine::MainThread::Post([screen] { screen->_closeButton->OnClick().Invoke(); });
    StepFor(engine::Seconds(0.1));
    EXPECT_TRUE(screen->_animator->GetCurrentStateInfo(0).IsName("Exit"));
    EXPECT_TRUE(info->ActiveSelf()) << "while the exit plays";
    StepFor(engine::Seconds(0.3));
    EXPECT_FALSE(info->ActiveSelf()) << "the exit lasts a quarter of a second";
}

// The second version's button only with the setting on and its template
// set; no template at all is an error and places nothing.
TEST_F(PlayerJourneyTest, TheSettingChoosesTheLobbyButton) {
    engine::GameObject* first = engine::Instantiate("UnlockableFeaturesLobbyButton", ui.rect);
    engine::GameObject* second = engine::Instantiate("UnlockableFeaturesLobbyButton", ui.rect);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    first->SetActive(false);
    second->SetActive(false);
    auto* v1 = first->GetComponent<UnlockableFeaturesLobbyButtonView>();
    auto* v2 = second->GetComponent<UnlockableFeaturesLobbyButtonView>();
    engine::GameObject* holder = engine::GameObject::Create("Group", ui.rect);
    auto& group = holder->AddComponent<GondelUnlockableFeaturesGroupViewComponent>();
    struct Case {
        bool setting;
        bool withSecond;
        UnlockableFeaturesLobbyButtonView* chosen;
    };
    for (const Case c : {Case{false, true, v1}, Case{true, true, v2}, Case{true, false, v1}}) {
        device.SetRemoteValues(FakeDevice::Remote::Cloud, {{"enable_journeyV2", c.setting}});
        group._buttonViewTemplate = v1;
        group._buttonViewPrefabV2 = c.withSecond ? v2 : nullptr;
        EXPECT_EQ(group.ChooseButtonTemplate(), c.chosen) << c.setting << c.withSecond;
    }
    ExpectErrors({"Error showing unlockable features lobby button: no valid prefab assigned."});
    group._buttonViewTemplate = nullptr;
    group._buttonViewPrefabV2 = nullptr;
    const engine::Task<void> generate = group.GenerateItems();
    EXPECT_TRUE(generate.Completed());
    EXPECT_TRUE(group.Items().empty());
}

}  // namespace
