/*
 * Draws the round banner over a table with both seats and compares the picture with one taken
 * before it came. The texts are read from the banner's objects, the drawing is judged by one
 * pixel, and the whole picture is written to a file.
 */
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <memory>

#include "StartOfPlayFixture.h"
#include "engine/core/RectTransform.h"
#include "engine/render/SdlRenderer.h"
#include "support/UiTestHelpers.h"

namespace {

class RoundBannerSnapshotTest : public StartOfPlayFixture {
protected:
    class ShowingTurn : public Turn {
    public:
        engine::Task<void> Show(const std::any& context,
                                std::shared_ptr<StartTurnCommandDTO> turnDto) {
            return InitStartRoundView(context, std::move(turnDto));
        }
    };
};

// The banner of round 3, started by the opponent, over the test table and
// both seats, drawn offscreen into build/round-banner.png; where the banner
// lies, the table looks otherwise than before it came.
TEST_F(RoundBannerSnapshotTest, RoundThreeStartedByTheOpponent) {
    engine::SdlRenderer* renderer = UseOffscreenRenderer(540, 960);
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    viewDirector->GetPlayerPosition()->SetAnchoredPosition({0, -600});
    viewDirector->GetOtherPlayerPosition(0)->SetAnchoredPosition({0, 600});
    director->ShowPlayersObject(true);
    StepFrames(3);
    auto before = renderer->Capture();
    ASSERT_TRUE(before.has_value());

    auto& turn = engine::GameObject::Create("Turn")->AddComponent<ShowingTurn>();
    turn.startRoundAsset = engine::AssetRef<engine::Template>(kBanner);
    turn.InitTurn(provider.get());
    // The 3 of "ROUND 3" comes from this data, which has to be set before Show: the turn message
    // below carries no 3. Position 0 is the opponent's seat.
    provider->SetRoundData(std::make_shared<StartRoundCommandDTO>(777, 3, 0));
    engine::Task<void> shown = turn.Show(std::any(static_cast<IGameDataProvider*>(provider.get())),
                                         std::make_shared<StartTurnCommandDTO>(777, 1, 0, 0));
    // The task is not awaited here, because the banner has to be up for the checks and the
    // capture; Finish deals with it at the end.
    StepFrames(3);
    engine::GameObject* banner = turn.RoundNumberObject();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(BannerText(banner, "Round"), "ROUND 3");
    EXPECT_EQ(BannerText(banner, "Lead"), "OPPONENT START");

    const auto path = std::filesystem::path(GONDEL_SOURCE_DIR) / "build" / "round-banner.png";
    EXPECT_TRUE(renderer->Snapshot(path));
    auto after = renderer->Capture();
    ASSERT_TRUE(after.has_value());
    // Inside the banner's left edge, clear of its texts.
    const engine::Vector2 edge = ScreenOf(banner->Transform().TransformPoint({-380, 0, 0}));
    const auto was = before->At(static_cast<int>(edge.x), static_cast<int>(edge.y));
    const auto now = after->At(static_cast<int>(edge.x), static_cast<int>(edge.y));
    EXPECT_TRUE(was.r != now.r || was.g != now.g || was.b != now.b);
    Finish(shown);
}

}  // namespace
