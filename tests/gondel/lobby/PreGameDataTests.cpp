// The pre-game data exchange against the fake game server on loopback: the
// request the controller sends, what it makes of the answer (momentum,
// boosters, view data) and what reaches the popup when the answer is bad or
// missing.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "PreGameFixture.h"
#include "gondel/lobby/pregame/PreGameBoosterModel.h"

namespace {

using Json = engine::Json;
using States = PreGameBoostersStates;

// Names the data endpoint for peer overrides and for counting requests at the HTTP level, below
// the fake server's own command handling.
const char* const kDataPath = "/game/pregamepopup/getPreGamePopupData";

// Builds one booster entry of an answer. Level 1 and no time left are defaults for cases where the
// status and type codes decide; the symbol stays the same for any id, as the callers check states
// and not symbols.
Json Booster(int id, const std::string& status, const std::string& type, int minLevel = 1,
             int64_t timeLeft = 0) {
    return {{"bId", id},       {"bLc", 1},      {"bMLl", minLevel}, {"bSl", "LK"},
            {"eTg", timeLeft}, {"bSt", status}, {"bTp", type}};
}

class PreGameDataTest : public PreGameFixture {
protected:
    // Opens no popup, so each test can set the answer, subscribe to events or change the level
    // before the first request.
    void SetUp() override {
        PreGameFixture::SetUp();
        RegisterTemplates();
        LogIn();
    }
};

}  // namespace

TEST_F(PreGameDataTest, ThePopupGetsTheTablesDataFromASignedRequest) {
    int momentumUpdates = 0;
    // Subscribed before the request, so the counts below cover the first answer.
    controller->MomentumModel()->OnDataUpdated.Add([&] { ++momentumUpdates; });
    int boosterUpdates = 0;
    controller->PreGameBoostersModel().OnBoosterDataUpdated.Add([&] { ++boosterUpdates; });
    const auto table = Table(57);
    // The arguments true and 2 differ from what the answer supplies, so each can be followed into
    // the popup: true reaches InitPopup, 2 becomes ChosenBetFromIMS.
    Await(controller->CreatePreGamePopup(table, true, 2));

    ASSERT_EQ(DataRequests().size(), 1u);
    EXPECT_EQ(DataRequests()[0].dump(), R"({"tId":57})");
    const auto sent = peer.Requests(kDataPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].Header("Digest"), "") << "signed (and the server checked the signature)";
    // The order matters: the popup is initialised first and gets its data afterwards.
    EXPECT_EQ(record.calls, (std::vector<std::string>{"PreGamePopupV2: InitPopup(true)",
                                                      "PreGamePopupV2: ShowPopupData"}));

    ASSERT_EQ(record.shown.size(), 1u);
    const PreGamePopupViewData& data = record.shown[0];
    EXPECT_EQ(data.LobbyTableModel, table);
    // The server's bet is 1 and the caller's is 2; different values make a swap of the two
    // visible.
    EXPECT_EQ(data.ChosenBetFromServer, 1);
    EXPECT_EQ(data.ChosenBetFromIMS, 2);
    EXPECT_TRUE(data.IsFirstPreGamePopupCreation);
    // The popup shares the controller's momentum model instead of getting a copy, so later updates
    // reach it as well.
    ASSERT_EQ(data.MomentumModel, controller->MomentumModel());
    EXPECT_EQ(data.MomentumModel->MomentumState(), MomentumState::I);
    EXPECT_EQ(data.MomentumModel->WinStreak(), 1);
    EXPECT_EQ(data.MomentumModel->WinsThreshold(), 5);
    EXPECT_EQ(data.MomentumModel->MinLevel(), 3);
    EXPECT_FALSE(data.MomentumModel->IsFirstTime());
    EXPECT_EQ(momentumUpdates, 1);
    EXPECT_EQ(boosterUpdates, 1);

    struct Expected {
        BoostersTypes type;
        int64_t count;
        const char* symbol;
        const char* location;
    };
    const Expected expected[] = {{BoostersTypes::King, 2, "LK", "RV10"},
                                 {BoostersTypes::Plus2, 0, "LD2", "RV11"},
                                 {BoostersTypes::ChangeColor, 1, "LC", "RV12"}};
    ASSERT_EQ(data.BoosterModels.size(), 3u);
    // The elements are pointers, so equality means that the popup and the controller hold the same
    // booster objects.
    EXPECT_EQ(data.BoosterModels, controller->PreGameBoostersModel().Boosters());
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const PreGameBoosterModel& booster = *data.BoosterModels[i];
        EXPECT_EQ(booster.BoosterType(), expected[i].type);
        EXPECT_EQ(booster.InventroyCount(), expected[i].count);
        EXPECT_EQ(booster.BoosterSymbol(), expected[i].symbol);
        EXPECT_EQ(booster.BannerLocation(), expected[i].location);
        EXPECT_EQ(booster.PreGameBoosterState(), States::Active);
        EXPECT_FALSE(booster.IsLockedSelected());
    }
    // Outside a match the creation is awaited unregistered.
    EXPECT_TRUE(Logged("task named:CreatePopup-Revive Flow View can't be added to queue"));
}

