// The mission banners on the engine's UI tree, headless: the authored test
// banner over the real mission controller and missions model, fed by the
// fake game server on loopback, the banner's and the controller's last seen
// records in the key-value store, the lobby flow through the controller,
// ring tweens, animator waits and the real-time countdown on the manual
// clock, and haptics, sounds and zone actions through recording adapters.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/data/Types.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "goods/GoodsClock.h"
#include "goods/QuarloGoodsList.h"
#include "goods/kinds/GoodCoins.h"
#include "goods/views/QuarloGoodsListView.h"
#include "goods/views/QuarloGoodsViewManager.h"
#include "goods/views/RegisterGoodsViewTypes.h"
#include "missions/model/GoodMissionToken.h"
#include "missions/model/MissionMetaParams.h"
#include "missions/views/MissionBannerView.h"
#include "missions/views/MissionEndGameClaimIndicationView.h"
#include "missions/views/MissionStaticBannerView.h"
#include "missions/views/MissionTokenGoodView.h"
#include "missions/views/RegisterMissionsViewTypes.h"
#include "support/ImsGameAdapterStub.h"
#include "support/TestZones.h"

#include "../MissionControllerFixture.h"

namespace mission_banner_tests {

using json = engine::Json;
using MissionJson::Challenge;
using MissionJson::Mission;

// The mission type numbers these tests send as mTe and later look missions up by. The badge cases
// treat LAVA unlike the others: what counts as new there depends on the challenge being locked,
// not on zero progress.
constexpr int32_t DAILY = 1;
constexpr int32_t ADHOC = 5;
constexpr int32_t WEEKLY = 12;
constexpr int32_t LAVA = 15;

json ChallengeAt(int32_t order, const std::string& status, int32_t progress, int32_t steps,
                 int32_t kind = 1) {
    json challenge = Challenge(order, kind, status, {steps});
    // Progress is written as given, with no cap at steps, so a case can ask for 5 of 4 or for a
    // step count of 0.
    challenge["uCPs"] = progress;
    return challenge;
}

// A mission whose challenge at active is in play.
json MissionAt(const std::string& id, int32_t type, json challenges, int32_t active) {
    json mission = Mission(id, type, std::move(challenges));
    // The active challenge is named by its order, which starts at 1, not by its place in the
    // array: DailyAtChallenge3 passes 3 for the last of three entries.
    mission["cCId"] = active;
    return mission;
}

// Records each zone action in place of running it. Of the popup mode only its presence is kept,
// which is all the click test asks about.
struct ZoneActions : ImsGameAdapterStub {
    struct Action {
        std::string zone;
        int32_t index = 0;
        bool withMode = false;
    };
    void ExecuteActionByZone(const std::string& zone, int32_t index,
                             std::optional<QuarloPopupAddMode> mode) override {
        actions.push_back({zone, index, mode.has_value()});
    }
    std::vector<Action> actions;
};

// Answers no content container: no token art of any kind.
struct NoContainers : IContentContainerGameAdapter {
    using IContentContainerGameAdapter::GetContentContainer;
    // Answers inside the call with null, so a caller meets the failure at once and isn't left
    // waiting for art that never comes.
    void GetContentContainer(const QuarloContentContainerKind&,
                             ContentContainerFetched onFetched) override {
        if (onFetched)
            onFetched(nullptr);
    }
};

class MissionBannerViewTest : public MissionControllerFixture {
protected:
    // Overrides the one setting the comet's count depends on. While showCometCount is empty the
    // base config answers, so a test that says nothing gets the ordinary default.
    struct BannerConfig : RemoteConfig {
        std::optional<bool> showCometCount;
        bool GetBool(const std::string& key, bool defaultValue) override {
            if (key == MissionBannerView::SHOW_GOOD_COMET_COUNT_KEY && showCometCount)
                return *showCometCount;
            return RemoteConfig::GetBool(key, defaultValue);
        }
    };

    // The order matters. The base fixture comes first, then the view types, the asset root and the
    // catalog, which the authored banner needs once a test instantiates it. The controller comes
    // last because it is handed the adapters.
    void SetUp() override {
        MissionControllerFixture::SetUp();
        RegisterGoodsViewTypes(engine::Types::Global());
        RegisterMissionsViewTypes(engine::Types::Global());
        engine::Paths::SetReadOnlyAssets(std::filesystem::path(GONDEL_SOURCE_DIR) / "assets");
        engine::Assets::ReadCatalog();
        QuarloGoodsViewManager::Initialize(nullptr, &catalogue);
        MakeController();
    }

