// The authored lava mission template on the engine's UI tree, headless,
// initialised as the in-app-message mission popup does: the lava mission
// from the mission controller over the fake game server on loopback (opt-ins
// as real "optinChallenge" and claims as real "claimChallengePrize"
// requests), the lava keys and last-seen records in the key-value store,
// avatars dressed through a recording general adapter, sounds and haptics
// recorded, and every wait on the manual clock.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "goods/views/RegisterGoodsViewTypes.h"
#include "missions/model/MissionMetaParams.h"
#include "missions/views/RegisterMissionsViewTypes.h"
#include "missions/views/lava/LavaFinalChallengeClaimPopupView.h"
#include "missions/views/lava/LavaMissionStageTile.h"
#include "missions/views/lava/LavaMissionView.h"
#include "missions/views/lava/LavaStageView.h"
#include "platform/contract/IQuarloPopupRef.h"
#include "support/RecordingGoodsAdapter.h"
#include "support/RecordingPopupAdapter.h"

#include "../MissionControllerFixture.h"

namespace lava_mission_template_tests {

using json = engine::Json;
using MissionJson::Coins;

// The same value goes out as mTe in the mission JSON and comes back as the argument of
// GetMissionByType and MetaKey, so the model lookup and the stored record stay on one mission
// type.
constexpr int32_t LAVA = 15;
// Several tests spell this id out inside literal store keys, such as "4LavaMissionLastOptInKey",
// "OldAvatars_4" and "LavaFtue_4", so a change here has to be made there too.
constexpr const char* USER = "4";  // the fixture's user id

// Stands in for the popup that holds the view. Close just counts, so the view lives on after a
// close and a test can press further buttons and count again.
struct HostPopup : engine::Component, IQuarloPopupRef {
    int closes = 0;
    void Close() override { ++closes; }
    void AddContent(engine::GameObject*) override {}
    engine::GameObject* Content() const override { return nullptr; }
    engine::GameObject* RootObject() const override { return &GameObject(); }
};

// In these tests the entry with id 143 carries the number of winners and the one with id 152 the
// grand prize. Leaving out 152 from a claim gives the error about a missing grandPrize.
json Fake(int32_t id, int64_t quantity) {
    return {{"gTe", "BF"}, {"id", id}, {"quy", quantity}};
}

// A round of steps, 10 winners sharing a grand prize of 250,000, and coins.
json Round(int32_t order, const std::string& status, int32_t progress, int32_t steps) {
    return {{"cSs", status},
            {"thd", json::array({steps})},
            {"oId", order},
            {"bet", 0},
            {"bOr", "M"},
            {"tId", 1},
            {"uCPs", progress},
            {"oIn", true},
            {"gLt", json::array({Coins(500 * order), Fake(143, 10), Fake(152, 250000)})}};
}

// active goes out as cCId, the current round's order, which need not be the round the view ends up
// showing. The time left is 3600 seconds, long enough that no test expires unless it lowers eDIl
// itself.
json LavaMission(json rounds, int32_t active = 1) {
    return {{"mId", "90"}, {"eDIl", 3600},   {"mTe", LAVA},
            {"mSs", "I"},  {"cCId", active}, {"chs", std::move(rounds)}};
}

class LavaMissionTemplateTest : public MissionControllerFixture {
protected:
    struct RecordingGeneral : General {
        std::vector<std::string> dressed;  // avatar names, "player" for the player
        // Titles of reported issues; the test without a stage layout expects none, since that case
        // is logged and not reported.
        std::vector<std::string> reports;
        void InitializePlayerAvatar(engine::GameObject*) override { dressed.push_back("player"); }
        void InitializeAvatar(engine::GameObject*, const std::string& avatarData) override {
            dressed.push_back(avatarData);
        }
        void TryReportIssue(const std::string& title, const std::string&,
                            const std::string&) override {
            reports.push_back(title);
        }
    };

