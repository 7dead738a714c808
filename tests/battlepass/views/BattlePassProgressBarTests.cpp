// The pass progress bar with its stage number, on the shipped lobby and popup
// bars over the real model that the fake server fills: the segments of a
// multi-stage fill and their callbacks, the single fill, the stored lobby
// values, the sounds, the move into the vault, the bars' guards, the popup
// bar's tooltip and its cooldown; and the snapshot of the popup bar.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BattlePassViewsFixture.h"
#include "battlepass/views/BattlePassLevelIndicationView.h"
#include "battlepass/views/BattlePassPopupProgressBarWithLevelView.h"
#include "battlepass/views/BattlePassVaultLevelIndicationView.h"
#include "battlepass/views/GenericPunchAnimation.h"
#include "battlepass/views/LobbyBattlePassProgressBarWithLevelView.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AudioClip.h"
#include "engine/core/Destroy.h"
#include "engine/render/SdlRenderer.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Prefs.h"
#include "platform/common/QuarloNumericFormattingExtensions.h"
#include "platform/widgets/QuarloTextTooltipView.h"

namespace {

class BattlePassProgressBarTest : public BattlePassViewsFixture {
protected:
    void SetUp() override {
        BattlePassViewsFixture::SetUp();
        StartPass();
        sounds.played.clear();
    }
    // The first tier's stage thresholds (1-based stages) and the progress.
    void Thresholds(std::vector<std::pair<int, int64_t>> stages) {
        for (const auto& [stage, threshold] : stages)
            Model().Tiers[0].Steps[static_cast<size_t>(stage) - 1].StageThreshold = threshold;
    }
    static void StoreLobby(int64_t stage, int64_t progress) {
        engine::Prefs::Store().SetString(BattlePassModel::LOBBY_OLD_STAGE_KEY,
                                         std::to_string(stage));
        engine::Prefs::Store().SetString(BattlePassModel::LOBBY_OLD_PROGRESS_KEY,
                                         std::to_string(progress));
    }
    template <typename Bar>
    Bar* PlaceBar(const std::string& key) {
        Bar* bar = Place(key)->template GetComponent<Bar>();
        EXPECT_NE(bar, nullptr) << key;
        bar->_progressBarFillAudioClip = fill;
        bar->_progressBarFullAudioClip = full;
        return bar;
    }
    std::vector<std::string> Played() const {
        std::vector<std::string> names;
        for (const auto& played : sounds.played)
            names.push_back(played.clip == fill ? "fill" : played.clip == full ? "full" : "?");
        return names;
    }
    static std::string Level(BattlePassProgressBarWithLevelView* bar) {
        return bar->levelIndicatorView->levelIndicatorText->GetText();
    }
    static float Fraction(BattlePassProgressBarWithLevelView* bar) {
        return bar->MaskWidth() / bar->fullWidth;
    }