    // Replaces the controller, so a test can start over after wiping the store or swap in other
    // containers; null means the fixture's catalogue. The ASSERT in here only leaves this helper,
    // and the calling test runs on.
    void MakeController(IContentContainerGameAdapter* containers = nullptr) {
        controller = QuarloMissionController::Initialize(
            &general, nullptr, &zones, &sounds, containers ? containers : &catalogue, nullptr,
            nullptr, nullptr, peer.BaseUrl(), &haptics, &bannerConfig, true);
        ASSERT_NE(controller, nullptr);
    }
    // Replaces the server's whole mission list and waits for the fetch, so the model is up to date
    // on return. A mission loaded earlier and not listed again is gone from the model, which some
    // tests rely on.
    std::shared_ptr<QuarloMissionModel> Load(json missionList) {
        missions.SetMissions(std::move(missionList));
        Await(controller->GetData(std::nullopt));
        return nullptr;
    }
    std::shared_ptr<QuarloMissionModel> LoadOne(json mission) {
        // The type has to be read before the next line moves the JSON away. The lookup after the
        // load may find nothing, so callers check for null.
        const int32_t type = mission["mTe"].get<int32_t>();
        Load(json::array({std::move(mission)}));
        return Model().GetMissionByType(type);
    }
    // The authored banner, started (its start hook has run).
    MissionBannerView* MakeBanner() {
        engine::GameObject* made = engine::Instantiate("Missions/TestBanner", nullptr);
        EXPECT_NE(made, nullptr);
        if (made == nullptr)
            return nullptr;
        // One frame lets the start hook run before anyone calls Initialize on the banner.
        Step();
        return made->GetComponent<MissionBannerView>();
    }
    // Starts a banner and gives it its mission, then runs a frame so the first paint is done. Last
    // seen records must be stored before this call, because that first paint already reads them.
    MissionBannerView* Show(std::shared_ptr<QuarloMissionModel> mission) {
        MissionBannerView* banner = MakeBanner();
        if (banner != nullptr) {
            banner->Initialize(std::move(mission), TestZones::Zone("banner-zone", "MB"));
            Step();
        }
        return banner;
    }
    // Builds a last seen record by hand. Nothing checks it against a mission, so tests can store
    // states that lag behind the server's.
    static MissionMetaParams Record(int32_t order, int32_t progress,
                                    std::map<int32_t, ChallengeStatus> statuses) {
        MissionMetaParams record;
        record.LastVisibleOrder = order;
        record.LastVisibleProgress = progress;
        record.LastChallengeStatuses = std::move(statuses);
        return record;
    }
    // Writes what the controller remembers of the mission, under the controller's own key for that
    // id and type. This is the starting point a banner paints from when it has no further record
    // of its own.
    void StoreControllerRecord(const QuarloMissionModel& mission, const MissionMetaParams& record) {
        engine::Prefs::Store().SetString(
            controller->MetaKey(mission.MissionId(), mission.MissionType()), record.ToJson());
    }
    void StoreBannerRecord(const QuarloMissionModel& mission, const MissionMetaParams& record) {
        engine::Prefs::Store().SetString(BannerKey(mission), record.ToJson());
    }
    // The banner's record sits next to the controller's under the same key with a suffix, so
    // either can be written, damaged or deleted without touching the other.
    std::string BannerKey(const QuarloMissionModel& mission) const {
        return controller->MetaKey(mission.MissionId(), mission.MissionType()) + "_BANNER";
    }
    // An absent key gives nullopt, not an empty record, so a test can tell that nothing was saved
    // from a save of zeros.
    std::optional<MissionMetaParams> BannerRecord(const QuarloMissionModel& mission) {
        if (!engine::Prefs::Store().HasKey(BannerKey(mission)))
            return std::nullopt;
        return MissionMetaParams::FromJson(engine::Prefs::Store().GetString(BannerKey(mission)));
    }
    // The drawn share of the ring, from 0 for empty to 1 for full.
    static float Ring(const MissionBannerView& banner) {
        return banner.radialProgressBar->FillAmount();
    }
    static bool BadgeShown(const MissionBannerView& banner) {
        return banner.notificationPanel->ActiveSelf();
    }
    static std::string BadgeText(const MissionBannerView& banner) {
        return banner.notificationText->GetText();
    }
    // Runs the controller's lobby flow frame by frame, sampling the ring of
    // banner, until it ends.
    std::vector<float> RunLobbyFlow(const MissionBannerView& banner, QuarloGoodsList rewards = {}) {
        std::vector<float> ring;
        auto flow = controller->PlayFeatureLobbyFlow(std::move(rewards));
        // The cap of 600 frames turns a flow that never ends into a failed expectation instead of
        // a hang. Each sample is taken after its frame, so a value that comes and goes within one
        // frame is not seen.
        for (int frame = 0; frame < 600 && !flow.Completed(); ++frame) {
            Step();
            ring.push_back(Ring(banner));
        }
        EXPECT_TRUE(flow.Completed());
        return ring;
    }

    // The controller gets the addresses of these adapters, so they live in the fixture and not in
    // a test's body. Their recordings add up over a whole test, across banners and controllers.
    ZoneActions zones;
    RecordingHapticsAdapter haptics;
    BannerConfig bannerConfig;
    QuarloMissionController* controller = nullptr;
};

// The daily mission of the progress cases: challenge 1 awarded, 2 completed
// at 5 of 5, 3 in play at progress of 4.
json DailyAtChallenge3(int32_t progress) {
    return MissionAt("41", DAILY,
                     json::array({ChallengeAt(1, "A", 3, 3), ChallengeAt(2, "C", 5, 5),
                                  ChallengeAt(3, "I", progress, 4)}),
                     3);
}

// The stored record lags behind the server: the player last saw challenge 2 at 3 of 5, and by now
// it is complete and challenge 3 is in play. The flow has to fill the ring once for the challenge
// passed and once more for the current one.
TEST_F(MissionBannerViewTest, TheLobbyFlowFillsEachChallengePassedAndThenTheCurrentOne) {
    struct Case {
        const char* name;
        int32_t currentProgress;
        // The current progress over the 4 steps of challenge 3: 2 of 4 gives 0.5.
        float finalRing;
    };
    for (const Case& c : {Case{"challenge 3 at 2 of 4", 2, 0.5f}, Case{"challenge 3 at 0", 0, 0}}) {
        SCOPED_TRACE(c.name);
        // Both cases use mission 41. Without the wipe the banner record saved by the first case,
        // challenge 3 at 2, would be further along than the controller's challenge 2 at 3 and
        // would win over it in the second.
        engine::Prefs::Store().DeleteAll();
        MakeController();
        auto mission = LoadOne(DailyAtChallenge3(c.currentProgress));
        ASSERT_NE(mission, nullptr);
        // Challenge 2 is stored as active although the server now says completed. The check on the
        // saved statuses further down depends on that difference.
        StoreControllerRecord(*mission, Record(2, 3,
                                               {{1, ChallengeStatus::Awarded},
                                                {2, ChallengeStatus::Active},
                                                {3, ChallengeStatus::Locked}}));
        MissionBannerView* banner = Show(mission);
        ASSERT_NE(banner, nullptr);
        EXPECT_NEAR(Ring(*banner), 0.6f, 1e-5) << "painted where the player left it: 3 of 5";
        EXPECT_FALSE(BannerRecord(*mission)) << "an immediate paint stores nothing";

        const std::vector<float> ring = RunLobbyFlow(*banner);
        // Challenge 2 fills to the full ring first (the frame it is full in
        // already starts the next fill, from an empty ring).
        size_t full = 0;
        // Walks on while the ring doesn't fall, with a little slack for rounding, and stops at the
        // last sample before the first drop. Samples of 0.6, 0.8, 1.0, 0.1 give full = 2. A ring
        // that never drops, or no samples at all, fails the assertion below before anything is
        // indexed.
        while (full + 1 < ring.size() && ring[full + 1] >= ring[full] - 1e-6f)
            ++full;
        ASSERT_LT(full + 1, ring.size()) << "the ring of challenge 2 never emptied";
        EXPECT_GT(ring[full], 0.99f) << "challenge 2 filled its ring";
        // Then challenge 3 from an empty ring to its progress, and no more.
        std::vector<float> after(ring.begin() + full + 1, ring.end());
        ASSERT_FALSE(after.empty());
        EXPECT_NEAR(after.back(), c.finalRing, 1e-5);
        // Checks every sample and not just the last, so a ring that overshoots and comes back is
        // caught. With a final value of 0 this means the ring stays empty throughout.
        for (float value : after)
            EXPECT_LE(value, c.finalRing + 1e-5f) << "challenge 3 starts from an empty ring";
        // Looks for a value strictly between empty and the final one, the trace of an animated
        // fill. For a final value of 0 no number fits both bounds, so the result is false, as the
        // zero progress case expects.
        const bool secondFill = std::any_of(after.begin(), after.end(), [&](float value) {
            return value > 1e-5f && value < c.finalRing - 1e-5f;
        });
        EXPECT_EQ(secondFill, c.currentProgress > 0) << "a fill of challenge 3 only with progress";

        const auto saved = BannerRecord(*mission);
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->LastVisibleOrder, 3);
        EXPECT_EQ(saved->LastVisibleProgress, c.currentProgress);
        // The status comes from the live mission and not from the old record, where challenge 2
        // was still active.
        EXPECT_EQ(saved->LastChallengeStatuses.at(2), ChallengeStatus::Completed);
        // The banner must be gone before the next case builds its own; the step carries out the
        // removal.
        engine::Destroy(&banner->GameObject());
        Step();
    }
}