// One controller reads five answers in turn, so a state left over from the previous answer would
// show up in the next case.
TEST_F(PreGameDataTest, TheMomentumStateIsReadByItsLetterOnly) {
    struct Case {
        std::optional<const char*> state;
        MomentumState expected;
    };
    const Case cases[] = {{"A", MomentumState::A},
                          {"I", MomentumState::I},
                          {"x", MomentumState::N},
                          {"2", MomentumState::N},
                          {std::nullopt, MomentumState::N}};
    int updates = 0;
    controller->MomentumModel()->OnDataUpdated.Add([&] { ++updates; });
    int expectedUpdates = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state.value_or("absent"));
        AnswerData(Answer([&](Json& answer) {
            // Replaces the whole momentum object, which also drops the default answer's aMm;
            // without that, the absent case would still carry a state.
            answer["pmDa"] = Json{{"iFt", true}, {"wGs", 4}, {"tGs", 6}, {"mMl", 2}};
            if (c.state)
                answer["pmDa"]["aMm"] = *c.state;
        }));
        ASSERT_TRUE(Fetch().viewData.has_value());
        const MomentumModel& momentum = *controller->MomentumModel();
        EXPECT_EQ(momentum.MomentumState(), c.expected);
        EXPECT_EQ(momentum.WinStreak(), 4);
        EXPECT_EQ(momentum.WinsThreshold(), 6);
        EXPECT_EQ(momentum.MinLevel(), 2);
        EXPECT_TRUE(momentum.IsFirstTime());
        // The expected count grows by one per case, so an unrecognised state still has to raise
        // the update once.
        EXPECT_EQ(updates, ++expectedUpdates) << "raised once per answer";
    }
}

// Valid status and type codes decide by themselves. If either is empty or blank, the player's
// level is compared with the booster's minimum, and the time left then separates TimeLimited from
// Active.
TEST_F(PreGameDataTest, TheBoosterStateFollowsTheCodesOrElseTheLevel) {
    const char* const invalid =
        "Invalid booster status or type.Status is X, must be A or L.Type is R, must be R or "
        "T.Setting booster to locked state.";
    ExpectErrors({invalid});
    struct Case {
        const char* name;
        int32_t level;
        Json booster;
        States expected;
    };
    // Level 5 below 6 gives Locked. Level 6 meets a minimum of 6, so 0 time left gives Active and
    // 30 gives TimeLimited. A status of X is present but unknown, so it does not fall back to the
    // level: it logs the error and locks, though level 1 would meet the minimum of 1.
    const Case cases[] = {
        {"active, time-limited", 1, Booster(1, "A", "T"), States::TimeLimited},
        {"locked, regular", 1, Booster(1, "L", "R"), States::Locked},
        {"active, regular", 1, Booster(1, "A", "R"), States::Active},
        {"invalid status", 1, Booster(1, "X", "R"), States::Locked},
        {"no status, level 5 below 6", 5, Booster(1, "", "R", 6), States::Locked},
        {"blank type, level 6 of 6, no time", 6, Booster(1, "A", " ", 6, 0), States::Active},
        {"no status, level 6 of 6, time left", 6, Booster(1, "", "R", 6, 30), States::TimeLimited},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The level belongs to the player, not to the answer, so each case logs in again before
        // fetching.
        LogIn(nullptr, c.level);
        // The list is cut down to the one booster under test, so index 0 below is that booster.
        AnswerData(
            Answer([&](Json& answer) { answer["pGBDa"]["uPBr"] = Json::array({c.booster}); }));
        const PreGameController::PreGameData data = Fetch();
        ASSERT_TRUE(data.viewData.has_value());
        ASSERT_EQ(data.viewData->BoosterModels.size(), 1u);
        EXPECT_EQ(data.viewData->BoosterModels[0]->PreGameBoosterState(), c.expected);
    }
    // The log spans all seven cases, and just the X case may add this text.
    EXPECT_EQ(LinesWith(invalid).size(), 1u);
}

