// The buy page tab's badge: the lobby module's, shown until the first
// selection of the run, and the platform's, which follows the real hourly
// bonus of the login's "bos" through a claim on the fake game server.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "TabStatusFixture.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "lobby/model/QuarloBonus.h"
#include "lobby/model/QuarloBonusModel.h"
#include "lobby/tabs/BuyPageTabStatus.h"
#include "lobby/tabs/QuarloBuyPageTabStatus.h"
#include "platform/common/DateUtils.h"
#include "platform/locator/QO.h"

namespace {

using Types = QuarloBonus::BonusTypes;

class BuyPageTabStatusTest : public TabStatusFixture {
protected:
    void SetUp() override {
        TabStatusFixture::SetUp();
        for (const char* name : {"BuyPageTest.Lobby", "BuyPageTest.Other"})
            if (!engine::SceneManager::IsRegistered(name))
                engine::SceneManager::Register(name, [](engine::Scene&) {});
    }
    static engine::Json Hourly(bool entitled) {
        return {{"bTe", 1}, {"iEd", entitled ? 1 : 0}, {"nSIl", 3600}};
    }
    std::shared_ptr<QuarloBuyPageTabStatus> PlatformStatus() {
        return std::dynamic_pointer_cast<QuarloBuyPageTabStatus>(
            TabStatusManager::GetTabStatus(BuyPageTabStatus::TAB_NAME));
    }
};

}  // namespace

TEST_F(BuyPageTabStatusTest, ThePlainBadgeShowsUntilTheFirstSelectionOfTheRunAndStaysOff) {
    LogIn();
    auto status = std::make_shared<BuyPageTabStatus>();
    Watch(*status);
    status->Initialize();
    EXPECT_TRUE(status->HasPendingStatusUpdate());
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(BuyPageTabStatus::shownThisSession());

    status->TabClicked();
    EXPECT_TRUE(BuyPageTabStatus::shownThisSession());
    EXPECT_FALSE(status->HasPendingStatusUpdate());
    EXPECT_EQ(updates, 2);
    // The visit's time under the user's key, in decimal Unix seconds.
    const std::string stored = engine::Prefs::Store().GetString("LastBuyPageTabVisit_1001");
    ASSERT_FALSE(stored.empty());
    EXPECT_LE(std::llabs(std::stoll(stored) - DateUtils::UnixTimestamp()), 5);

    // Later lobby visits: a scene change, a new panel build, another status
    // of the class.
    ASSERT_NE(engine::SceneManager::LoadScene("BuyPageTest.Other"), nullptr);
    ASSERT_NE(engine::SceneManager::LoadScene("BuyPageTest.Lobby"), nullptr);
    status->Initialize();
    auto another = std::make_shared<BuyPageTabStatus>();
    another->Initialize();
    EXPECT_FALSE(status->HasPendingStatusUpdate());
    EXPECT_FALSE(another->HasPendingStatusUpdate());
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(status->GetNotificationData(), std::nullopt);
}

TEST_F(BuyPageTabStatusTest, ThePlatformBadgeFollowsTheHourlyBonusBothWaysWithOneHandler) {
    QO::C().Bonus().Init();
    LogIn(json::array({Hourly(true)}));
    QuarloBonus* hourly = QO::M().Bonus()->FindBonus(Types::Hourly);
    ASSERT_NE(hourly, nullptr);
    const size_t listeners = hourly->OnIsEntitledChange.Count();
    auto status = PlatformStatus();
    ASSERT_NE(status, nullptr);
    for (int build = 0; build < 3; ++build)
        status->Initialize();
    EXPECT_EQ(hourly->OnIsEntitledChange.Count(), listeners + 1);
    EXPECT_TRUE(status->HasPendingStatusUpdate());

    // Claimed on the server: the next one in an hour, so no longer entitled.
    // (The claim's goods have nowhere to go here.)
    ExpectErrors({"No goods adapter"});
    server.AnswerWith("claimBonusPrize",
                      FakeGameServer::Success({{"rGs", json::array()}, {"nSIl", 3600}}));
    Watch(*status);
    Await(QO::C().Bonus().ClaimBonus(Types::Hourly));
    EXPECT_FALSE(hourly->IsEntitled());
    EXPECT_FALSE(status->HasPendingStatusUpdate());
    EXPECT_EQ(updates, 1);

    // Claimable again, as when its countdown ends; a selection keeps it.
    hourly->SetIsEntitled(true);
    EXPECT_TRUE(status->HasPendingStatusUpdate());
    status->TabClicked();
    EXPECT_TRUE(status->HasPendingStatusUpdate());
    EXPECT_EQ(updates, 2);
}

TEST_F(BuyPageTabStatusTest, WithoutABonusModelOrAnHourlyBonusThePlatformBadgeIsOff) {
    auto status = PlatformStatus();
    status->Initialize();
    EXPECT_FALSE(status->HasPendingStatusUpdate()) << "no bonus model yet";

    QO::C().Bonus().Init();
    LogIn(json::array(
        {{{"bTe", 12}, {"iEd", 1}, {"nSIl", 1}, {"nSs", 7}, {"nSp", 1}, {"fGLt", json::array()}}}));
    ASSERT_NE(QO::M().Bonus()->FindBonus(Types::Daily), nullptr);
    status->Initialize();
    EXPECT_FALSE(status->HasPendingStatusUpdate()) << "a daily bonus only";
}