// The stored record equals the server's state, challenge 1 at 2 of 4, so there is nothing to
// animate. The flow must still end and leave a banner record behind.
TEST_F(MissionBannerViewTest, NothingNewMeansNoCometAndNoFillButTheStateIsPaintedAndSaved) {
    auto mission = LoadOne(MissionAt(
        "42", DAILY, json::array({ChallengeAt(1, "I", 2, 4), ChallengeAt(2, "L", 0, 4)}), 1));
    ASSERT_NE(mission, nullptr);
    StoreControllerRecord(
        *mission, Record(1, 2, {{1, ChallengeStatus::Active}, {2, ChallengeStatus::Locked}}));
    MissionBannerView* banner = Show(mission);
    ASSERT_NE(banner, nullptr);
    bool cometShown = false;
    auto flow = controller->PlayFeatureLobbyFlow({});
    for (int frame = 0; frame < 120 && !flow.Completed(); ++frame) {
        Step();
        // Latched on each frame, because a comet that flew and ended would no longer show once the
        // flow is over.
        cometShown = cometShown || banner->_goodContainer->ActiveSelf();
        EXPECT_NEAR(Ring(*banner), 0.5f, 1e-6) << "no fill";
    }
    ASSERT_TRUE(flow.Completed());
    EXPECT_FALSE(cometShown);
    EXPECT_EQ(banner->_goodsListView->CurrentGoodsList(), nullptr) << "no comet token";
    const auto saved = BannerRecord(*mission);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->LastVisibleOrder, 1);
    EXPECT_EQ(saved->LastVisibleProgress, 2);
}

// Records are compared by challenge order first and by progress only within the same order.
// Against the controller's (2, 3), the pair (3, 0) wins despite its lower progress and (1, 9)
// loses despite its higher one. A tie goes to the controller.
TEST_F(MissionBannerViewTest, TheBannersOwnRecordWinsOnlyWhenFurtherAlong) {
    auto mission = LoadOne(DailyAtChallenge3(2));
    ASSERT_NE(mission, nullptr);
    StoreControllerRecord(*mission, Record(2, 3, {{2, ChallengeStatus::Active}}));
    MissionBannerView* banner = MakeBanner();
    ASSERT_NE(banner, nullptr);
    banner->Initialize(mission, TestZones::Zone("z"));
    struct Case {
        const char* name;
        std::optional<std::pair<int32_t, int32_t>> own;  // order, progress
        bool ownWins;
    };
    const std::vector<Case> cases = {
        {"none", std::nullopt, false},
        {"equal", std::make_pair(2, 3), false},
        {"more progress", std::make_pair(2, 4), true},
        {"a later challenge", std::make_pair(3, 0), true},
        {"less progress", std::make_pair(2, 1), false},
        {"an earlier challenge", std::make_pair(1, 9), false},
    };
    // Kept as a pointer, so the comparisons below test that the banner hands back this very record
    // and not a copy with equal values.
    const auto controllers = controller->GetLastViewedChallenge(DAILY, mission->MissionId());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the case before stored, so the first row really has no record and no row
        // inherits another's.
        engine::Prefs::Store().DeleteKey(BannerKey(*mission));
        if (c.own)
            StoreBannerRecord(*mission, Record(c.own->first, c.own->second, {}));
        const auto seen = banner->GetLastSeenStatus();
        ASSERT_NE(seen, nullptr);
        if (c.ownWins) {
            EXPECT_EQ(seen->LastVisibleOrder, c.own->first);
            EXPECT_EQ(seen->LastVisibleProgress, c.own->second);
        } else {
            EXPECT_EQ(seen, controllers) << "the controller's record itself";
        }
    }

    // A damaged record of the banner is no record, and the next save mends it.
    engine::Prefs::Store().SetString(BannerKey(*mission), "{not json");
    // Unreadable text under the banner's key falls back to the controller's record and logs a
    // single line; it neither throws nor yields a half-read record.
    EXPECT_EQ(banner->GetLastSeenStatus(), controllers);
    EXPECT_EQ(LinesWith("The banner's last seen record under " + BannerKey(*mission)).size(), 1u);
    // Saving writes the mission's present state over the damaged text: challenge 3 at 2, with the
    // statuses of all three challenges.
    banner->SaveLastSeenStatus();
    const auto mended = BannerRecord(*mission);
    ASSERT_TRUE(mended);
    EXPECT_EQ(mended->LastVisibleOrder, 3);
    EXPECT_EQ(mended->LastVisibleProgress, 2);
    EXPECT_EQ(mended->LastChallengeStatuses.size(), 3u);
}

