// What a player sees of the booster bar's button: offscreen snapshots of the
// shipped template at 2 of 5, full with its booster, counting down a timed
// super cube, and out of stock with the exchange price
// (build/booster-button*.png, for a look).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "BoosterButtonFixture.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Image.h"
#include "support/UiTestHelpers.h"

namespace {

class SuperCubeButtonSnapshotTest : public BoosterButtonFixture {};

}  // namespace

TEST_F(SuperCubeButtonSnapshotTest, TheButtonAsItFillsCountsDownAndRunsOut) {
    engine::SdlRenderer* renderer = UseOffscreenRenderer(360, 440);
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    // The lobby's start-up screen is gone by the time a match runs.
    canvas->GetComponent<GlobalUIView>()->ToggleStartupScreen(false, false);
    engine::Image& backdrop = MakeImage(*ui.rect, "Table", engine::Rect(0, 0, 360, 440));
    backdrop.SetColor(engine::Color{0.05f, 0.32f, 0.22f, 1});
    backdrop.Transform().SetAsFirstSibling();
    SetLevel(10);
    button->Reconnect(nullptr);
    const auto snapshot = [&](const std::string& name) {
        StepFrames(2);
        const auto path = std::filesystem::path(GONDEL_SOURCE_DIR) / "build" / name;
        EXPECT_TRUE(renderer->Snapshot(path)) << name;
    };

    Show(Status(1, 5, 1));
    Show(Status(1, 5, 2));
    snapshot("booster-button.png");

    Show(Status(1, 5, 5, "LD4"));
    snapshot("booster-button-full.png");

    Show(Status(0, 5, 5, "LKP", 62, {TestZones::Good("C", 1500)}));
    snapshot("booster-button-countdown.png");

    // When the timed super cube ends, none is left: the exchange's price.
    StepFor(engine::Seconds(62), engine::Seconds(0.25));
    StepFor(engine::Seconds(1));
    snapshot("booster-button-exchange.png");
}
