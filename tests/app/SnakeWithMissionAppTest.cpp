// The incremental offer's snake joined to a mission in the whole app: the
// test peer's banner in the Lobby's carousel chains to its "FBB" mission
// zone, whose bundle holds the snake with its mission panel; the panel shows
// the daily mission the peer serves and each offer carries its mission good.
// Snapshot: build/snake-with-mission.png.
#include "MissionPopupAppFixture.h"

#include <chrono>
#include <string>

#include "engine/render/SdlRenderer.h"
#include "engine/ui/Text.h"
#include "missions/model/MissionMetaParams.h"
#include "missions/model/QuarloMissionModel.h"
#include "offers/IncrementalOffer.h"
#include "offers/IncrementalOffersController.h"
#include "offers/views/IncrementalOffersMissionProgressView.h"
#include "offers/views/SnakeTemplateWithMission.h"
#include "support/UiTestHelpers.h"

namespace {

using namespace std::chrono_literals;
using IncrementalOffers::IncrementalOffersMissionProgressView;
using IncrementalOffers::SnakeTemplateWithMission;

using SnakeWithMissionAppTest = MissionPopupAppFixture;

// Follows the carousel banner to the snake, then checks in turn the mission bound to the view, the
// offer model behind it and the text on its mission panel. The stages assert the pointers that
// later lines dereference, so the order of the checks matters.
TEST_F(SnakeWithMissionAppTest, TheBannersOfferShowsTheDailyMissionBesideItsSnake) {
    engine::SdlRenderer* renderer = UseSnapshotRenderer(1920, 1080);
    ASSERT_TRUE(BootWithThePeersMissions());

    // An ASSERT inside the helper leaves only the helper; this wrapper stops the test as well, so
    // no wait starts without a tapped banner.
    ASSERT_NO_FATAL_FAILURE(
        TapCarouselBanner("760", std::chrono::seconds(160), engine::Seconds(120)));
    SnakeTemplateWithMission* snake = nullptr;
    // The view is looked up again on each pass, and finding it is not enough: the wait goes on
    // until a mission is bound, because the checks below read it.
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            snake = Shown<SnakeTemplateWithMission>();
            return snake != nullptr && snake->Mission() != nullptr;
        },
        80s))
        << "the zone's bundle holds the snake with a mission, bound to the daily mission";
    EXPECT_EQ(snake->Mission()->MissionType(), 1);
    EXPECT_EQ(snake->Mission()->MissionId(), "7001");
    ASSERT_NE(snake->MetaParams(), nullptr);
    EXPECT_EQ(snake->MetaParams()->LastVisibleOrder,
              snake->Mission()->GetActiveChallenge()->Order());

    std::shared_ptr<IncrementalOffer> model =
        IncrementalOffersController::Instance()->GetModel("FBB");
    ASSERT_NE(model, nullptr);
    ASSERT_NE(model->IZone, nullptr);
    EXPECT_EQ(model->IZone->Id(), "770");
    // The size is asserted first, since the loop below would pass without checking anything on an
    // empty list.
    ASSERT_EQ(model->OffersList.size(), 3u);
    for (const auto& offer : model->OffersList) {
        ASSERT_NE(offer.ExternalGood(), nullptr);
        EXPECT_EQ(offer.ExternalGood()->TypeCode(), "MI");
    }
    IncrementalOffersMissionProgressView* panel = snake->missionProgressView.Get();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->_missionProgressText.Get(), nullptr);
    const auto active = snake->Mission()->GetActiveChallenge();
    // The expected text is rebuilt on each pass from the active challenge, so a progress of 1
    // towards a target of 3 has to read "1/3".
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            return panel->_missionProgressText->GetText() ==
                   std::to_string(active->ChallengeProgress()) + "/" +
                       std::to_string(active->TargetParams().front());
        },
        20s))
        << panel->_missionProgressText->GetText();
    if (renderer != nullptr) {
        StepFor(engine::Seconds(1));
        EXPECT_TRUE(renderer->Snapshot(Snapshot("snake-with-mission.png")));
    }
    // Scanned last, so that warnings logged at any earlier stage of the test count too.
    for (const std::string& line : WarningsAndErrors())
        EXPECT_EQ(line.find("Snake template with mission"), std::string::npos) << line;
}

}  // namespace