// At a fill speed of 360 a whole ring takes one second, so going from empty to 2 of 4 takes half a
// second. The checks stand on either side of that, at 0.45 s and at 0.55 s.
TEST_F(MissionBannerViewTest, AFillLastsItsShareOfARingAtTheFillSpeedAndAnImmediateOneNoTime) {
    auto mission = LoadOne(MissionAt("43", DAILY, json::array({ChallengeAt(1, "I", 2, 4)}), 1));
    ASSERT_NE(mission, nullptr);
    MissionBannerView* banner = Show(mission);
    ASSERT_NE(banner, nullptr);
    const auto challenge = mission->GetActiveChallenge();

    // Showing the banner has already painted the ring at 0.5. It is emptied so that the fill has
    // something to change.
    banner->radialProgressBar->SetFillAmount(0);
    auto immediate = banner->FillProgressBar(challenge, 2, true);
    // Checked without a frame in between: an immediate fill is finished when the call returns.
    EXPECT_TRUE(immediate.Completed());
    EXPECT_FLOAT_EQ(Ring(*banner), 0.5f);

    banner->radialProgressBar->SetFillAmount(0);
    ASSERT_FLOAT_EQ(banner->fillSpeed, 360.0f);
    auto fill = banner->FillProgressBar(challenge, 2, false);
    StepFor(engine::Seconds(0.45));
    EXPECT_FALSE(fill.Completed());
    EXPECT_LT(Ring(*banner), 0.5f);
    StepFor(engine::Seconds(0.1));
    EXPECT_TRUE(fill.Completed());
    EXPECT_FLOAT_EQ(Ring(*banner), 0.5f);

    // Without a step count the ring stays as it is.
    ExpectErrors({"has no step count"});
    // A step count of 0 leaves no share to work out. The fill must end at once, log one line and
    // leave the ring at the 0.5 from before.
    auto broken = LoadOne(MissionAt("44", WEEKLY, json::array({ChallengeAt(1, "I", 2, 0)}), 1));
    ASSERT_NE(broken, nullptr);
    auto none = banner->FillProgressBar(broken->GetActiveChallenge(), 2, false);
    EXPECT_TRUE(none.Completed());
    EXPECT_FLOAT_EQ(Ring(*banner), 0.5f);
    EXPECT_EQ(LinesWith("has no step count").size(), 1u);
}

