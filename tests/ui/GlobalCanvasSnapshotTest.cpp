#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "ui/GlobalUIView.h"
#include "ui/QuarloProgressBar.h"

namespace {

class GlobalCanvasSnapshotTest : public UiFixture {};

// The shipped canvas with its start-up screen up and the bar at half;
// written to build/ for a look, and checked for the bar's two colours.
TEST_F(GlobalCanvasSnapshotTest, TheStartupScreenWithTheBarAtHalf) {
    engine::SdlRenderer* renderer = UseOffscreenRenderer(960, 540);
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    UseShippedAssets();
    ConfigureShippedKeys();
    engine::GameObject* canvas = MakeGlobalCanvas();
    ASSERT_NE(canvas, nullptr);
    GlobalUIView* view = canvas->GetComponent<GlobalUIView>();
    ASSERT_TRUE(StepUntil([&] { return view->IsLoaded(); }, engine::Seconds(5)));
    view->ToggleStartupScreen(true, true);
    QuarloProgressBar* bar = view->GetQuarloProgressBar();
    ASSERT_NE(bar, nullptr);
    auto fill = bar->FillProgressBar(0.5f);
    ASSERT_TRUE(Finish(fill));
    StepFrames(2);

    const auto path = std::filesystem::path(GONDEL_SOURCE_DIR) / "build" / "global-canvas.png";
    EXPECT_TRUE(renderer->Snapshot(path));
    auto image = renderer->Capture();
    ASSERT_TRUE(image.has_value());
    // The bar's track spans 900 of 1920 reference pixels, centred, 140 up:
    // its left quarter is filled, its right quarter is not.
    const int y = static_cast<int>((140 + 12) * 0.5);  // counted from the bottom
    const auto filled = image->At(480 - 112, y);
    const auto empty = image->At(480 + 112, y);
    EXPECT_NE(filled, empty);
}

}  // namespace