    // The view types and the asset folder have to be in place before Open instantiates the
    // template, and the host has to exist because the template is placed under it.
    void SetUp() override {
        MissionControllerFixture::SetUp();
        RegisterMissionsViewTypes(engine::Types::Global());
        RegisterGoodsViewTypes(engine::Types::Global());
        engine::Paths::SetReadOnlyAssets(std::filesystem::path(GONDEL_SOURCE_DIR) / "assets");
        MakeController();
        host = engine::GameObject::Create("Popup", nullptr, true);
        popup = &host->AddComponent<HostPopup>();
    }
    // The host goes first and takes the view under it along. One frame is stepped after that while
    // the controller, the server and the store of the base fixture are still up.
    void TearDown() override {
        engine::Destroy(host);
        Step();
        MissionControllerFixture::TearDown();
    }
    // Runs in SetUp and again in StoreSeen, where a second controller plays the part of a
    // restarted app. It returns void because the ASSERT macros need that; helpers that return a
    // value use EXPECT instead.
    void MakeController() {
        controller = QuarloMissionController::Initialize(
            &recordingGeneral, &popups, nullptr, &sounds, &catalogue, nullptr, &goods, nullptr,
            peer.BaseUrl(), &haptics, &config, true);
        ASSERT_NE(controller, nullptr);
        ASSERT_TRUE(Await(controller->GetContentContainers()));
    }
    // Makes this mission the server's whole list and fetches it. The result is null when the model
    // holds no lava mission afterwards, which is why the tests assert on it before going on.
    std::shared_ptr<QuarloMissionModel> Load(json mission) {
        missions.SetMissions(json::array({std::move(mission)}));
        Await(controller->GetData(std::nullopt));
        return Model().GetMissionByType(LAVA);
    }
    // What this device saw last, as after a restart.
    void StoreSeen(int32_t order, int32_t progress) {
        // The store key is built from the mission's id, so Load has to run before this.
        const auto mission = Model().GetMissionByType(LAVA);
        ASSERT_NE(mission, nullptr);
        MissionMetaParams seen;
        seen.LastVisibleOrder = order;
        seen.LastVisibleProgress = progress;
        engine::Prefs::Store().SetString(controller->MetaKey(mission->MissionId(), LAVA),
                                         seen.ToJson());
        // The record is written before the new controller is made, and the mission is then fetched
        // again, so the view opens on what the store and the server say and not on anything the
        // first controller remembers.
        MakeController();
        Await(controller->GetData(std::nullopt));
    }
    // Gives nothing when no record was saved, which lets a test poll for the first save. The
    // mission itself must already be loaded, since its id is part of the key.
    std::optional<MissionMetaParams> Stored() {
        const auto mission = Model().GetMissionByType(LAVA);
        const std::string key = controller->MetaKey(mission->MissionId(), LAVA);
        if (!engine::Prefs::Store().HasKey(key))
            return std::nullopt;
        return MissionMetaParams::FromJson(engine::Prefs::Store().GetString(key));
    }
    // The template under the host, initialised with the lava mission as the
    // message popup does; before runs on the template as authored.
    LavaMissionView& Open(const std::function<void(LavaMissionView&)>& before = {}) {
        // Parented to the host, so TearDown removes whatever view is still open.
        engine::GameObject* made =
            engine::Instantiate("Missions/LavaMissionTemplate", &host->Transform());
        EXPECT_NE(made, nullptr);
        view = made->GetComponent<LavaMissionView>();
        EXPECT_NE(view, nullptr);
        // view is already set here, so the hook may use At or PlayerPosition. It is the one moment
        // to read authored positions or change the layout, because Initialize places the avatars
        // and collects the tiles.
        if (before)
            before(*view);
        view->Initialize(Model().GetMissionByType(LAVA), popup);
        return *view;
    }
    // Paths start at the view's own object. Inactive objects are found as well, which the checks
    // on a hidden InfoScreen or FinalClaim rely on.
    engine::GameObject& At(const std::string& path) const {
        engine::Transform* found = view->Transform().FindByPath(path);
        EXPECT_NE(found, nullptr) << path;
        return found->GameObject();
    }
    std::string TextAt(const std::string& path) const {
        return At(path).GetComponent<engine::Text>()->GetText();
    }
    // Goes through the button and not through a method of the view, so the button's own protection
    // against quick repeated presses applies here too.
    void Tap(const std::string& path) {
        engine::Button* button = At(path).GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << path;
        button->Click();
    }
    bool ScreenIs(const char* state, int layer = 0) const {
        return view->GameObject()
            .GetComponent<engine::Animator>()
            ->GetCurrentStateInfo(layer)
            .IsName(state);
    }
    engine::Vector3 PlayerPosition() const {
        return view->_playerAvatarLavaView->Transform().Position();
    }
    // Tile 0 is the starting tile, so the tile index equals the step: after step 3 the player
    // stands on tile 3. Needs a stage, so it can't be used for a round without a layout.
    engine::Vector3 PlayerPlaceOn(int tile) const {
        return view->Stage()->GetTileViewData(tile).PlayerJumpPos->Position();
    }
    // Counts what reached the server, not what was pressed, so zero shows that no request went out
    // at all.
    size_t OptIns() const { return missions.Received(FakeMissionsServer::OPT_IN).size(); }
    size_t Claims() const { return missions.Received(FakeMissionsServer::CLAIM).size(); }
    size_t Count(const std::vector<std::string>& list, const std::string& item) const {
        return static_cast<size_t>(std::count(list.begin(), list.end(), item));
    }
    // The opt-in flow's wait for the start button has begun.
    bool WaitsForStart() {
        // The limit is engine time on the manual clock. Waits that also need an answer over
        // loopback use PumpUntil, whose limit is given in std::chrono time.
        return StepUntil([&] { return view->IsWaitingForOptIn(); }, engine::Seconds(3));
    }

