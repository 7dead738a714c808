/*
 * Checks which banners count as seen, both through a controller's BannerIndicatorsManager and in
 * the text it keeps in the preferences under a key per user. Each test feeds a controller a small
 * document, marks banners directly or through a popup, and compares the answer in memory with the
 * stored string. The two can differ for a while, because a new document changes the memory and
 * only a mark writes the store.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingGeneralAdapter.h"
#include "engine/core/World.h"
#include "engine/data/Json.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Prefs.h"
#include "messaging/BannerIndicatorsManager.h"
#include "messaging/QuarloIMSController.h"
#include "support/EngineFixture.h"

namespace {

// A document of banners at "L1", each leading to the popups given.
engine::Json Banners(const std::vector<std::pair<std::string, std::vector<std::string>>>& banners) {
    // Zones are added in the caller's order, which matters to the popup test, where the first
    // banner in the document wins.
    engine::Json zones = engine::Json::object();
    for (const auto& [id, children] : banners)
        zones[id] = {{"tId", "S1"}, {"mTe", "B"}, {"lon", "L1"}, {"chn", children}};
    // The popup zone "P1" is in every document, even when no banner leads to it.
    zones["P1"] = {{"tId", "PO"}, {"mTe", "P"}};
    return {{"iZMp", zones}};
}

// Gives each test a file-backed store and user 42, so marks are kept under "qoBannersSeen_42".
class BannerIndicatorsManagerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The app's store: the file of the data folder.
        engine::Prefs::Use(
            engine::KeyValueStore::Open(PersistentDir() / engine::KeyValueStore::FileName));
        adapter.userId = 42;
    }
    static std::string Stored(int64_t userId) {
        // The fallback tells a key that was never written from one that holds an empty string.
        return engine::Prefs::Store().GetString("qoBannersSeen_" + std::to_string(userId),
                                                "<none>");
    }

    RecordingGeneralAdapter adapter;
};

}  // namespace

TEST_F(BannerIndicatorsManagerTest, AFirstClickIsStoredAndSurvivesARestartForThatUserOnly) {
    const engine::Json document = Banners({{"B1", {}}, {"B2", {}}});
    {
        // The controller lives in its own block, so what it remembers is gone before the next one
        // is made, and later answers have to come from the store.
        QuarloIMSController ims(&adapter);
        ims.UpdateModel(document, true);
        EXPECT_FALSE(ims.IndicatorsManager().WasBannerViewed("B1"));
        EXPECT_EQ(Stored(42), "<none>") << "a refresh alone stores nothing";
        ims.IndicatorsManager().SetBannerAsViewed("B1");
        EXPECT_EQ(Stored(42), "B1|");
        EXPECT_TRUE(ims.IndicatorsManager().WasBannerViewed("B1"));
    }
    // Writes the store to its file, which the new world below reads; without it the marks would
    // exist in this world only.
    ASSERT_TRUE(engine::Prefs::Store().Save());

    // The next run: a new world, whose store opens the same file.
    engine::World next;
    {
        QuarloIMSController ims(&adapter);
        ims.UpdateModel(document, true);
        EXPECT_TRUE(ims.IndicatorsManager().WasBannerViewed("B1"));
        EXPECT_FALSE(ims.IndicatorsManager().WasBannerViewed("B2"));
    }
    // Just the user changes, while file and document stay the same, so a difference in the answers
    // comes from the key.
    adapter.userId = 7;
    {
        QuarloIMSController ims(&adapter);
        ims.UpdateModel(document, true);
        EXPECT_FALSE(ims.IndicatorsManager().WasBannerViewed("B1")) << "another user";
        ims.IndicatorsManager().SetBannerAsViewed("B2");
        EXPECT_EQ(Stored(7), "B2|");
        EXPECT_EQ(Stored(42), "B1|");
    }
}

TEST_F(BannerIndicatorsManagerTest, ABannerGoneFromTheDocumentIsPrunedAtTheNextStore) {
    QuarloIMSController ims(&adapter);
    BannerIndicatorsManager& seen = ims.IndicatorsManager();
    ims.UpdateModel(Banners({{"B1", {}}, {"B2", {}}}), true);
    seen.SetBannerAsViewed("B1");
    seen.SetBannerAsViewed("B2");
    EXPECT_EQ(Stored(42), "B1|B2|");

    ims.UpdateModel(Banners({{"B2", {}}}), true);
    EXPECT_FALSE(seen.WasBannerViewed("B1"));
    EXPECT_TRUE(seen.WasBannerViewed("B2"));
    EXPECT_EQ(Stored(42), "B1|B2|") << "pruned in memory only";
    // "B2" is already marked, yet marking it again still writes, and the list written no longer
    // has "B1".
    seen.SetBannerAsViewed("B2");
    EXPECT_EQ(Stored(42), "B2|");
}

TEST_F(BannerIndicatorsManagerTest, APopupMarksOnlyTheFirstBannerThatLeadsToIt) {
    QuarloIMSController ims(&adapter);
    BannerIndicatorsManager& seen = ims.IndicatorsManager();
    // Before any document there are no banners to look through.
    seen.SetBannerAsViewedFromPopup("P1");
    EXPECT_EQ(Stored(42), "<none>");

    // Both "B2" and "B1" lead to "P1". "B2" stands first here but would come second if sorted by
    // id, so the result tells the two orders apart.
    ims.UpdateModel(Banners({{"B2", {"P1"}}, {"B1", {"P0", "P1"}}, {"B3", {}}}), true);
    seen.SetBannerAsViewedFromPopup("P9");
    EXPECT_EQ(Stored(42), "<none>") << "a popup of no banner";
    seen.SetBannerAsViewedFromPopup("P1");
    EXPECT_TRUE(seen.WasBannerViewed("B2")) << "first in the document, not by id";
    EXPECT_FALSE(seen.WasBannerViewed("B1"));
    EXPECT_EQ(Stored(42), "B2|");
}
