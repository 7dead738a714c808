// What a player sees of the revive offer: an offscreen snapshot of
// "RevivePopup" over the table with the video and pay buttons and a price of
// 10 gems (build/revive.png).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "RevivePopupFixture.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Image.h"
#include "support/UiTestHelpers.h"
#include "ui/GlobalUIView.h"

namespace {

class RevivePopupSnapshotTest : public RevivePopupFixture {};

}  // namespace

TEST_F(RevivePopupSnapshotTest, TheOfferWithItsTwoButtonsAndPrice) {
    engine::SdlRenderer* renderer = UseOffscreenRenderer(1080, 1920);
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    canvas->GetComponent<GlobalUIView>()->ToggleStartupScreen(false, false);
    engine::Image& table = MakeImage(*ui.rect, "Table", engine::Rect(0, 0, 1080, 1920));
    table.SetColor(engine::Color{0.05f, 0.32f, 0.22f, 1});
    table.Transform().SetAsFirstSibling();
    VideoZone();
    ReviveFlowView* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(Shown(*view, "Buttons/Two"));
    ASSERT_EQ(TextOf(*view, "Buttons/Two/Pay/Price"), "10");
    StepFor(engine::Seconds(1));
    const auto path = std::filesystem::path(GONDEL_SOURCE_DIR) / "build" / "revive.png";
    EXPECT_TRUE(renderer->Snapshot(path));
}