    // The recorders are handed to the controller by address, so they are members of the fixture
    // and stay in place when StoreSeen makes a second controller.
    RecordingGeneral recordingGeneral;
    RecordingPopupAdapter popups;
    RecordingGoodsAdapter goods;
    RecordingHapticsAdapter haptics;
    // Replaced by each MakeController call; fetch it from here and don't keep a copy across
    // StoreSeen.
    QuarloMissionController* controller = nullptr;
    engine::GameObject* host = nullptr;
    HostPopup* popup = nullptr;
    // The view opened last, which At, Tap and ScreenIs read. After a test destroys it, Open has to
    // run again before any of these is used.
    LavaMissionView* view = nullptr;
};

// --- the state decision --------------------------------------------------------

struct StateCase {
    const char* name;
    json rounds;
    // The order the server names as current, which the decision can override: the first case
    // passes 3 and expects round 2.
    int32_t active;
    std::optional<std::pair<int32_t, int32_t>> seen;  // order, progress
    // Order of the round this device last opted in to, written to the store before opening;
    // without a value the key stays absent.
    std::optional<int32_t> lastOptIn;
    LavaMissionState state;
    int32_t shownOrder;
    // The step the view starts from, taken from the server or, for a loss, from the record of what
    // was seen.
    int32_t step;
    // Whether the opt-in key exists after opening. It is false both when the view removed the key
    // and when the case never wrote one.
    bool lastOptInKept;
};

class LavaMissionStateTest : public LavaMissionTemplateTest,
                             public ::testing::WithParamInterface<StateCase> {};

TEST_P(LavaMissionStateTest, TheViewOpensInTheStateTheMissionAndTheDeviceGive) {
    const StateCase& c = GetParam();
    // The flows that follow are not this test's business.
    ExpectErrors({"Lava mission stage", "Failed to opt in"});
    ASSERT_NE(Load(LavaMission(c.rounds, c.active)), nullptr);
    // Has to follow Load and come before Open, since the state is decided inside Initialize.
    if (c.seen)
        StoreSeen(c.seen->first, c.seen->second);
    if (c.lastOptIn)
        engine::Prefs::Store().SetInt(std::string(USER) + "LavaMissionLastOptInKey", *c.lastOptIn);

    LavaMissionView& lava = Open();
    // Read straight after Open with no frame stepped: the state, round and step are settled by the
    // time Initialize returns.
    EXPECT_EQ(lava.State(), c.state);
    ASSERT_NE(lava.CurrentChallenge(), nullptr);
    EXPECT_EQ(lava.CurrentChallenge()->Order(), c.shownOrder);
    EXPECT_EQ(lava.CurrentStep(), c.step);
    EXPECT_EQ(engine::Prefs::Store().HasKey(std::string(USER) + "LavaMissionLastOptInKey"),
              c.lastOptInKept);
}

// A completed round beats everything: with round 3 active at 1 of 3, round 2 at C still gives Win
// with step 5. A locked round is a loss if this device both saw it and opted in to it. With seen
// {1, 2} and last opt-in 1 the server already says progress 0, so step 2 comes from the record.
// Take away either one and the result is OptIn at step 0. For a round in progress, 3 against a
// seen 2 is Progress, while 2 against 2 is NoChange.
INSTANTIATE_TEST_SUITE_P(
    Decisions, LavaMissionStateTest,
    ::testing::Values(
        StateCase{"CompletedAnywhereWins",
                  json::array({Round(1, "A", 3, 3), Round(2, "C", 5, 5), Round(3, "I", 1, 3)}), 3,
                  std::pair{3, 1}, 3, LavaMissionState::Win, 2, 5, true},
        StateCase{"LockedNeverSeenOptsIn", json::array({Round(1, "L", 0, 3)}), 1, std::nullopt, 1,
                  LavaMissionState::OptIn, 1, 0, false},
        StateCase{"LockedAgainAfterThisDevicesOptInLoses",
                  json::array({Round(1, "L", 0, 5), Round(2, "L", 0, 3)}), 1, std::pair{1, 2}, 1,
                  LavaMissionState::Lose, 1, 2, false},
        StateCase{"LockedSeenWithoutAnOptInHereOptsIn", json::array({Round(1, "L", 0, 5)}), 1,
                  std::pair{1, 2}, std::nullopt, LavaMissionState::OptIn, 1, 0, false},
        StateCase{"NewProgressPlaysIt", json::array({Round(1, "I", 3, 5)}), 1, std::pair{1, 2}, 1,
                  LavaMissionState::Progress, 1, 3, true},
        StateCase{"NoProgressIsNoChange", json::array({Round(1, "I", 0, 5)}), 1, std::pair{1, 0}, 1,
                  LavaMissionState::NoChange, 1, 0, true},
        StateCase{"ProgressAlreadySeenIsNoChange", json::array({Round(1, "I", 2, 5)}), 1,
                  std::pair{1, 2}, 1, LavaMissionState::NoChange, 1, 2, true},
        StateCase{"AnAwardedRoundLetsTheNextDecide",
                  json::array({Round(1, "A", 3, 3), Round(2, "L", 0, 5)}), 1, std::pair{1, 3}, 1,
                  LavaMissionState::OptIn, 2, 0, true},
        // Listed out of order: the round at index Order is the third.
        StateCase{"TheNextRoundIsFoundByItsOrder",
                  json::array({Round(1, "A", 3, 3), Round(3, "L", 0, 3), Round(2, "L", 0, 5)}), 1,
                  std::pair{1, 3}, 1, LavaMissionState::OptIn, 2, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the first opening -------------------------------------------------------------

TEST_F(LavaMissionTemplateTest, TheFirstOpeningOptsInCountsUpAndShowsTheInfoOnce) {
    // No seen record and no opt-in key are stored, so the locked first round leads to the opt-in
    // flow.
    ASSERT_NE(Load(LavaMission(json::array({Round(1, "L", 0, 3), Round(2, "L", 0, 5)}))), nullptr);
    LavaMissionView& lava = Open();
    ASSERT_TRUE(WaitsForStart());
    EXPECT_TRUE(ScreenIs("Opt-In"));
    EXPECT_TRUE(At("Panel/StartScreen").ActiveInHierarchy());
    EXPECT_EQ(TextAt("Panel/StartScreen/Count"), "0/100");
    EXPECT_EQ(TextAt("Panel/StartScreen/Type"), "Survive 3 steps to share the prize");
    EXPECT_EQ(TextAt("Panel/Header/Round"), "Round 1");
    EXPECT_EQ(TextAt("Panel/Header/GrandPrize"), "250K");
    ASSERT_NE(lava.Stage(), nullptr);
    ASSERT_EQ(lava.Stage()->GetTiles().size(), 4u) << "the first tile and three steps";
    for (int i = 1; i < 4; ++i)
        EXPECT_TRUE(
            lava.Stage()->GetTileViewData(i).Animator->GetCurrentStateInfo(0).IsName("Idle"))
            << "no tile trigger before the main screen, tile " << i;
    EXPECT_EQ(Count(recordingGeneral.dressed, "player"), 1u);
    EXPECT_EQ(recordingGeneral.dressed.size(), 5u) << "the player and four new opponents";
    EXPECT_TRUE(engine::Prefs::Store().HasKey("OldAvatars_4"));
    // Lets time pass on purpose: the flow must sit at the button and not send the request by
    // itself after a delay.
    StepFor(engine::Seconds(2));
    EXPECT_EQ(OptIns(), 0u) << "nothing is sent before the start button";

    Tap("Panel/StartScreen/StartButton");
    ASSERT_TRUE(PumpUntil([&] { return OptIns() == 1; }, std::chrono::seconds(5)));
    EXPECT_NE(missions.Received(FakeMissionsServer::OPT_IN)[0].dump().find("\"mId\":\"90\""),
              std::string::npos);
    ASSERT_TRUE(PumpUntil([&] { return !lava.IsWaitingForOptIn(); }, std::chrono::seconds(5)));
    // The order of the round is stored once the server has accepted. This is the value that later
    // tells a loss from a round never entered.
    EXPECT_EQ(engine::Prefs::Store().GetInt("4LavaMissionLastOptInKey"), 1);
    EXPECT_EQ(haptics.impacts, std::vector<std::string>{"Light"}) << "the start button";

    // The count-up: the opponents appear with it, one spawn sound each.
    std::vector<std::string> counts;
    ASSERT_TRUE(StepUntil(
        [&] {
            // Keeps a text only when it differs from the one before, so the list holds the
            // distinct values shown and its size tells a gradual climb from a jump to the end.
            const std::string now = TextAt("Panel/StartScreen/Count");
            if (counts.empty() || counts.back() != now)
                counts.push_back(now);
            return now == "100/100";
        },
        engine::Seconds(4)));
    EXPECT_GT(counts.size(), 5u) << "it climbs";
    StepFor(engine::Seconds(0.2));
    // One light impact from the button and one per opponent, 1 + 4 = 5. The short step before lets
    // the last spawn finish.
    EXPECT_EQ(Count(haptics.impacts, "Light"), 5u) << "the start and four spawns";
    EXPECT_EQ(Count(haptics.impacts, "Medium"), 1u) << "the count-up done";
    ASSERT_TRUE(StepUntil([&] { return lava.IsFtueInfoOpen(); }, engine::Seconds(4)));
    EXPECT_TRUE(ScreenIs("MainScreen"));
    EXPECT_TRUE(At("Panel/Header").ActiveInHierarchy());
    EXPECT_FALSE(At("Panel/StartScreen").ActiveInHierarchy());
    // The counterpart to the Idle check above: the tiles receive their trigger when the main
    // screen is up.
    EXPECT_TRUE(lava.Stage()->GetTileViewData(3).Animator->GetCurrentStateInfo(0).IsName("Enter"));
    EXPECT_TRUE(engine::Prefs::Store().HasKey("LavaFtue_4"));
    StepFor(engine::Seconds(0.5));
    EXPECT_TRUE(At("Panel/InfoScreen").ActiveInHierarchy());

    Tap("Panel/InfoScreen/CloseInfoButton");
    StepFor(engine::Seconds(0.5));
    EXPECT_FALSE(lava.IsFtueInfoOpen());
    EXPECT_FALSE(At("Panel/InfoScreen").ActiveInHierarchy());

    // Opened again: the info never opens by itself.
    engine::Destroy(&lava.GameObject());
    Step();
    Open();
    StepFor(engine::Seconds(2));
    EXPECT_FALSE(view->IsFtueInfoOpen());
    EXPECT_FALSE(At("Panel/InfoScreen").ActiveInHierarchy());
}

// --- progress ------------------------------------------------------------------------

TEST_F(LavaMissionTemplateTest, NewProgressMovesTheFieldOneTileOnAndSavesWhatWasSeen) {
    ASSERT_NE(Load(LavaMission(json::array({Round(1, "I", 3, 5)}))), nullptr);
    // The server says 3 and the device saw 2, so there is one step to play.
    StoreSeen(1, 2);
    LavaMissionView& lava = Open();
    EXPECT_EQ(lava.State(), LavaMissionState::Progress);
    ASSERT_NE(lava.Stage(), nullptr);
    Step();
    EXPECT_EQ(PlayerPosition(), PlayerPlaceOn(2)) << "the stage stands at the step seen";
    const std::string stepTwo = TextAt("Panel/Header/Players");
    const int32_t stepTwoCount = lava.RemainingPlayersThisRound();
    EXPECT_EQ(stepTwo, std::to_string(stepTwoCount) + " / 100");
    // The bounds fit bands of 100 / 5 = 20 players per step: step 2 ends at 100 - 40 = 60 and
    // starts one above the 40 of step 3. The exact number inside the band is not fixed, so the
    // tests check ranges.
    EXPECT_GE(stepTwoCount, 41);
    EXPECT_LE(stepTwoCount, 60) << "step 2 of 5 with 10 winners";
    // The label already shows the new step while the avatars still stand on the old tile.
    EXPECT_EQ(TextAt("Panel/Header/Step"), "3 / 5");

    // The count changes when the opponents start to drop, not before.
    ASSERT_TRUE(
        StepUntil([&] { return TextAt("Panel/Header/Players") != stepTwo; }, engine::Seconds(3)));
    EXPECT_GE(lava.RemainingPlayersThisRound(), 21);
    EXPECT_LE(lava.RemainingPlayersThisRound(), 40) << "step 3 of 5";
    EXPECT_EQ(Stored()->LastVisibleProgress, 2) << "saved once the advance ends";
    StepFor(engine::Seconds(3));
    EXPECT_EQ(PlayerPosition(), PlayerPlaceOn(3));
    // The tile the field has left plays its exit once the players are off it.
    EXPECT_TRUE(lava.Stage()->GetTileViewData(2).Animator->GetCurrentStateInfo(0).IsName("Exit"));
    ASSERT_TRUE(Stored());
    EXPECT_EQ(Stored()->LastVisibleProgress, 3);

    // Closing the view must leave the saved record alone, or the next opening would play the step
    // again.
    engine::Destroy(&lava.GameObject());
    Step();
    EXPECT_EQ(Stored()->LastVisibleOrder, 1);
    EXPECT_EQ(Stored()->LastVisibleProgress, 3);
}

// --- the win -----------------------------------------------------------------------

TEST_F(LavaMissionTemplateTest, AWinClaimsShowsTheOverlayAndItsCloseOpensTheNextRound) {
    ASSERT_NE(Load(LavaMission(json::array({Round(1, "C", 3, 3), Round(2, "L", 0, 5)}))), nullptr);
    StoreSeen(1, 2);
    // Set before opening, because the claim is sent by the flow itself without a press.
    missions.SetClaim(json::array({Coins(500), Fake(143, 10), Fake(152, 250000)}));
    LavaMissionView& lava = Open();
    EXPECT_EQ(lava.State(), LavaMissionState::Win);
    ASSERT_TRUE(StepUntil([&] { return ScreenIs("MainScreen"); }, engine::Seconds(1)));
    // The advance runs on the manual clock up to the claim, and the position is checked before the
    // answer is pumped in, which shows that the move is over by then.
    ASSERT_TRUE(StepUntil([&] { return lava.IsClaimingChallenge(); }, engine::Seconds(5)));
    EXPECT_EQ(PlayerPosition(), PlayerPlaceOn(3)) << "the last step played first";
    ASSERT_TRUE(PumpUntil([&] { return At("FinalClaim").ActiveSelf(); }, std::chrono::seconds(5)));
    EXPECT_EQ(Claims(), 1u);
    EXPECT_NE(std::find(popups.calls.begin(), popups.calls.end(), "ShowLoading"),
              popups.calls.end());
    // Both texts come from the claim's answer: 10 is the quantity of id 143, and 250000 of id 152
    // is shortened to 250K.
    EXPECT_EQ(TextAt("FinalClaim/Panel/Winners"), "10 winners share the grand prize!");
    EXPECT_EQ(TextAt("FinalClaim/Panel/GrandPrize"), "250K");
    StepFor(engine::Seconds(0.5));
    EXPECT_EQ(Count(haptics.impacts, "Heavy"), 1u);
    EXPECT_FALSE(lava.IsClaimingChallenge());

    // Closing the overlay goes on to round 2 in the same view, so the host must not be closed and
    // the opt-in flow starts afresh.
    Tap("FinalClaim/Panel/CloseButton");
    ASSERT_TRUE(StepUntil([&] { return lava.IsWaitingForOptIn(); }, engine::Seconds(3)));
    EXPECT_EQ(popup->closes, 0) << "another round follows";
    EXPECT_FALSE(At("FinalClaim").ActiveSelf());
    EXPECT_EQ(lava.State(), LavaMissionState::OptIn);
    EXPECT_EQ(lava.CurrentChallenge()->Order(), 2);
    EXPECT_TRUE(At("Panel/StartScreen").ActiveInHierarchy());
    EXPECT_EQ(TextAt("Panel/StartScreen/Type"), "Survive 5 steps to share the prize");
}

TEST_F(LavaMissionTemplateTest, TheLastRoundsOverlayClosesThePopup) {
    // Round 2 is the last in the list, so nothing can follow its win.
    ASSERT_NE(Load(LavaMission(json::array({Round(1, "A", 3, 3), Round(2, "C", 3, 3)}), 2)),
              nullptr);
    StoreSeen(2, 2);
    missions.SetClaim(json::array({Coins(500), Fake(143, 10), Fake(152, 250000)}));
    Open();
    // This single wait covers both the last step's move and the claim's answer, hence the longer
    // limit.
    ASSERT_TRUE(PumpUntil([&] { return At("FinalClaim").ActiveSelf(); }, std::chrono::seconds(8)));
    Tap("FinalClaim/Panel/CloseButton");
    StepFor(engine::Seconds(0.5));
    EXPECT_EQ(popup->closes, 1);
}

TEST_F(LavaMissionTemplateTest, AClaimWithoutGoodsClosesThePopup) {
    // No claim answer is set here, so the flow gets no goods back. It closes the popup by itself,
    // although round 2 is still waiting.
    ASSERT_NE(Load(LavaMission(json::array({Round(1, "C", 3, 3), Round(2, "L", 0, 5)}))), nullptr);
    StoreSeen(1, 2);
    ExpectErrors({"Failed getting claimed goods", "claim"});
    Open();
    ASSERT_TRUE(PumpUntil([&] { return popup->closes == 1; }, std::chrono::seconds(8)));
    EXPECT_EQ(Claims(), 1u);
    EXPECT_EQ(TextAt("FinalClaim/Panel/Winners"), "") << "an overlay of no goods: the base's only";
    EXPECT_EQ(TextAt("FinalClaim/Panel/GrandPrize"), "");
    EXPECT_TRUE(haptics.impacts.empty() || std::find(haptics.impacts.begin(), haptics.impacts.end(),
                                                     "Heavy") == haptics.impacts.end());
}

TEST_F(LavaMissionTemplateTest, ClosingIsRefusedWhileTheClaimRunsForAtMostThreeSeconds) {
    ASSERT_NE(Load(LavaMission(json::array({Round(1, "C", 3, 3), Round(2, "L", 0, 5)}))), nullptr);
    StoreSeen(1, 2);
    // Leaves out the grand prize entry, which brings up the expected error once the answer
    // arrives.
    missions.SetClaim(json::array({Coins(500), Fake(143, 10)}));
    // The delay keeps the claim unanswered while the manual clock runs past the lock's limit.
    server.DelayAnswers(FakeMissionsServer::CLAIM, 3000);
    ExpectErrors({"No grandPrize was configured"});
    LavaMissionView& lava = Open();
    ASSERT_TRUE(StepUntil([&] { return lava.IsClaimingChallenge(); }, engine::Seconds(5)));
    // The close button and the direct call are both refused, so the lock holds for either way out.
    Tap("Panel/CloseButton");
    lava.ClosePopup();  // what the mission-end timer calls
    Step();
    EXPECT_EQ(popup->closes, 0);
    StepFor(engine::Seconds(3.1));
    EXPECT_FALSE(lava.IsClaimingChallenge()) << "unlocked after 3 s, the answer still out";
    EXPECT_EQ(Claims(), 1u);
    lava.ClosePopup();
    EXPECT_EQ(popup->closes, 1);
    // Lets the delayed answer come in before the fixture is taken down.
    Settle();
}

// --- the loss ------------------------------------------------------------------------

TEST_F(LavaMissionTemplateTest, ALossDropsThePlayerThenRestartsTheOptInWithNewOpponents) {
    ASSERT_NE(Load(LavaMission(json::array({Round(1, "L", 0, 5), Round(2, "L", 0, 3)}))), nullptr);
    // Together with the opt-in key below this makes the loss: round 1 is locked with progress 0,
    // but step 2 was seen after an opt-in here.
    StoreSeen(1, 2);
    engine::Prefs::Store().SetInt("4LavaMissionLastOptInKey", 1);
    // Known names, so that a fresh draw after the loss can be told from the old opponents.
    engine::Prefs::Store().SetString("OldAvatars_4", "a|b|c|d");
    engine::Vector3 authored;
    // The authored place is taken before Initialize moves the player onto tile 2; the restart has
    // to bring it back there.
    LavaMissionView& lava = Open([&](LavaMissionView&) { authored = PlayerPosition(); });
    ASSERT_EQ(lava.State(), LavaMissionState::Lose);
    ASSERT_TRUE(StepUntil([&] { return ScreenIs("Lose"); }, engine::Seconds(5)));
    // The player drops third, after every dropping player but the last.
    const LavaMissionTileViewData here = lava.Stage()->GetTileViewData(2);
    EXPECT_EQ(PlayerPosition(), here.PlayersDrownPosList[2]->Position());
    EXPECT_EQ(lava._droppingAvatarsLavaView[1]->Transform().Position(),
              here.PlayersDrownPosList[1]->Position());
    EXPECT_FALSE(At("Panel/Field/Players/Player/Art").ActiveSelf()) << "gone into the lava";
    EXPECT_TRUE(lava._droppingAvatarsLavaView[2]->Animator->GetCurrentStateInfo(0).IsName("Idle"))
        << "the last dropping player stays out of it";
    // Tile 3 is the step after the lost one, 2 + 1: the survivors advance while the player drops.
    EXPECT_EQ(lava._opponentAvatarsLavaView[0]->Transform().Position(),
              lava.Stage()->GetTileViewData(3).OppJumpPosList[0]->Position())
        << "the opponents moved on";

    ASSERT_TRUE(StepUntil([&] { return lava.IsWaitingForOptIn(); }, engine::Seconds(5)));
    EXPECT_EQ(lava.State(), LavaMissionState::OptIn);
    EXPECT_TRUE(ScreenIs("Opt-In")) << "the restart, then the start screen";
    EXPECT_TRUE(At("Panel/StartScreen").ActiveInHierarchy());
    EXPECT_EQ(TextAt("Panel/StartScreen/Count"), "0/100");
    EXPECT_NE(engine::Prefs::Store().GetString("OldAvatars_4"), "a|b|c|d") << "drawn anew";
    // With the key gone the locked round reads as a plain opt-in next time. If it stayed, the same
    // loss would play again.
    EXPECT_FALSE(engine::Prefs::Store().HasKey("4LavaMissionLastOptInKey"));
    // Guards the next check, which would prove nothing if the authored place and the tile were the
    // same.
    EXPECT_NE(authored, PlayerPlaceOn(2)) << "it stood on the tile it dropped from";
    EXPECT_EQ(PlayerPosition(), authored) << "every avatar back at its authored place";
}

// --- the start button ----------------------------------------------------------------

TEST_F(LavaMissionTemplateTest, AnExpiredMissionClosesOnStartWithoutARequest) {
    json mission = LavaMission(json::array({Round(1, "L", 0, 3)}));
    // Two seconds left, so moving the wall clock by three ends the mission while the start screen
    // is up.
    mission["eDIl"] = 2;
    ASSERT_NE(Load(mission), nullptr);
    ExpectErrors({"mission model is null or expired"});
    LavaMissionView& lava = Open();
    ASSERT_TRUE(WaitsForStart());
    AdvanceWallClock(engine::Seconds(3));
    StepFrames(3);
    EXPECT_EQ(popup->closes, 1) << "the end's own timer";
    // Cleared so that the close counted below can come from the button press alone.
    popup->closes = 0;
    Tap("Panel/StartScreen/StartButton");
    // Gives a request time to show up, so that the zero below means none was sent.
    Settle();
    EXPECT_EQ(OptIns(), 0u);
    EXPECT_EQ(popup->closes, 1);
    EXPECT_TRUE(lava.IsWaitingForOptIn());
}

TEST_F(LavaMissionTemplateTest, ARefusedOptInKeepsTheStartScreenAndAPressRetries) {
    ASSERT_NE(Load(LavaMission(json::array({Round(1, "L", 0, 3)}))), nullptr);
    missions.Refuse(FakeMissionsServer::OPT_IN, 7);
    ExpectErrors({"Failed to opt in, cant show lava mission advance", "failed toOpt in"});
    LavaMissionView& lava = Open();
    ASSERT_TRUE(WaitsForStart());
    Tap("Panel/StartScreen/StartButton");
    ASSERT_TRUE(PumpUntil([&] { return OptIns() == 1; }, std::chrono::seconds(5)));
    // Lets the refusal be handled first; the checks after it are about things that must not have
    // changed.
    Settle();
    EXPECT_TRUE(lava.IsWaitingForOptIn());
    EXPECT_TRUE(ScreenIs("Opt-In"));
    // A refused opt-in must not be stored, or the still locked round could later pass for a loss.
    EXPECT_FALSE(engine::Prefs::Store().HasKey("4LavaMissionLastOptInKey"));

    // Replaces the refusal with a plain accepted answer for the second press.
    missions.SetAnswer(FakeMissionsServer::OPT_IN, json::object());
    StepFor(engine::Seconds(2));  // past the button's own protection
    Tap("Panel/StartScreen/StartButton");
    ASSERT_TRUE(PumpUntil([&] { return !lava.IsWaitingForOptIn(); }, std::chrono::seconds(5)));
    EXPECT_EQ(OptIns(), 2u);
    EXPECT_EQ(engine::Prefs::Store().GetInt("4LavaMissionLastOptInKey"), 1);
}

// --- a missing layout ------------------------------------------------------------------

TEST_F(LavaMissionTemplateTest, ARoundWithoutALayoutShowsItsLabelsAndStaysClosable) {
    // There is no layout for 4 steps. The flow has to run without a stage, keeping labels, saving
    // and closing alive.
    ASSERT_NE(Load(LavaMission(json::array({Round(1, "I", 3, 4)}))), nullptr);
    StoreSeen(1, 2);
    ExpectErrors({"no stage layout for 4 steps"});
    LavaMissionView& lava = Open();
    EXPECT_EQ(lava.Stage(), nullptr);
    EXPECT_EQ(Logs().CountContaining("no stage layout for 4 steps"), 1u);
    StepFor(engine::Seconds(3));
    EXPECT_EQ(TextAt("Panel/Header/Round"), "Round 1");
    EXPECT_EQ(TextAt("Panel/Header/Step"), "3 / 4");
    EXPECT_TRUE(recordingGeneral.reports.empty());
    EXPECT_EQ(Stored()->LastVisibleProgress, 3) << "the flow ran to its end";
    StepFor(engine::Seconds(2));
    Tap("Panel/CloseButton");
    EXPECT_EQ(popup->closes, 1);
}

TEST_F(LavaMissionTemplateTest, AStepPastTheLayoutsLastTileSkipsItsMoveButNotItsCount) {
    // One step to play, from 3 to 4, in a layout that will end at tile 3.
    ASSERT_NE(Load(LavaMission(json::array({Round(1, "I", 4, 5)}))), nullptr);
    StoreSeen(1, 3);
    ExpectErrors({"steps holds only 4 tiles", "has no tile 4 for the advance"});
    // A round of 5 steps has 6 tiles with the starting one. Hiding two leaves 4, with indices 0 to
    // 3, so step 4 has no tile to move to. This must happen before Initialize collects the tiles.
    LavaMissionView& lava = Open([](LavaMissionView& authored) {
        // A layout too short for the round: its last two tiles are not shown.
        for (const char* tile : {"Tile4", "Tile5"})
            authored.Transform()
                .FindByPath(std::string("Panel/Field/Stages/Stage5/") + tile)
                ->GameObject()
                .SetActive(false);
    });
    ASSERT_NE(lava.Stage(), nullptr);
    EXPECT_EQ(lava.Stage()->GetTiles().size(), 4u);
    EXPECT_EQ(Logs().CountContaining("Lava mission stage layout for 5 steps holds only 4 tiles"),
              1u);
    // Polls for the saved record, which is written at the end of the advance, so reaching 4 shows
    // that the missing tile did not stop the flow.
    ASSERT_TRUE(StepUntil([&] { return Stored() && Stored()->LastVisibleProgress == 4; },
                          engine::Seconds(5)))
        << "the flow ran to its end";
    EXPECT_EQ(Logs().CountContaining("Lava mission stage has no tile 4 for the advance"), 1u);
    EXPECT_EQ(PlayerPosition(), PlayerPlaceOn(3)) << "no move past the last tile";
    // Step 4 of 5 has the upper bound 100 - 80 = 20, and the 10 winners keep the count from going
    // lower.
    EXPECT_GE(lava.RemainingPlayersThisRound(), 10);
    EXPECT_LE(lava.RemainingPlayersThisRound(), 20) << "the count of step 4 of 5";
    StepFor(engine::Seconds(2));
    Tap("Panel/CloseButton");
    EXPECT_EQ(popup->closes, 1);
}

}  // namespace lava_mission_template_tests