// A fault in the boosters is handled apart from the rest of the answer: it is logged and costs
// boosters, while the popup still gets ShowPopupData and not OnBadData.
TEST_F(PreGameDataTest, AFaultInTheBoostersKeepsThoseReadBeforeItAndTheDataIsShown) {
    ExpectErrors({"Error parsing pregame boosters data "});
    struct Case {
        const char* name;
        std::function<void(Json&)> edit;
        size_t boosters;
        const char* line;  // the error, or null
    };
    // The default answer has three boosters. A number at index 1 stops the reading, so 1 remains;
    // a null there is skipped without an error and the third is still read, so 2 remain. A missing
    // pGBDa is an error, but a missing uPBr inside it counts as an empty list.
    const Case cases[] = {
        {"no boosters part", [](Json& a) { a.erase("pGBDa"); }, 0,
         "Error parsing pregame boosters data no \"pGBDa\" object"},
        {"a number in second place", [](Json& a) { a["pGBDa"]["uPBr"][1] = 7; }, 1,
         "Error parsing pregame boosters data booster 1 is not an object"},
        {"a null in second place", [](Json& a) { a["pGBDa"]["uPBr"][1] = nullptr; }, 2, nullptr},
        {"no booster list", [](Json& a) { a["pGBDa"].erase("uPBr"); }, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The shown data of the previous case must go, or the check for exactly one entry would
        // fail from the second case on.
        record = {};
        // The log accumulates over the cases, so the new lines are found by subtracting this
        // count.
        const size_t errors = LinesWith("Error parsing pregame boosters data").size();
        AnswerData(Answer(c.edit));
        Create(57);
        ASSERT_EQ(record.shown.size(), 1u) << "the popup still shows its data";
        EXPECT_EQ(record.shown[0].BoosterModels.size(), c.boosters);
        // The controller's list must shrink with the popup's: boosters of an earlier answer may
        // not linger behind a shorter one.
        EXPECT_EQ(controller->PreGameBoostersModel().Boosters().size(), c.boosters);
        const size_t more = LinesWith("Error parsing pregame boosters data").size() - errors;
        EXPECT_EQ(more, c.line != nullptr ? 1u : 0u);
        if (c.line != nullptr) {
            EXPECT_TRUE(Logged(c.line));
        }
        ClearScreen();
    }
}

// Covers answers that arrive but cannot be used and requests that get no proper answer. Both must
// reach the open popup as OnBadData, while the models keep the values of the last good answer.
TEST_F(PreGameDataTest, ABadOrMissingAnswerReachesThePopupAndChangesNothing) {
    ExpectErrors({"PreGameController - bad getPreGamePopupData answer",
                  "Exception was raised during request", "getPreGamePopupData"});
    struct Case {
        const char* name;
        std::function<void()> serve;
        const char* call;
    };
    // The flag tells the two kinds apart: false where the server answered with a refusal or with a
    // part missing or malformed, true where the exchange itself failed, by HTTP 500 or a dropped
    // connection.
    const Case cases[] = {
        {"no momentum", [&] { AnswerData(Answer([](Json& a) { a.erase("pmDa"); })); },
         "OnBadData(false)"},
        {"momentum not an object", [&] { AnswerData(Answer([](Json& a) { a["pmDa"] = "I"; })); },
         "OnBadData(false)"},
        {"no booster-bar balance", [&] { AnswerData(Answer([](Json& a) { a.erase("iGBBs"); })); },
         "OnBadData(false)"},
        {"refused", [&] { AnswerData(FakeGameServer::Failure(4, "no table")); },
         "OnBadData(false)"},
        {"HTTP 500",
         [&] { peer.On("POST", kDataPath, [](auto&) { return TestHttpPeer::Bytes(500, ""); }); },
         "OnBadData(true)"},
        {"connection dropped",
         [&] {
             peer.On("POST", kDataPath, [](auto&) { return TestHttpPeer::CloseWithoutAnswer(); });
         },
         "OnBadData(true)"},
    };
    Create(57);  // a first answer that the bad ones must leave alone
    ClearScreen();
    int momentumUpdates = 0;
    // Subscribed after the good answer, so that one is not counted and the expected total is 0.
    controller->MomentumModel()->OnDataUpdated.Add([&] { ++momentumUpdates; });
    // Copies the list of pointers; a reference would follow the controller's list and the
    // comparison at the end would prove nothing.
    const auto boosters = controller->PreGameBoostersModel().Boosters();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        record = {};
        c.serve();
        Create(57);
        // The popup is created before the answer is known, so InitPopup comes first even when the
        // data turns out bad.
        EXPECT_EQ(record.calls,
                  (std::vector<std::string>{"PreGamePopupV2: InitPopup(false)",
                                            std::string("PreGamePopupV2: ") + c.call}));
        EXPECT_TRUE(record.shown.empty());
        ClearScreen();
    }
    // The answer without iGBBs still carries good momentum and boosters, so 0 updates means that
    // the required parts are checked before any model is changed.
    EXPECT_EQ(momentumUpdates, 0);
    EXPECT_EQ(controller->PreGameBoostersModel().Boosters(), boosters);
    EXPECT_TRUE(Logged("PreGameController - bad getPreGamePopupData answer: no \"pmDa\" object"));
    EXPECT_TRUE(Logged("PreGameController - bad getPreGamePopupData answer: no \"iGBBs\" number"));
}