// Completed challenges come first: their number is the badge's text, and they also open the
// collect panel and set the animator's flag. With none to claim, a new mission shows an
// exclamation mark. Otherwise the badge is hidden.
TEST_F(MissionBannerViewTest, TheBadgeCountsChallengesToClaimOrMarksANewMission) {
    struct Case {
        const char* name;
        json mission;
        bool shown;
        const char* text;
        bool collect;
    };
    // For the daily missions new means no progress yet, so 0 of 3 is marked and 1 of 3 is not. The
    // lava rows turn this round: locked at 1 of 3 is marked, in play at 0 of 3 is not. Each row
    // has its own mission id, so no record of one can affect another.
    const std::vector<Case> cases = {
        {"two completed",
         MissionAt("51", DAILY,
                   json::array({ChallengeAt(1, "C", 3, 3), ChallengeAt(2, "C", 3, 3),
                                ChallengeAt(3, "I", 1, 3)}),
                   3),
         true, "2", true},
        {"a new mission", MissionAt("52", DAILY, json::array({ChallengeAt(1, "I", 0, 3)}), 1), true,
         "!", false},
        {"not new, nothing to claim",
         MissionAt("53", DAILY, json::array({ChallengeAt(1, "I", 1, 3)}), 1), false, nullptr,
         false},
        {"a lava mission, locked, never seen",
         MissionAt("54", LAVA, json::array({ChallengeAt(1, "L", 1, 3)}), 1), true, "!", false},
        {"a lava mission in play, never seen",
         MissionAt("55", LAVA, json::array({ChallengeAt(1, "I", 0, 3)}), 1), false, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto mission = LoadOne(c.mission);
        ASSERT_NE(mission, nullptr);
        MissionBannerView* banner = Show(mission);
        ASSERT_NE(banner, nullptr);
        EXPECT_EQ(BadgeShown(*banner), c.shown);
        // Rows with a hidden badge give no text, since whatever the label still holds then doesn't
        // matter.
        if (c.text != nullptr)
            EXPECT_EQ(BadgeText(*banner), c.text);
        EXPECT_EQ(banner->collectPanel->ActiveSelf(), c.collect);
        EXPECT_EQ(banner->animator->GetBool("ShowCollect"), c.collect);
        engine::Destroy(&banner->GameObject());
        Step();
    }
}

// The new mark goes away with a click and must stay away through a repaint and a second Initialize
// with the same mission. A claim count is different: the click leaves it alone, because the
// challenge is still there to claim.
TEST_F(MissionBannerViewTest, AClickRunsTheZonesFirstActionAndTheNewMarkNeverReturns) {
    auto mission = LoadOne(MissionAt(
        "56", DAILY, json::array({ChallengeAt(1, "I", 0, 3), ChallengeAt(2, "L", 0, 3)}), 1));
    ASSERT_NE(mission, nullptr);
    MissionBannerView* banner = Show(mission);
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(BadgeShown(*banner));
    ASSERT_EQ(BadgeText(*banner), "!");

    ASSERT_TRUE(banner->button);
    banner->button->Click();
    ASSERT_EQ(zones.actions.size(), 1u);
    EXPECT_EQ(zones.actions[0].zone, "banner-zone");
    EXPECT_EQ(zones.actions[0].index, 0);
    // The click passes no popup mode at all; the recorder notes only whether one came.
    EXPECT_FALSE(zones.actions[0].withMode);
    EXPECT_EQ(haptics.impacts, std::vector<std::string>{"Light"});
    EXPECT_FALSE(BadgeShown(*banner));

    // Repaints of the same mission keep it off.
    Model().OnMissionsModelsUpdate.Invoke();
    Step();
    EXPECT_FALSE(BadgeShown(*banner));
    // Initialising again with the same mission is the harder case, as anything the banner had
    // noted only for its current setup could be lost here.
    banner->Initialize(mission, TestZones::Zone("banner-zone"));
    Step();
    EXPECT_FALSE(BadgeShown(*banner));

    // With a challenge to claim the badge stays through a click.
    LoadOne(MissionAt("56", DAILY,
                      json::array({ChallengeAt(1, "C", 3, 3), ChallengeAt(2, "I", 0, 3)}), 2));
    StepFor(engine::Seconds(3));  // the banner animates to the new challenge
    ASSERT_TRUE(BadgeShown(*banner));
    // This click finds the badge at 1 for the completed challenge, so it has to change nothing.
    banner->button->Click();
    EXPECT_TRUE(BadgeShown(*banner));
    EXPECT_EQ(BadgeText(*banner), "1");
}

// Follows a single comet from its first frame: sound and first haptic at once, then the token with
// the right quantity, then the second haptic after its delay.
TEST_F(MissionBannerViewTest, TheCometTokenFollowsTheRemoteSettingAndTheFlowStartPlaysItsHaptics) {
    // Set before the banner is made, because the config of its goods list is checked straight
    // after Show.
    bannerConfig.showCometCount = false;
    auto mission = LoadOne(MissionAt(
        "61", DAILY, json::array({ChallengeAt(1, "I", 1, 4, 1), ChallengeAt(2, "L", 0, 4)}), 1));
    ASSERT_NE(mission, nullptr);
    // The record stands at 0 and the mission at 1 of 4, so there is new progress for a comet to
    // bring.
    StoreControllerRecord(*mission, Record(1, 0, {{1, ChallengeStatus::Active}}));
    MissionBannerView* banner = Show(mission);
    ASSERT_NE(banner, nullptr);
    const auto& config = banner->_goodsListView->Config();
    ASSERT_NE(config, nullptr);
    ASSERT_NE(config->goodViewConfig, nullptr);
    EXPECT_TRUE(config->goodViewConfig->hideText) << "the setting is off";

    // Three rewards of which one belongs on this banner: 3 daily tokens, 4 weekly tokens of the
    // same kind, and coins. Counting by kind alone would give 7; the banner must show 3.
    QuarloGoodsList rewards;
    rewards.AddGood(GoodMissionToken(3, DAILY, static_cast<ChallengeTypes>(1)));
    rewards.AddGood(GoodMissionToken(4, WEEKLY, static_cast<ChallengeTypes>(1)));
    rewards.AddGood(GoodCoins(500, 1));
    auto flow = controller->PlayFeatureLobbyFlow(rewards);
    Step();
    EXPECT_EQ(haptics.impacts.size(), 1u) << "the first haptic at the comet's start";
    ASSERT_EQ(sounds.played.size(), 1u);
    EXPECT_EQ(sounds.played[0].clip, banner->_fakeTrailAudioClip);
    const QuarloGoodsList* token = banner->_goodsListView->CurrentGoodsList();
    ASSERT_TRUE(PumpUntil([&] { return banner->_goodsListView->CurrentGoodsList() != nullptr; },
                          std::chrono::seconds(5)));
    // Read again after the wait, because the pointer taken right after the first frame may still
    // be null.
    token = banner->_goodsListView->CurrentGoodsList();
    ASSERT_EQ(token->Goods.size(), 1u);
    const auto* shown = dynamic_cast<const GoodMissionToken*>(token->Goods[0].get());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Quantity, 3) << "only this mission's tokens of the shown kind";
    EXPECT_EQ(shown->ID, DAILY);
    // Waits for at least one view, since the loop below would pass without checking anything on an
    // empty list.
    ASSERT_TRUE(PumpUntil([&] { return !banner->_goodsListView->GoodViews().empty(); },
                          std::chrono::seconds(5)));
    for (QuarloGoodView* view : banner->_goodsListView->GoodViews())
        for (engine::Text* text : view->GameObject().GetComponentsInChildren<engine::Text>())
            EXPECT_FALSE(text->GameObject().ActiveInHierarchy() && !text->GetText().empty())
                << "no quantity on the comet's token";
    // The second haptic is timed from the comet's start, so waiting the whole delay plus a small
    // margin from here is enough.
    StepFor(engine::Seconds(banner->_hapticDelayFromCometStart + 0.05));
    EXPECT_EQ(haptics.impacts, (std::vector<std::string>{"Light", "Light"}));
    Await(flow);
    // Awaiting the rest of the flow shows that its end adds no third haptic.
    EXPECT_EQ(haptics.impacts.size(), 2u);
}

// The sound and the haptics play even when there is nothing new to show, and they must play again
// for a banner built later. One flow gives one sound and two haptics.
TEST_F(MissionBannerViewTest, TheLobbyBuiltAgainAfterAMatchStillPlaysTheCometsCue) {
    auto mission = LoadOne(MissionAt("63", DAILY, json::array({ChallengeAt(1, "I", 2, 4)}), 1));
    ASSERT_NE(mission, nullptr);
    MissionBannerView* first = Show(mission);
    ASSERT_NE(first, nullptr);
    Await(controller->PlayFeatureLobbyFlow({}));
    StepFor(engine::Seconds(0.5));  // the cue outlasts a flow with nothing new
    ASSERT_EQ(sounds.played.size(), 1u);
    ASSERT_EQ(haptics.impacts.size(), 2u);

    // The lobby goes for a match and comes back with new banners.
    engine::Destroy(&first->GameObject());
    Step();
    MissionBannerView* second = Show(mission);
    ASSERT_NE(second, nullptr);
    Await(controller->PlayFeatureLobbyFlow({}));
    StepFor(engine::Seconds(0.5));
    // The recorders are not reset, so these are totals over both banners: twice one sound and
    // twice two haptics. A cue that played only once per controller would stay at 1 and 2.
    EXPECT_EQ(sounds.played.size(), 2u);
    EXPECT_EQ(haptics.impacts.size(), 4u);
}

