// The race's content container in the whole app: the app's type registration
// reads its shipped data asset, so the race controller the lobby started
// gets it through the host's adapter, with the participant avatar template.
#include "AppStartupFixture.h"

#include <chrono>
#include <memory>

#include "race/QuarloRaceController.h"
#include "race/model/RaceContentContainer.h"

namespace {

using namespace std::chrono_literals;

using RaceContentStartupTest = AppStartupFixture;

TEST_F(RaceContentStartupTest, TheRaceControllerGetsItsShippedContentContainer) {
    Boot();
    ASSERT_TRUE(ReachLobby());
    QuarloRaceController* race = QuarloRaceController::Instance();
    ASSERT_NE(race, nullptr) << "the lobby starts the race feature";
    engine::Task<std::shared_ptr<const RaceContentContainer>> fetched =
        race->GetRaceContentContainer();
    ASSERT_TRUE(PumpForGameTime([&] { return fetched.Completed(); }, 20s));
    const std::shared_ptr<const RaceContentContainer> container = fetched.Result();
    ASSERT_NE(container, nullptr);
    ASSERT_NE(container->ParticipantAvatar, nullptr);
    EXPECT_EQ(container->ParticipantAvatar->Key(), "SharedContent/AvatarView");
}

}  // namespace