// A null table ends both calls early: no popup, no request, one error line each. It must not use
// up the first-creation mark either, which the good call at the end still reports.
TEST_F(PreGameDataTest, WithoutATableNothingIsMadeOrSent) {
    ExpectErrors({"called without a table"});
    Await(controller->CreatePreGamePopup(nullptr, false, -1));
    Await(controller->UpdatePreGamePopup(nullptr, -1));
    // Gives a popup or request started by mistake a few frames to appear before the counts are
    // read.
    StepFrames(3);
    EXPECT_TRUE(Logged("PreGameController - CreatePreGamePopup called without a table"));
    EXPECT_TRUE(Logged("PreGameController - UpdatePreGamePopup called without a table"));
    EXPECT_EQ(popups->ShownPopups(), 0);
    EXPECT_TRUE(record.calls.empty());
    EXPECT_TRUE(peer.Requests(kDataPath).empty());

    // The first popup of the run is still to come.
    Create(57);
    ASSERT_EQ(record.shown.size(), 1u);
    EXPECT_TRUE(record.shown[0].IsFirstPreGamePopupCreation);
}

// An update opens no popup of its own, so with none open a refusal has no view to go to and must
// end in the log. The request is still sent, once.
TEST_F(PreGameDataTest, AFailureWithoutAPopupIsLogged) {
    ExpectErrors({"UpdatePreGamePopup has Failed - _preGamePopupView is null"});
    AnswerData(FakeGameServer::Failure(4, "no table"));
    Await(controller->UpdatePreGamePopup(Table(57), -1));
    EXPECT_TRUE(Logged("UpdatePreGamePopup has Failed - _preGamePopupView is null"));
    EXPECT_EQ(DataRequests().size(), 1u);
}

// Destroying the controller must end its waiting flow without a fault, or code awaiting that flow
// would hang or throw.
TEST_F(PreGameDataTest, AControllerGoneWhileItsRequestIsInFlightEndsTheFlowQuietly) {
    // Holds the answer back so that the request is still open when the controller is destroyed.
    server.DelayAnswers(PreGameController::GET_PREGAME_DATA, 5000, "game/pregamepopup");
    auto flow = controller->CreatePreGamePopup(Table(57), false, -1);
    // Waits until the server has the request; destroying the controller earlier would test a flow
    // that had not sent anything yet.
    ASSERT_TRUE(PumpUntil([&] { return !DataRequests().empty(); }, engine::Seconds(20)));
    controller.reset();
    // Checked straight after the reset with no frames stepped, so the destruction itself has to
    // complete the flow, not a later answer or timeout.
    EXPECT_TRUE(flow.Completed());
    EXPECT_FALSE(flow.IsFaulted());
    // The popup outlives the controller and is still told that no data will come; the flag is
    // false, as for a refusal and unlike a failed connection.
    EXPECT_EQ(record.calls, (std::vector<std::string>{"PreGamePopupV2: InitPopup(false)",
                                                      "PreGamePopupV2: OnBadData(false)"}));
}