// A container lookup that yields nothing may cost the comet its icon but not its flight or the
// fill of the ring.
TEST_F(MissionBannerViewTest, WithoutTheKindsArtTheCometFliesWithoutItsTokenIcon) {
    ExpectErrors({"Unable to get MissionsContentContainer"});
    NoContainers none;
    MakeController(&none);
    auto mission = LoadOne(MissionAt("62", DAILY, json::array({ChallengeAt(1, "I", 2, 4)}), 1));
    ASSERT_NE(mission, nullptr);
    // Progress from 1 to 2 of 4 gives the comet a reason to fly; with an equal record there would
    // be none.
    StoreControllerRecord(*mission, Record(1, 1, {{1, ChallengeStatus::Active}}));
    MissionBannerView* banner = Show(mission);
    ASSERT_NE(banner, nullptr);
    bool cometFlew = false;
    bool iconShownDuringComet = false;
    auto flow = controller->PlayFeatureLobbyFlow({});
    for (int frame = 0; frame < 600 && !flow.Completed(); ++frame) {
        Step();
        // The icon counts only while the comet's container is active. The separate cometFlew flag
        // shows that the comet was seen at all, without which the missing icon would prove
        // nothing.
        if (banner->_goodContainer->ActiveSelf()) {
            cometFlew = true;
            iconShownDuringComet =
                iconShownDuringComet || banner->_goodsListView->GameObject().ActiveSelf();
        }
    }
    ASSERT_TRUE(flow.Completed());
    EXPECT_TRUE(cometFlew);
    EXPECT_FALSE(iconShownDuringComet);
    EXPECT_NEAR(Ring(*banner), 0.5f, 1e-6) << "and the ring still fills";
}

// Both banners go from 0 to 4 of 4, the longest fill there is. Side by side they need 0.8 + 1 =
// 1.8 s, within the 1.9 s given; one after the other they would need 3.6 s.
TEST_F(MissionBannerViewTest, TheLobbyFlowAwaitsEveryBannerTogether) {
    Load(json::array({MissionAt("71", DAILY, json::array({ChallengeAt(1, "I", 4, 4)}), 1),
                      MissionAt("72", WEEKLY, json::array({ChallengeAt(1, "I", 4, 4)}), 1)}));
    auto daily = Model().GetMissionByType(DAILY);
    auto weekly = Model().GetMissionByType(WEEKLY);
    ASSERT_TRUE(daily && weekly);
    StoreControllerRecord(*daily, Record(1, 0, {{1, ChallengeStatus::Active}}));
    StoreControllerRecord(*weekly, Record(1, 0, {{1, ChallengeStatus::Active}}));
    MissionBannerView* first = Show(daily);
    MissionBannerView* second = Show(weekly);
    ASSERT_TRUE(first && second);
    auto flow = controller->PlayFeatureLobbyFlow({});
    // One banner alone: a comet of 0.8 s and a whole ring of 1 s.
    StepFor(engine::Seconds(1.9));
    EXPECT_TRUE(flow.Completed()) << "the banners played side by side";
    EXPECT_FLOAT_EQ(Ring(*first), 1.0f);
    EXPECT_FLOAT_EQ(Ring(*second), 1.0f);
    // Each banner saves under the key of its own mission, so both records must exist.
    EXPECT_TRUE(BannerRecord(*daily) && BannerRecord(*weekly));
}

TEST_F(MissionBannerViewTest, TheCountdownHidesTheBannerAtTheMissionsEndInRealTime) {
    auto mission = LoadOne(MissionAt("81", DAILY, json::array({ChallengeAt(1, "I", 1, 3)}), 1));
    ASSERT_NE(mission, nullptr);
    // 90.7 s left: the banner waits the whole 90 s.
    const engine::Duration left = mission->MissionEndTime() - GoodsClock::Now();
    // The clock is moved before the banner exists, so its countdown starts with 90.7 s left.
    AdvanceWallClock(left - engine::Seconds(90.7));
    MissionBannerView* banner = Show(mission);
    ASSERT_NE(banner, nullptr);
    int expired = 0;
    banner->OnTimerExpired.Add([&] { ++expired; });
    // Half a second short of the 90 s wait nothing may have happened yet.
    StepFor(engine::Seconds(89.5), engine::Seconds(0.5));
    EXPECT_EQ(expired, 0);
    EXPECT_TRUE(banner->container->ActiveSelf());
    // Brings the total to 90.2 s, past the whole 90 but before the 90.7 s the mission really has.
    // The fraction of a second is dropped, and the event fires exactly once.
    StepFor(engine::Seconds(0.7), engine::Seconds(0.1));
    EXPECT_EQ(expired, 1);
    EXPECT_FALSE(banner->container->ActiveSelf());

    // A mission a month away does not end on its first day.
    json far = MissionAt("82", WEEKLY, json::array({ChallengeAt(1, "I", 1, 3)}), 1);
    // Thirty days in seconds, 2,592,000. As milliseconds that is 2,592,000,000, more than a signed
    // 32-bit integer can hold, so a wait counted that way would go wrong.
    far["eDIl"] = 30 * 24 * 3600;
    auto month = LoadOne(far);
    ASSERT_NE(month, nullptr);
    MissionBannerView* later = Show(month);
    ASSERT_NE(later, nullptr);
    int laterExpired = 0;
    later->OnTimerExpired.Add([&] { ++laterExpired; });
    // A day passes in 24 jumps of an hour with one frame after each, so the countdown gets its
    // chance to look at the clock without a day's worth of frames.
    for (int hour = 0; hour < 24; ++hour) {
        AdvanceWallClock(std::chrono::hours(1));
        Step();
    }
    EXPECT_EQ(laterExpired, 0);
    EXPECT_TRUE(later->container->ActiveSelf());
}

