// The tab status registry of the lobby layer alone: what its registration
// names, the order of the tiers whatever the naming order, overrides and
// unknown names.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/data/Types.h"
#include "lobby/tabs/AlbumTabStatus.h"
#include "lobby/tabs/MissionsTabStatus.h"
#include "lobby/tabs/OpenTabStatus.h"
#include "lobby/tabs/QuarloBuyPageTabStatus.h"
#include "lobby/tabs/RegisterLobbyTabsTypes.h"
#include "lobby/tabs/TabStatusManager.h"
#include "lobby/tabs/TablesTabStatus.h"
#include "support/EngineFixture.h"

namespace {

// Two statuses of one name, named in the tiers in the reverse of their order.
class LobbyTierStatus : public OpenTabStatus {
public:
    // Both tier classes return the same name, so they compete for one entry, and a test tells them
    // apart by their class.
    std::string TabName() const override { return "TierOrderTab"; }
};
class GameTierStatus : public OpenTabStatus {
public:
    std::string TabName() const override { return "TierOrderTab"; }
};
// Its name is not among the registered ones, which makes it the unknown status for the override
// test.
class LateStatus : public OpenTabStatus {
public:
    std::string TabName() const override { return "LateTab"; }
};

class TabStatusManagerTest : public EngineFixture {
protected:
    // Registration comes after the base set-up and before each test, so the lobby's names are
    // there to look up or override.
    void SetUp() override {
        EngineFixture::SetUp();
        RegisterLobbyTabsTypes(engine::Types::Global());
    }
};

}  // namespace

// Where two layers name the same tab, one entry remains and its class shows who won. The checks
// use at(), which throws on a missing name, and GoogleTest reports that as a failure.
TEST_F(TabStatusManagerTest, TheLobbyLayerNamesItsStatusesAndThePlatformsWins) {
    // Twice: naming again changes nothing.
    RegisterLobbyTabsTypes(engine::Types::Global());
    const auto& statuses = TabStatusManager::tabStatusDict();
    EXPECT_NE(dynamic_cast<MissionsTabStatus*>(statuses.at("Missions").get()), nullptr);
    EXPECT_NE(dynamic_cast<AlbumTabStatus*>(statuses.at("Albums").get()), nullptr);
    EXPECT_NE(dynamic_cast<TablesTabStatus*>(statuses.at("Tables").get()), nullptr);
    EXPECT_NE(dynamic_cast<QuarloBuyPageTabStatus*>(statuses.at("IMSBuyPage").get()), nullptr)
        << "the platform's buy page status over the lobby module's";
    // Overrides are given a status without a separate name, so each key has to agree with what its
    // status returns from TabName.
    for (const auto& [name, status] : statuses)
        EXPECT_EQ(status->TabName(), name);
    // The lookup hands out the registered object itself, so callers share one status and its
    // state.
    EXPECT_EQ(TabStatusManager::GetTabStatus("Tables"), statuses.at("Tables"));
}

// The Game tier's status holds the shared name over the Lobby tier's.
TEST_F(TabStatusManagerTest, TheTiersDecideWhoseStatusOfANameStaysNotTheNamingOrder) {
    TabStatusManager::RegisterStatus<LobbyTierStatus>(TabStatusManager::Tier::Lobby);
    TabStatusManager::RegisterStatus<GameTierStatus>(TabStatusManager::Tier::Game);
    EXPECT_NE(dynamic_cast<GameTierStatus*>(TabStatusManager::GetTabStatus("TierOrderTab").get()),
              nullptr);
}

TEST_F(TabStatusManagerTest, AnOverrideReplacesByNameAndAnUnknownOneWarnsAndRegisters) {
    // Holding the old status keeps it alive, so the new one cannot be given the same address and
    // the comparison below means what it says.
    const auto before = TabStatusManager::GetTabStatus("Albums");
    const auto album = std::make_shared<AlbumTabStatus>();
    TabStatusManager::OverrideTabStatus(album);
    EXPECT_EQ(TabStatusManager::GetTabStatus("Albums"), album);
    EXPECT_NE(before, album);
    // The name was known, so the replacement goes through without a warning.
    EXPECT_EQ(Logs().CountContaining("to override."), 0u);

    const auto late = std::make_shared<LateStatus>();
    // The warning does not stop the registration: the status can be looked up under its own name
    // afterwards.
    TabStatusManager::OverrideTabStatus(late);
    EXPECT_TRUE(Logs().Contains("Tab Status Manager does not contain key LateTab to override."));
    EXPECT_EQ(TabStatusManager::GetTabStatus("LateTab"), late);

    // A null status has no name to register under. The unchanged size shows that the call added
    // and removed nothing.
    const size_t names = TabStatusManager::tabStatusDict().size();
    TabStatusManager::OverrideTabStatus(nullptr);
    EXPECT_EQ(TabStatusManager::tabStatusDict().size(), names);
}

// An unknown name gives null and an error in the log, with no exception, so callers have to check
// the result before using it.
TEST_F(TabStatusManagerTest, AnUnknownNameIsLoggedAndGivesNone) {
    ExpectErrors({"No tab status mapped to name"});
    EXPECT_EQ(TabStatusManager::GetTabStatus("Shop"), nullptr);
    EXPECT_TRUE(Logs().Contains("No tab status mapped to name Shop"));
}
