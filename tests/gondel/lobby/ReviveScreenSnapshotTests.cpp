// What a player sees of the revive screens: offscreen snapshots of the price
// screen with four phases, two extra cards and a price of 25 gems, and of
// the avatar screen with two card pictures and the opponent's placeholder
// avatar (build/revive-screen.png, build/revive-screen-avatar.png).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ReviveScreenFixture.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Image.h"
#include "support/UiTestHelpers.h"
#include "ui/GlobalUIView.h"

namespace {

class ReviveScreenSnapshotTest : public ReviveScreenFixture {};

}  // namespace

TEST_F(ReviveScreenSnapshotTest, ThePriceScreenAndTheAvatarScreen) {
    engine::SdlRenderer* renderer = UseOffscreenRenderer(1000, 720);
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    // A match is on: the start-up screen is long gone.
    canvas->GetComponent<GlobalUIView>()->ToggleStartupScreen(false, false);
    engine::Image& table = MakeImage(*ui.rect, "Table", engine::Rect(0, 0, 1000, 720));
    table.SetColor(engine::Color{0.05f, 0.32f, 0.22f, 1});
    table.Transform().SetAsFirstSibling();
    const auto match = Match(StartRecord(4), Offer(2, {Good("G", 25)}));
    const auto snapshot = [&](const std::string& name) {
        StepFor(engine::Seconds(1));
        const auto path = std::filesystem::path(GONDEL_SOURCE_DIR) / "build" / name;
        EXPECT_TRUE(renderer->Snapshot(path)) << name;
    };

    ReviveAboutToLoseScreenViewV2* price = MakeV2();
    ASSERT_NE(price, nullptr);
    price->InitView(match.get());
    snapshot("revive-screen.png");
    price->GameObject().SetActive(false);

    ReviveAboutToLoseScreenWithAvatarView* avatar = MakeWithAvatar();
    ASSERT_NE(avatar, nullptr);
    avatar->InitView(match.get());
    snapshot("revive-screen-avatar.png");
}