TEST_F(MissionBannerViewTest, ABannerWhoseMissionWentStaysHidden) {
    auto mission = LoadOne(MissionAt("91", DAILY, json::array({ChallengeAt(1, "I", 1, 3)}), 1));
    ASSERT_NE(mission, nullptr);
    MissionBannerView* banner = Show(mission);
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(banner->container->ActiveSelf());
    // The new list holds only a weekly mission, so the daily one drops out of the model. The
    // banner must hide and let go of its mission.
    LoadOne(MissionAt("92", WEEKLY, json::array({ChallengeAt(1, "I", 1, 3)}), 1));
    Step();
    EXPECT_FALSE(banner->container->ActiveSelf());
    EXPECT_EQ(banner->MissionModel(), nullptr);
    // The daily mission is back, but this banner no longer looks it up.
    LoadOne(MissionAt("93", DAILY, json::array({ChallengeAt(1, "I", 1, 3)}), 1));
    Step();
    EXPECT_FALSE(banner->container->ActiveSelf());

    // A banner without its root panel removes itself.
    ExpectErrors({"container is not assigned"});
    // The Ref reads null once its object is destroyed, which is how the last check sees the
    // removal without touching a dead object.
    const engine::Ref<engine::GameObject> bare(engine::GameObject::Create("Bare", nullptr, true));
    bare->AddComponent<MissionBannerView>();
    // The first step runs the start hook, which finds no container; the second leaves time for the
    // removal to be carried out.
    Step();
    Step();
    EXPECT_EQ(LinesWith("container is not assigned").size(), 1u);
    EXPECT_EQ(bare.Get(), nullptr) << "the banner's object is gone";
}

// Only an update that runs to its end may save. Had the older one saved after being overtaken, the
// record would say the player had seen 3 of 4 while the ring still stood at 1 of 4.
TEST_F(MissionBannerViewTest, ANewerUpdateStopsTheFillsOfAnOlderOneWhichSavesNothing) {
    auto mission = LoadOne(MissionAt("95", DAILY, json::array({ChallengeAt(1, "I", 3, 4)}), 1));
    ASSERT_NE(mission, nullptr);
    StoreControllerRecord(*mission, Record(1, 1, {{1, ChallengeStatus::Active}}));
    MissionBannerView* banner = Show(mission);
    ASSERT_NE(banner, nullptr);
    ASSERT_FLOAT_EQ(Ring(*banner), 0.25f);
    auto older = banner->UpdateView(false, nullptr);
    // Waits until the ring has moved off 0.25, so the newer update interrupts a fill under way and
    // not one still to begin.
    ASSERT_TRUE(StepUntil([&] { return Ring(*banner) > 0.3f; }, engine::Seconds(3)));
    auto newer = banner->UpdateView(true, nullptr);
    EXPECT_FLOAT_EQ(Ring(*banner), 0.25f) << "painted at the record again";
    // Far longer than the older fill would need for the rest of its way to 0.75, so a ring still
    // at 0.25 means the fill stopped and is not merely late.
    StepFor(engine::Seconds(2));
    EXPECT_FLOAT_EQ(Ring(*banner), 0.25f) << "the older fill stopped";
    // The overtaken update still completes, so whoever awaits it is not left hanging.
    EXPECT_TRUE(older.Completed());
    EXPECT_FALSE(BannerRecord(*mission)) << "the older update saved nothing";
}

// The static banner has a slider and a text in place of the ring. It is put together by hand here,
// with its references set before the first frame runs the start hook, and Initialize called after
// it.
TEST_F(MissionBannerViewTest, TheStaticBannerShowsTheActiveChallengesProgress) {
    // A started banner over the mission loaded before it.
    auto makeBanner = [&](std::shared_ptr<QuarloMissionModel> mission) {
        engine::GameObject* root = engine::GameObject::Create("Static", nullptr, true);
        auto& banner = root->AddComponent<MissionStaticBannerView>();
        engine::GameObject* panel =
            engine::GameObject::Create("Container", &root->Transform(), true);
        banner.container = engine::Ref<engine::GameObject>(panel);
        banner._slider = engine::Ref<engine::Slider>(&panel->AddComponent<engine::Slider>());
        engine::GameObject* label = engine::GameObject::Create("Text", &panel->Transform(), true);
        banner._progressBarText = engine::Ref<engine::Text>(&label->AddComponent<engine::Text>());
        Step();
        banner.Initialize(std::move(mission), TestZones::Zone("z"));
        return &banner;
    };
    struct Case {
        int32_t progress, steps;
        float slider;
        const char* text;
    };
    // At 5 of 4 the slider stops at its end, 1.0, while the text keeps the real numbers.
    for (const Case& c : {Case{2, 4, 0.5f, "2/4"}, Case{5, 4, 1.0f, "5/4"}, Case{0, 3, 0, "0/3"}}) {
        SCOPED_TRACE(c.text);
        MissionStaticBannerView* banner = makeBanner(LoadOne(
            MissionAt("97", DAILY, json::array({ChallengeAt(1, "I", c.progress, c.steps)}), 1)));
        EXPECT_FLOAT_EQ(banner->_slider->Value(), c.slider);
        EXPECT_EQ(banner->_progressBarText->GetText(), c.text);
        EXPECT_TRUE(banner->container->ActiveSelf());
        engine::Destroy(&banner->GameObject());
        Step();
    }
    ExpectErrors({"Failed to retrieve ChallengeStepsCount from current challenge."});
    // With a step count of 0 there is no share to show, so the whole container is hidden and one
    // error is logged. A null mission below hides it too.
    MissionStaticBannerView* broken =
        makeBanner(LoadOne(MissionAt("98", DAILY, json::array({ChallengeAt(1, "I", 1, 0)}), 1)));
    EXPECT_FALSE(broken->container->ActiveSelf());
    EXPECT_EQ(LinesWith("Failed to retrieve ChallengeStepsCount").size(), 1u);
    MissionStaticBannerView* empty = makeBanner(nullptr);
    EXPECT_FALSE(empty->container->ActiveSelf());
}

