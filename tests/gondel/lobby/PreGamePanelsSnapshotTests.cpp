// What a player sees of the pre-game popup's panels: an offscreen snapshot
// of both shipped panels in the test's pre-game popup with the fake
// server's default answer (build/pregame-panels.png, for a look).
#include <gtest/gtest.h>

#include <filesystem>

#include "PreGamePanelsFixture.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "support/UiTestHelpers.h"
#include "ui/GlobalUIView.h"
#include "ui/QuarloLoadingOverlay.h"

namespace {

class PreGamePanelsSnapshotTest : public PreGamePanelsFixture {};

}  // namespace

TEST_F(PreGamePanelsSnapshotTest, BothPanelsWithTheDefaultAnswer) {
    engine::SdlRenderer* renderer = UseOffscreenRenderer(960, 640);
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    canvas->GetComponent<GlobalUIView>()->ToggleStartupScreen(false, false);
    UseOffers();
    // Seen before at the streak it has now: the bar stands at 1 of 5.
    engine::Prefs::Store().SetInt(MomentumPanelView::LastSeenWinStreakKey(), 1);
    PanelsPopupView* view = Open();
    ASSERT_NE(view, nullptr);
    // Kings available (2), plus two out of stock with its offer, change
    // colour switched on.
    Slot(view, 2).boosterButton->Click();
    // The game's popup ends its loading look once its data is shown.
    GlobalUIView::Instance()->LoadingOverlay()->Hide();
    StepFor(engine::Seconds(2));
    EXPECT_EQ(Slot(view, 0).ViewStatusType(), BoosterViewStatusType::Available);
    EXPECT_EQ(Slot(view, 1).ViewStatusType(), BoosterViewStatusType::OutOfInventory);
    EXPECT_EQ(Slot(view, 2).ViewStatusType(), BoosterViewStatusType::Selected);
    EXPECT_EQ(view->momentum->_winStreakProgressBar->DividerCount(), 4u);
    EXPECT_FLOAT_EQ(view->momentum->_winStreakProgressBar->GetProgressBarValue(), 0.2f);
    const auto path = std::filesystem::path(GONDEL_SOURCE_DIR) / "build" / "pregame-panels.png";
    EXPECT_TRUE(renderer->Snapshot(path));
}
