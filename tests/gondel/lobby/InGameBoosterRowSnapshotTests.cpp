// What a player sees of the in-game booster row: an offscreen snapshot of the
// shipped row with an active booster and its count, a locked one with its
// level, and one out of stock with its exchange price
// (build/in-game-booster-row.png, for a look).
#include <gtest/gtest.h>

#include <filesystem>

#include "InGameBoosterRowFixture.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Image.h"
#include "support/UiTestHelpers.h"
#include "ui/GlobalUIView.h"

namespace {

class InGameBoosterRowSnapshotTest : public InGameBoosterRowFixture {};

}  // namespace

TEST_F(InGameBoosterRowSnapshotTest, ActiveLockedAndOutOfStockWithItsPrice) {
    engine::SdlRenderer* renderer = UseOffscreenRenderer(480, 320);
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    canvas->GetComponent<GlobalUIView>()->ToggleStartupScreen(false, false);
    engine::Image& backdrop = MakeImage(*ui.rect, "Table", engine::Rect(0, 0, 480, 320));
    backdrop.SetColor(engine::Color{0.05f, 0.32f, 0.22f, 1});
    backdrop.Transform().SetAsFirstSibling();
    // The row's place on the table is its container's; here it is centred.
    presenter->GameObject().RectTransformOrNull()->SetAnchoredPosition({0, 0});
    Show({Booster("LD4", InGameBoosterViewStatus::Active, 3, {TestZones::Good("G", 30)}),
          Booster("LFR", InGameBoosterViewStatus::Locked, 0, {}, 12),
          Booster("LKP", InGameBoosterViewStatus::Active, 0, {TestZones::Good("C", 1500)})});
    StepFor(engine::Seconds(1));
    const auto path =
        std::filesystem::path(GONDEL_SOURCE_DIR) / "build" / "in-game-booster-row.png";
    EXPECT_TRUE(renderer->Snapshot(path));
}