// The light listens to the model and looks at the ad-hoc mission only: green with a completed
// challenge, red with none, and left alone when there is no such mission.
TEST_F(MissionBannerViewTest, TheClaimLightIsGreenWhileTheAdHocMissionHasAChallengeToClaim) {
    engine::GameObject* light = engine::GameObject::Create("Light", nullptr, true);
    auto& image = light->AddComponent<engine::Image>();
    auto& view = light->AddComponent<MissionEndGameClaimIndicationView>();
    view.claimIndication = engine::Ref<engine::Image>(&image);
    // Blue is neither of the light's two colours, so finding it later shows that the view did not
    // touch the image.
    image.SetColor(engine::Color(0, 0, 1, 1));
    Step();
    const engine::Color green(0, 1, 0, 1), red(1, 0, 0, 1), blue(0, 0, 1, 1);
    struct Case {
        const char* name;
        json missions;
        engine::Color colour;
    };
    // The row without an ad-hoc mission has to come first: the colour carries over from row to
    // row, and blue is gone after the first ad-hoc load. Its completed daily challenge shows that
    // other types don't count.
    const std::vector<Case> cases = {
        {"no ad-hoc mission",
         json::array({MissionAt("1", DAILY, json::array({ChallengeAt(1, "C", 3, 3)}), 1)}), blue},
        {"one completed",
         json::array({MissionAt(
             "2", ADHOC, json::array({ChallengeAt(1, "A", 3, 3), ChallengeAt(2, "C", 3, 3)}), 2)}),
         green},
        {"none completed",
         json::array({MissionAt("3", ADHOC, json::array({ChallengeAt(1, "I", 1, 3)}), 1)}), red},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.missions);
        EXPECT_EQ(image.Color(), c.colour);
    }
    engine::Destroy(light);
    Step();
    // Loading a list that would turn the light green, after the light is destroyed, sends the
    // model's update to whatever still listens. A subscription left behind would reach a dead view
    // here.
    Load(cases[1].missions);  // no subscriber left behind
}

// The widget starts with its loading object on and its image off, and swaps them only when the art
// arrives. Whatever goes wrong on the way leaves it in the loading look.
TEST_F(MissionBannerViewTest, TheTokenWidgetLoadsItsArtAndShowsItsQuantity) {
    auto makeWidget = [&] {
        engine::GameObject* root = engine::GameObject::Create("Token", nullptr, true);
        auto& widget = root->AddComponent<MissionTokenGoodView>();
        engine::GameObject* icon = engine::GameObject::Create("Image", &root->Transform(), true);
        widget._image = engine::Ref<engine::Image>(&icon->AddComponent<engine::Image>());
        // Created inactive, so finding it active after Init shows that Init switched it on.
        widget._loadingObject = engine::Ref<engine::GameObject>(
            engine::GameObject::Create("Loading", &root->Transform(), false));
        engine::GameObject* text = engine::GameObject::Create("Text", &root->Transform(), true);
        widget._balanceText = engine::Ref<engine::Text>(&text->AddComponent<engine::Text>());
        return &widget;
    };
    const GoodMissionToken token(12300, DAILY, static_cast<ChallengeTypes>(1));

    MissionTokenGoodView* loaded = makeWidget();
    loaded->Init(token);
    EXPECT_FALSE(loaded->_image->GameObject().ActiveSelf()) << "the loading look first";
    EXPECT_TRUE(loaded->_loadingObject->ActiveSelf());
    // The quantity is there before the art is, shortened: 12300 becomes x12.3K.
    EXPECT_EQ(loaded->_balanceText->GetText(), "x12.3K");
    ASSERT_TRUE(PumpUntil([&] { return loaded->_image->GameObject().ActiveSelf(); },
                          std::chrono::seconds(5)));
    EXPECT_NE(loaded->_image->Sprite(), nullptr);
    EXPECT_FALSE(loaded->_loadingObject->ActiveSelf());

    MissionTokenGoodView* hidden = makeWidget();
    auto config = std::make_shared<QuarloGoodViewConfig>();
    config->hideText = true;
    hidden->Init(token, config);
    // With hideText the label's object itself is switched off, not just emptied.
    EXPECT_FALSE(hidden->_balanceText->GameObject().ActiveSelf());

    ExpectErrors({"Trying to load token view but mission model is null."});
    MissionTokenGoodView* other = makeWidget();
    // Coins are not a mission token, so there is no mission kind to load art for. The widget logs
    // that once and keeps its loading look.
    other->Init(GoodCoins(5, 1));
    // Lets pending work finish first, so that a widget still loading is the final state and not
    // one caught too early.
    Settle();
    EXPECT_TRUE(other->_loadingObject->ActiveSelf());
    EXPECT_EQ(LinesWith("Trying to load token view but mission model is null.").size(), 1u);

    ExpectErrors({"Trying to load token view but mission model is null.",
                  "Unable to get MissionsContentContainer"});
    NoContainers none;
    // The widget made next loads through the new controller, whose containers come back null. This
    // time the good is a proper token, so the error names its challenge type.
    MakeController(&none);
    MissionTokenGoodView* missing = makeWidget();
    missing->Init(token);
    Settle();
    EXPECT_TRUE(missing->_loadingObject->ActiveSelf());
    EXPECT_FALSE(missing->_image->GameObject().ActiveSelf());
    EXPECT_EQ(LinesWith("Trying to load token view for challenge type: " +
                        ChallengeTypesText(static_cast<ChallengeTypes>(1)) +
                        ", but token sprite is null.")
                  .size(),
              1u);
}

}  // namespace mission_banner_tests