    std::shared_ptr<engine::AudioClip> fill = std::make_shared<engine::AudioClip>(
        "Fill", std::optional<engine::Duration>(engine::Seconds(0.2)));
    std::shared_ptr<engine::AudioClip> full = std::make_shared<engine::AudioClip>(
        "Full", std::optional<engine::Duration>(engine::Seconds(0.2)));
};

TEST_F(BattlePassProgressBarTest, ThePopupBarFillsOneSegmentPerStageAndStepsItsNumber) {
    // The popup last showed stage 3 with 20 of 50; now stage 5 with 10 of 40.
    Thresholds({{3, 50}, {4, 60}, {5, 40}});
    Model().OldStage = 2;
    Model().OldStageProgress = 20;
    Model().CurrentStage = 4;
    Model().CurrentStageProgress = 10;
    auto* bar = PlaceBar<BattlePassPopupProgressBarWithLevelView>("BattlePass/PopupProgressBar");
    Step();
    auto init = bar->Init();
    EXPECT_EQ(Level(bar), "3");
    EXPECT_EQ(bar->progressText->GetText(), "20/50");

    auto animation = bar->AnimateProgressAndLevelView();
    Step();
    EXPECT_NEAR(Fraction(bar), 0.4f, 0.05f) << "the first segment starts at 20/50";
    EXPECT_EQ(Played(), std::vector<std::string>{"fill"});
    ASSERT_TRUE(StepUntil([&] { return sounds.played.size() >= 2; }, engine::Seconds(3)));
    EXPECT_EQ(Level(bar), "4") << "stage 3 completed, the stage-full clip before the number";
    EXPECT_EQ(bar->progressText->GetText(), "50/50");
    ASSERT_TRUE(StepUntil([&] { return sounds.played.size() >= 4; }, engine::Seconds(3)));
    EXPECT_EQ(Level(bar), "5");
    EXPECT_EQ(bar->progressText->GetText(), "60/60") << "stage 4 filled from 0 to full";
    ASSERT_TRUE(StepUntil([&] { return animation.Completed(); }, engine::Seconds(3)));
    EXPECT_EQ(Played(), (std::vector<std::string>{"fill", "full", "fill", "full", "fill"}))
        << "the third segment's callback changes nothing";
    EXPECT_EQ(Level(bar), "5");
    EXPECT_EQ(bar->progressText->GetText(), "10/40");
    EXPECT_NEAR(Fraction(bar), 0.25f, 0.01f);
}

TEST_F(BattlePassProgressBarTest, TheLobbyBarStoresTheValuesItShows) {
    Thresholds({{3, 50}, {4, 60}, {5, 40}});
    Model().CurrentStage = 2;
    Model().CurrentStageProgress = 40;
    StoreLobby(3, 20);
    auto* bar = PlaceBar<LobbyBattlePassProgressBarWithLevelView>("BattlePass/LobbyProgressBar");
    std::vector<std::pair<int32_t, int64_t>> levelUps;
    auto hook = bar->OnLevelUpWithIterationTotal.Add(
        [&](int32_t i, int64_t total) { levelUps.emplace_back(i, total); });
    Step();

    // The same stage with more points: one fill, one fill clip, and the
    // stored values a frame after the tween.
    auto same = bar->AnimateProgressAndLevelView();
    Step();
    EXPECT_NEAR(Fraction(bar), 0.4f, 0.05f);
    ASSERT_TRUE(StepUntil([&] { return !bar->FillSequence.IsActive(); }, engine::Seconds(3)));
    EXPECT_NEAR(Fraction(bar), 0.8f, 0.001f);
    EXPECT_EQ(bar->progressText->GetText(), "40/50") << "whole points, not 41 of float noise";
    EXPECT_FALSE(Model().IsLobbyPrefsUpdated()) << "not in the frame the tween ends";
    StepFrames(2);
    EXPECT_TRUE(same.Completed());
    EXPECT_TRUE(Model().IsLobbyPrefsUpdated());
    EXPECT_EQ(Played(), std::vector<std::string>{"fill"});
    EXPECT_TRUE(levelUps.empty());

    // Two stages further: the fill clip on the first segment only, and the
    // panel told of each segment.
    sounds.played.clear();
    Model().CurrentStage = 4;
    Model().CurrentStageProgress = 10;
    auto several = bar->AnimateProgressAndLevelView();
    ASSERT_TRUE(StepUntil([&] { return several.Completed(); }, engine::Seconds(6)));
    EXPECT_EQ(Played(), std::vector<std::string>{"fill"});
    EXPECT_EQ(levelUps, (std::vector<std::pair<int32_t, int64_t>>{{0, 2}, {1, 2}, {2, 2}}));
    EXPECT_EQ(bar->progressText->GetText(), "10/40");
    EXPECT_TRUE(Model().IsLobbyPrefsUpdated());

    // On a hidden panel the stored values catch up at once, with no sound.
    sounds.played.clear();
    Model().CurrentStageProgress = 30;
    bar->GameObject().SetActive(false);
    auto hidden = bar->AnimateProgressAndLevelView();
    Step();
    EXPECT_TRUE(hidden.Completed());
    EXPECT_TRUE(Model().IsLobbyPrefsUpdated());
    EXPECT_TRUE(sounds.played.empty());
    bar->OnLevelUpWithIterationTotal.Remove(hook);
}

TEST_F(BattlePassProgressBarTest, ThePopupBarRunsThroughTheLastStagesIntoTheVault) {
    // Ten stages done, the vault in its first fill; the popup last showed
    // stage 9.
    Model().CurrentStage = 10;
    Model().VaultState = "I";
    Model().PlanState = "C";
    ASSERT_TRUE(Model().VaultStagesInProgress());
    Model().VaultBulkThreshold = 1000;
    Model().VaultCompletedBulkCount = 0;
    Model().CurrentStageProgress = 250;
    Model().OldStage = 8;
    Model().OldStageProgress = 500;
    ASSERT_TRUE(Model().PopupShouldTransitionFromRegularToVaultStages());
    auto* bar = PlaceBar<BattlePassPopupProgressBarWithLevelView>("BattlePass/PopupProgressBar");
    Step();
    auto animation = bar->AnimateProgressAndLevelView();
    ASSERT_TRUE(StepUntil([&] { return animation.Completed(); }, engine::Seconds(8)));
    EXPECT_EQ(Played(), (std::vector<std::string>{"fill", "full", "fill", "full", "fill"}));
    Step();
    EXPECT_TRUE(bar->_animator->GetCurrentStateInfo(0).IsName(bar->BONUS_BANK_PRIZE_STATE_NAME))
        << "the vault look once the stage passed the last step";
    EXPECT_EQ(bar->progressText->GetText(), "250/1000");
    EXPECT_EQ(bar->BattlePassVaultLevelIndicationView->text->GetText(),
              QuarloNumericFormattingExtensions::FormatAbbreviation(5000));
}

TEST_F(BattlePassProgressBarTest, AStageWithoutAThresholdAnimatesNothing) {
    ExpectErrors({"Failed to fetch stage threshold for step"});
    auto* bar = PlaceBar<LobbyBattlePassProgressBarWithLevelView>("BattlePass/LobbyProgressBar");
    Step();
    // No step 12: nothing moves and the stored values stay.
    StoreLobby(3, 20);
    Model().CurrentStage = 11;
    auto missing = bar->AnimateProgressAndLevelView();
    StepFor(engine::Seconds(2));
    EXPECT_TRUE(missing.Completed());
    EXPECT_TRUE(sounds.played.empty());
    EXPECT_EQ(Model().GetLobbyOldStage(false), 3);
    EXPECT_EQ(Model().GetLobbyOldProgress(), 20);

    // A threshold of 0 in a single fill: empty, never divided by.
    Thresholds({{3, 0}});
    Model().CurrentStage = 2;
    Model().CurrentStageProgress = 10;
    auto zero = bar->AnimateProgressAndLevelView();
    ASSERT_TRUE(StepUntil([&] { return zero.Completed(); }, engine::Seconds(3)));
    EXPECT_TRUE(std::isfinite(bar->MaskWidth()));
    EXPECT_LE(Fraction(bar), bar->minimumFill + 0.001f);
    EXPECT_TRUE(Model().IsLobbyPrefsUpdated());

    // Drawing the old state of a stage without a step: a warning, no drawing.
    bar->progressText->SetText("kept");
    bar->SetViewState(10, 40);
    EXPECT_EQ(bar->progressText->GetText(), "kept");
    EXPECT_TRUE(Logs().Contains("Old threshold can't be less than 0"));
}

TEST_F(BattlePassProgressBarTest, TwoQuickTapsOnThePopupBarGiveOneTooltip) {
    auto* bar = PlaceBar<BattlePassPopupProgressBarWithLevelView>("BattlePass/PopupProgressBar");
    Step();
    auto* tooltip = bar->_tooltipView.Get();
    ASSERT_NE(tooltip, nullptr);
    bar->OnClick();
    EXPECT_FALSE(bar->IsToolTipAllowed());
    EXPECT_EQ(tooltip->_text->GetText(), bar->_tooltipText);
    tooltip->_text->SetText("first");
    Step();
    bar->OnClick();
    EXPECT_EQ(tooltip->_text->GetText(), "first") << "no second tooltip";
    ASSERT_EQ(haptics.presets.size(), 2u) << "each tap the weak haptic";
    EXPECT_FLOAT_EQ(haptics.presets[1].amplitude, 0.156f);
    EXPECT_TRUE(bar->_genericPunchAnimation->IsPunching());

    // Once the tooltip hid, the cooldown; then a tap opens it again.
    tooltip->OnHideAnimEnded.Invoke();
    StepFor(engine::Seconds(0.8));
    EXPECT_FALSE(bar->IsToolTipAllowed());
    StepFor(engine::Seconds(0.3));
    EXPECT_TRUE(bar->IsToolTipAllowed());

    // A bar gone during its cooldown is never touched.
    bar->OnClick();
    tooltip->OnHideAnimEnded.Invoke();
    engine::Destroy(&bar->GameObject());
    StepFor(engine::Seconds(1.5));
}

// For a look: build/bp-popup-bar.png, the popup bar at stage 3 with 20 of 50.
TEST_F(BattlePassProgressBarTest, Snapshot) {
    engine::SdlRenderer* renderer = UseOffscreenRenderer(1920, 1080);
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    Thresholds({{3, 50}});
    Model().OldStage = 2;
    Model().OldStageProgress = 20;
    auto* bar = PlaceBar<BattlePassPopupProgressBarWithLevelView>("BattlePass/PopupProgressBar");
    Step();
    auto init = bar->Init();
    StepFor(engine::Seconds(0.2));
    EXPECT_TRUE(renderer->Snapshot(SnapshotPath("bp-popup-bar.png")));
}

}  // namespace
