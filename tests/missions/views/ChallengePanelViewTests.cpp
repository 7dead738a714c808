// The lobby's challenge panel on the engine's UI tree, headless: the
// authored test panel over the real mission controller and missions model,
// fed by the fake game server's missions commands on loopback (claims
// included), the last seen records in the key-value store, fills and
// countdowns on the manual clock, and the texts from the localisation
// controller over the shipped language files.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/data/Types.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "goods/views/QuarloGoodsViewManager.h"
#include "goods/views/RegisterGoodsViewTypes.h"
#include "missions/model/MissionMetaParams.h"
#include "missions/views/ChallengeAwardedPanelView.h"
#include "missions/views/ChallengeErrorPanelView.h"
#include "missions/views/ChallengeInProgressPanelView.h"
#include "missions/views/ChallengeProgressBar.h"
#include "missions/views/ChallengeReadyToCollectPanelView.h"
#include "missions/views/ChallengesMainPanelView.h"
#include "missions/views/RegisterMissionsViewTypes.h"
#include "platform/localisation/QuarloLocalizationControllerCsv.h"

#include "support/RecordingPopupAdapter.h"

#include "../MissionControllerFixture.h"

namespace challenge_panel_tests {

using json = engine::Json;
using MissionJson::Challenge;
using MissionJson::Mission;

// Mission types as the numbers the server's JSON carries. MakePanel casts them to MissionTypes, so
// they have to match that enum's values.
constexpr int32_t ADHOC = 5;
constexpr int32_t GENIE = 11;

json ChallengeAt(int32_t order, const std::string& status, int32_t progress,
                 std::vector<int32_t> targets, int32_t kind = 1) {
    json challenge = Challenge(order, kind, status, std::move(targets));
    challenge["uCPs"] = progress;
    return challenge;
}

// The active argument is the order of the current challenge, counted from 1, not an index into the
// array. The time left is in seconds from the moment of the fetch, so a countdown has already lost
// a little when a test first reads it.
json MissionAt(const std::string& id, int32_t type, json challenges, int32_t active,
               int64_t secondsLeft = 3600) {
    json mission = Mission(id, type, std::move(challenges));
    mission["cCId"] = active;
    mission["eDIl"] = secondsLeft;
    return mission;
}

// A test first calls Load to put the missions into the model, then Seen if the player is to have
// an older state in mind, and MakePanel last, since the panel picks its challenge and starts its
// fill as soon as it is started. After that only the Step calls move the manual clock, while
// PumpUntil waits in real time for loopback answers.
class ChallengePanelViewTest : public MissionControllerFixture {
protected:
    // The base set-up comes first, as the controller and the catalogue used below belong to it.
    // View types and the asset catalogue have to be in place before MakePanel instantiates the
    // authored template.
    void SetUp() override {
        MissionControllerFixture::SetUp();
        RegisterGoodsViewTypes(engine::Types::Global());
        RegisterMissionsViewTypes(engine::Types::Global());
        engine::Paths::SetReadOnlyAssets(std::filesystem::path(GONDEL_SOURCE_DIR) / "assets");
        engine::Assets::ReadCatalog();
        QuarloGoodsViewManager::Initialize(nullptr, &catalogue);
        // Both hosts lie under a reserved top-level domain that never resolves, so no text can
        // come from the network.
        QuarloLocalizationControllerCsv::Initialize("https://cdn.invalid", "https://rest.invalid",
                                                    false);
        // Set explicitly because the tests compare English wording, and one of them switches to
        // Hebrew.
        QuarloLocalizationController::Instance()->ChangeLanguage("English");
        controller = &Make();
    }

    // Waits for the fetch to end, so the model already holds the list when this returns. The fake
    // server goes on giving the same list to later fetches until a test sets another.
    void Load(json missionList) {
        missions.SetMissions(std::move(missionList));
        Await(controller->GetData(std::nullopt));
    }
    // The player last saw the type's mission at this order and progress.
    void Seen(int32_t type, int32_t order, int32_t progress) {
        // The values are written straight into the object the controller hands out, with no save
        // call. This works because later lookups, the panel's included, see the same record. Call
        // it before MakePanel, which starts its fill from these values.
        auto record = controller->GetLastViewedChallenge(type, "");
        record->LastVisibleOrder = order;
        record->LastVisibleProgress = progress;
    }
    // The authored panel of the type, started; it records its events.
    ChallengesMainPanelView* MakePanel(int32_t type = ADHOC) {
        // A failed instantiation is reported with EXPECT because ASSERT can only be used in
        // functions returning void. The null goes back to the caller, whose own ASSERT_NE ends the
        // test.
        engine::GameObject* made = engine::Instantiate("Missions/TestChallengePanel", nullptr);
        EXPECT_NE(made, nullptr);
        if (made == nullptr)
            return nullptr;
        auto* panel = made->GetComponent<ChallengesMainPanelView>();
        // The type and the two listeners are set before the first Step, which starts the panel.
        // Set later, the panel would start with the template's type, and an event fired on
        // starting would go unrecorded.
        panel->_missionType = static_cast<MissionTypes>(type);
        panel->OnEnablePanel.Add([this](engine::Rect) { events.push_back("enable"); });
        panel->OnDisablePanel.Add([this](engine::Rect) { events.push_back("disable"); });
        Step();
        return panel;
    }
    // Asks for the whole hierarchy, so a state panel that is switched on under a hidden parent
    // does not count as shown. An unset reference counts as not shown.
    static bool Shown(const engine::Component* panel) {
        return panel != nullptr && panel->GameObject().ActiveInHierarchy();
    }
    // Which state panel shows: "none" when the panel itself is hidden.
    static std::string Showing(const ChallengesMainPanelView& panel) {
        // Only the panel's own switch is read here.
        if (!panel.GameObject().ActiveSelf())
            return "none";
        // Every visible state panel is collected rather than the first one found. If two were on
        // at once the result would be "in progress+ready", which equals none of the expected
        // names, so the tests also prove that the states exclude each other. A panel that is on
        // with no state gives "empty".
        std::vector<std::string> shown;
        if (Shown(panel.challengeInProgressPanel.Get()))
            shown.push_back("in progress");
        if (Shown(panel.challengeReadyToCollectPanel.Get()))
            shown.push_back("ready");
        if (Shown(panel.challengeAwardedPanel.Get()))
            shown.push_back("awarded");
        if (Shown(panel.challengeErrorPanelView.Get()))
            shown.push_back("error");
        std::string joined;
        for (const auto& name : shown)
            joined += (joined.empty() ? "" : "+") + name;
        return joined.empty() ? "empty" : joined;
    }
    static ChallengeProgressBar& Bar(const ChallengesMainPanelView& panel) {
        // Both references are followed unchecked, so the panel must have its in-progress part and
        // bar wired, as the authored template does.
        return *panel.challengeInProgressPanel->challengeProgressBar;
    }
    static float Slider(const ChallengesMainPanelView& panel) {
        return Bar(panel).progressBar->Value();
    }

    QuarloMissionController* controller = nullptr;
    RecordingPopupAdapter popups;
    std::vector<std::string> events;
};

// The server says 5 of 5 while the player last saw 3 of 5. The panel must not jump to ready: it
// shows the old value, runs the bar up to the new one, and only then changes state and brings the
// last seen record up to date.
TEST_F(ChallengePanelViewTest, AChallengeCompletedInAMatchFillsFromTheLastSeenValueThenIsReady) {
    Load(json::array({MissionAt(
        "51", ADHOC, json::array({ChallengeAt(1, "C", 5, {5}), ChallengeAt(2, "L", 0, {4})}), 1)}));
    // Makes the bar start at 3 / 5 = 0.6 instead of at the server's 5 / 5.
    Seen(ADHOC, 1, 3);
    ChallengesMainPanelView* panel = MakePanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Showing(*panel), "in progress") << "first seen where the player left it";
    // The first frame may already have moved the fill a little. The tolerance of 0.02 of the bar
    // equals 0.1 s at 5 s for the whole bar.
    EXPECT_NEAR(Slider(*panel), 0.6f, 0.02f);
    EXPECT_TRUE(events.empty()) << "made visible: no change to report";

    // 2 of 5 at 5 s for the whole bar: 2 s.
    StepFor(engine::Seconds(1.9));
    EXPECT_EQ(Showing(*panel), "in progress");
    EXPECT_LT(Slider(*panel), 1.0f);
    // Together with the 1.9 s above this makes 2.1 s, just past the 2 s the fill takes. The two
    // checks hold the end of the fill within a window of 0.2 s.
    StepFor(engine::Seconds(0.2));
    EXPECT_EQ(Showing(*panel), "ready");
    EXPECT_EQ(Bar(*panel).progressionText->GetText(), "5/5");
    EXPECT_TRUE(events.empty()) << "visible all along";
    // The record now equals the server's state, which is why no update is pending any more. Left
    // at 3, the same fill would run again for the next panel.
    const auto seen = controller->GetLastViewedChallenge(ADHOC, "");
    EXPECT_EQ(seen->LastVisibleOrder, 1);
    EXPECT_EQ(seen->LastVisibleProgress, 5);
    EXPECT_FALSE(controller->IsPendingUpdate(ADHOC));
}

// Challenge 1 was last seen at 3 of 5 and has been awarded since. Its missing 2 steps are not
// played: the walk goes on to challenge 2, which the player has never seen, so its bar starts at 0
// and not at the server's 2 of 4.
TEST_F(ChallengePanelViewTest, TheWalkPassesAwardedChallengesAndFillsTheNextOneFromZero) {
    Load(json::array({MissionAt(
        "52", ADHOC, json::array({ChallengeAt(1, "A", 5, {5}), ChallengeAt(2, "I", 2, {4})}), 2)}));
    Seen(ADHOC, 1, 3);
    ChallengesMainPanelView* panel = MakePanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Showing(*panel), "in progress");
    EXPECT_NEAR(Slider(*panel), 0.0f, 0.01f) << "the next challenge fills from 0";
    EXPECT_EQ(panel->curChallengeModel->Order(), 2);
    StepFor(engine::Seconds(2.6));  // 2 of 4: 2.5 s
    // The fill to 2 / 4 takes half of 5 s and has ended by now, so the value must be exact and the
    // tolerance is far tighter than while it moves.
    EXPECT_NEAR(Slider(*panel), 0.5f, 1e-5);
    EXPECT_EQ(Bar(*panel).progressionText->GetText(), "2/4");
    EXPECT_EQ(Showing(*panel), "in progress") << "not complete: no refresh to ready";
    // The record has moved on to the challenge now shown, so the next panel starts its walk there.
    EXPECT_EQ(controller->GetLastViewedChallenge(ADHOC, "")->LastVisibleOrder, 2);
}

// With both challenges awarded the walk finds nothing left to fill, although the last seen
// progress is 3 of 4, and the panel goes to the awarded state at once. The test then follows the
// countdown, first left to right and then right to left on the same panel.
TEST_F(ChallengePanelViewTest, TheLastChallengeAwardedShowsTheAwardedCountdownInEitherDirection) {
    // A second more than 1 d 2 h 3 min 4 s, as the fetch and the first
    // frame take part of it.
    const int64_t left = 24 * 3600 + 2 * 3600 + 3 * 60 + 4 + 1;
    // The time left is 93785 s, or 26 h 3 min 5 s. The clock is expected to read 02:03:04, so the
    // full day does not appear in its hours.
    Load(json::array({MissionAt(
        "53", ADHOC, json::array({ChallengeAt(1, "A", 5, {5}), ChallengeAt(2, "A", 4, {4})}), 2,
        left)}));
    Seen(ADHOC, 2, 3);
    ChallengesMainPanelView* panel = MakePanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(Showing(*panel), "awarded");
    ChallengeAwardedPanelView& awarded = *panel->challengeAwardedPanel;
    // One more frame before the texts are read, which still stays within the spare second.
    Step();
    EXPECT_EQ(awarded.challengeText->GetText(), "Challenge complete!");
    EXPECT_EQ(awarded.challengeTimer->GetText(), "Next challenge in 02:03:04");
    StepFor(engine::Seconds(1));
    // One second on the manual clock takes exactly one off the countdown.
    EXPECT_EQ(awarded.challengeTimer->GetText(), "Next challenge in 02:03:03");

    QuarloLocalizationController& localization = *QuarloLocalizationController::Instance();
    // The language changes while the panel is on show, and nothing is created again: the following
    // Step must be enough for both texts to change.
    localization.ChangeLanguage("Hebrew");
    ASSERT_TRUE(localization.IsRTL());
    Step();
    // Compared with the controller's own translation, so a rewording in the language files does
    // not break the test.
    EXPECT_EQ(awarded.challengeText->GetText(),
              localization.GetTranslation(ChallengeAwardedPanelView::AWARDED_CHALLENGE_TEXT));
    const std::string next =
        localization.GetTranslation(ChallengeAwardedPanelView::NEXT_CHALLENGES_WITH_TIMER_TEXT);
    // With an empty translation the comparison below would prove nothing about the order of clock
    // and text.
    ASSERT_FALSE(next.empty());
    EXPECT_EQ(awarded.challengeTimer->GetText(), "02:03:03 " + next)
        << "the clock before the text right to left";
}

// Two completed challenges stand before an active one. For this mission type the ready panel sends
// the claim by itself, so the popup adapter and the server's answer both have to be set before
// MakePanel.
TEST_F(ChallengePanelViewTest, AGenieMissionClaimsEveryCompletedChallengeWithoutATap) {
    // The goods go to the host game, which this test leaves out.
    ExpectErrors({"but GoodsGameAdapter is null"});
    Load(json::array(
        {MissionAt("54", GENIE,
                   json::array({ChallengeAt(1, "C", 3, {3}), ChallengeAt(2, "C", 2, {2}),
                                ChallengeAt(3, "I", 0, {4})}),
                   1)}));
    controller->PopupGameAdapter = &popups;
    // One entry for each completed challenge, here orders 1 and 2, each with its own goods list.
    missions.SetClaimAll(json::array({json{{"rGs", json::array({MissionJson::Coins(1)})}},
                                      json{{"rGs", json::array({MissionJson::Coins(2)})}}}));
    ChallengesMainPanelView* panel = MakePanel(GENIE);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsAutomaticClaimMission());
    ASSERT_EQ(Showing(*panel), "ready");
    // No tap is needed, so the button is switched off although its panel is on show.
    EXPECT_FALSE(panel->challengeReadyToCollectPanel->claimButton->GameObject().ActiveSelf());
    // The request travels over real sockets, so this waits in real time, up to 5 s, rather than on
    // the manual clock.
    ASSERT_TRUE(PumpUntil([&] { return !missions.Received(FakeMissionsServer::CLAIM_ALL).empty(); },
                          std::chrono::seconds(5)));
    // The answer is applied when it arrives, which a loaded machine delays.
    PumpUntil(
        [&] {
            // The mission is looked up again on each poll and checked for null instead of being
            // held. The result of this wait is not asserted: if it runs out, the status checks
            // below report which challenge is wrong.
            const auto genie = Model().GetMissionByType(GENIE);
            return genie != nullptr &&
                   genie->GetChallengeByOrder(2)->Status() == ChallengeStatus::Awarded;
        },
        std::chrono::seconds(5));
    Settle();
    // Counted after Settle, so that a further request has had its chance to arrive. Neither a
    // single claim per challenge nor a second claim of them all may show up.
    EXPECT_TRUE(missions.Received(FakeMissionsServer::CLAIM).empty()) << "one claim of them all";
    EXPECT_EQ(missions.Received(FakeMissionsServer::CLAIM_ALL).size(), 1u);
    const auto mission = Model().GetMissionByType(GENIE);
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(mission->GetChallengeByOrder(1)->Status(), ChallengeStatus::Awarded);
    EXPECT_EQ(mission->GetChallengeByOrder(2)->Status(), ChallengeStatus::Awarded);
    // Still at 0 of 4, so claiming them all must leave it alone.
    EXPECT_EQ(mission->GetChallengeByOrder(3)->Status(), ChallengeStatus::Active);
}

// Both cases carry the second target number 3, yet it appears only with target 7. With target 1
// there is a single space before "attempts", which shows that another text was chosen: a {1}
// filled with nothing would leave two spaces.
TEST_F(ChallengePanelViewTest, TheChallengeTextIsSingularForOneAndFilledWithTheTargetOtherwise) {
    struct Case {
        int32_t target;
        std::string text;
    };
    // WinXTimesInYAttempts: its second target number fills {1}.
    for (const Case& c :
         {Case{1, "Win 1 times in attempts"}, Case{7, "Win 7 times in 3 attempts"}}) {
        SCOPED_TRACE(c.target);
        Load(json::array({MissionAt(
            "55", ADHOC, json::array({ChallengeAt(1, "I", 0, {c.target, 3}, 110)}), 1)}));
        ChallengesMainPanelView* panel = MakePanel();
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(Showing(*panel), "in progress");
        Step();
        EXPECT_EQ(panel->challengeInProgressPanel->challengeText->GetText(), c.text);
        // The panel goes before the next round loads its mission, so two panels never follow the
        // same mission at once.
        engine::Destroy(&panel->GameObject());
        Step();
    }
}

// The helper is static, so no panel is needed. An unclosed brace and an index without an argument
// both give back the input unchanged, with no part of it filled.
TEST_F(ChallengePanelViewTest, AMalformedTextIsShownAsItIsWithAWarning) {
    EXPECT_EQ(ChallengePanelView::FillPlaceholders("Win {0} of {1}", "3", "7"), "Win 3 of 7");
    EXPECT_EQ(ChallengePanelView::FillPlaceholders("Win {0 games", "3"), "Win {0 games");
    // Read before the {2} call, so the warning cannot have come from that one.
    EXPECT_TRUE(Logs().Contains("Challenge text is not a valid format"));
    EXPECT_EQ(ChallengePanelView::FillPlaceholders("Win {2}", "3"), "Win {2}");
}

// Each opening starts a wait of 3 s that closes the box. A second click has to cancel that wait as
// well as close the box, or the old wait would run on into a later opening.
TEST_F(ChallengePanelViewTest, APrizeClickOpensTheBoxForThreeSecondsAndASecondClickClosesIt) {
    Load(json::array({MissionAt("56", ADHOC, json::array({ChallengeAt(1, "I", 1, {4})}), 1)}));
    ChallengesMainPanelView* panel = MakePanel();
    ASSERT_NE(panel, nullptr);
    ChallengeInProgressPanelView& progress = *panel->challengeInProgressPanel;
    engine::GameObject& box = *progress.prizesBox;
    EXPECT_FALSE(box.ActiveSelf()) << "hidden when created";

    ASSERT_TRUE(progress.prizesButton->Click());
    EXPECT_TRUE(box.ActiveSelf());
    StepFor(engine::Seconds(1));
    ASSERT_TRUE(progress.prizesButton->Click());
    EXPECT_FALSE(box.ActiveSelf()) << "the second click closes it";
    Step();
    // The cancelled wait ends and logs on the frame after the click, hence the Step before this
    // check.
    EXPECT_TRUE(Logs().Contains("Operation cancelled"));
    // Runs past the moment at which the first click's 3 s would have ended, to show that the box
    // stays closed.
    StepFor(engine::Seconds(3));
    EXPECT_FALSE(box.ActiveSelf());

    // A new opening gets the full 3 s: still open at 2.9 s and closed at 3.1 s.
    ASSERT_TRUE(progress.prizesButton->Click());
    StepFor(engine::Seconds(2.9));
    EXPECT_TRUE(box.ActiveSelf());
    StepFor(engine::Seconds(0.2));
    EXPECT_FALSE(box.ActiveSelf()) << "closed by itself after 3 s";
}

// The stored record is read as raw text before the mission ends and compared with the text
// afterwards, so any write in between would show, even one made through another path.
TEST_F(ChallengePanelViewTest, AMissionGoneAwardedHidesThePanelAndLeavesTheStoredStateAsItWas) {
    Load(json::array({MissionAt("57", ADHOC, json::array({ChallengeAt(1, "I", 1, {4})}), 1)}));
    ChallengesMainPanelView* panel = MakePanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(Showing(*panel), "in progress");
    EXPECT_TRUE(events.empty());
    // The key is made from the mission's id and type, so the record of mission 57 stays apart from
    // that of mission 58 used at the end.
    const std::string key = controller->MetaKey("57", ADHOC);
    const std::string stored = engine::Prefs::Store().GetString(key);
    ASSERT_FALSE(stored.empty());

    json awarded = MissionAt("57", ADHOC, json::array({ChallengeAt(1, "A", 4, {4})}), 1);
    // The mission's own status, apart from its challenges' statuses. This is what makes the
    // mission as a whole count as awarded.
    awarded["mSs"] = "A";
    Load(json::array({awarded}));
    Step();
    EXPECT_EQ(Showing(*panel), "none");
    EXPECT_EQ(panel->curChallengeModel, nullptr);
    EXPECT_EQ(events, std::vector<std::string>{"disable"});
    EXPECT_EQ(engine::Prefs::Store().GetString(key), stored) << "no stale challenge saved";

    // Further refreshes keep it hidden without repeating the event; a failed
    // fetch too.
    Model().FireMissionModelUpdatedEvent();
    // Puts the controller into the state of a failed fetch directly, without a request. The flag
    // has to be cleared below before a new mission can show the panel again.
    controller->CurrentMissionDefective();
    Step();
    EXPECT_EQ(Showing(*panel), "none");
    EXPECT_EQ(events, std::vector<std::string>{"disable"});

    // A new mission shows it again.
    controller->CurMissionNotValid = false;
    Load(json::array({MissionAt("58", ADHOC, json::array({ChallengeAt(1, "I", 0, {4})}), 1)}));
    Step();
    EXPECT_EQ(Showing(*panel), "in progress");
    EXPECT_EQ(events, (std::vector<std::string>{"disable", "enable"}));
}

// A target of 0 would make the bar's ratio a division by zero, and an empty list has no first
// target to read. Both must end in an empty bar and a logged error.
TEST_F(ChallengePanelViewTest, AChallengeWithoutATargetShowsAnEmptyBarAndAnError) {
    ExpectErrors({"has no target"});
    // The types are written out because the first entry is a list holding one 0 and the second is
    // an empty list. Their sizes, 1 and 0, tell the rounds apart in the trace.
    for (const std::vector<int32_t>& targets : {std::vector<int32_t>{0}, std::vector<int32_t>{}}) {
        SCOPED_TRACE(targets.size());
        Load(json::array(
            {MissionAt("59", ADHOC, json::array({ChallengeAt(1, "I", 0, targets)}), 1)}));
        ChallengesMainPanelView* panel = MakePanel();
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(Showing(*panel), "in progress");
        // Long enough for a fill to have moved the bar, had one started.
        StepFor(engine::Seconds(1));
        EXPECT_EQ(Slider(*panel), 0.0f);
        EXPECT_EQ(Bar(*panel).progressionText->GetText(), "0 / 0");
        engine::Destroy(&panel->GameObject());
        Step();
    }
    EXPECT_TRUE(Logs().Contains("Challenge 1 has no target"));
}

// The test plays the owner's part: it switches the error panel on and then calls Init with the
// mission type.
TEST_F(ChallengePanelViewTest, TheErrorPanelShowsTheErrorTextAndTryAgainFetchesTheMissions) {
    Load(json::array({MissionAt("60", ADHOC, json::array({ChallengeAt(1, "I", 1, {4})}), 1)}));
    ChallengesMainPanelView* panel = MakePanel();
    ASSERT_NE(panel, nullptr);
    // The error and loading texts come from the missions content container, so it has to be loaded
    // before Init and before the comparisons below.
    ASSERT_TRUE(Await(controller->GetContentContainers()));
    // The main panel never shows it: its owner does.
    ChallengeErrorPanelView& error = *panel->challengeErrorPanelView;
    error.GameObject().SetActive(true);
    error.Init(ADHOC);
    engine::Button& tryAgain = *error.tryAgainButton;
    EXPECT_EQ(error.challengeText->GetText(), controller->MissionsContentContainer->ErrorText());
    EXPECT_TRUE(tryAgain.Interactable());

    // Taken just before the click, so the fetch made by Load does not count as the retry.
    const size_t before = Fetches();
    ASSERT_TRUE(tryAgain.Click());
    // The button goes off with the click, so a second tap cannot ask for another fetch while the
    // loading text is shown.
    EXPECT_FALSE(tryAgain.Interactable());
    EXPECT_EQ(error.challengeText->GetText(), controller->MissionsContentContainer->LoadingText());
    StepSeconds(30);
    EXPECT_TRUE(PumpUntilFetches(before + 1)) << "the missions are asked for again";
}

// The bar alone, on a slider and a text of its own.
class ChallengeProgressBarTest : public ChallengePanelViewTest {
protected:
    // Nothing comes from a template here, so the references are wired by hand, and this must
    // happen before a test calls the bar. The slider and the bar share one object and the text is
    // its child. The pointers are borrowed: the objects belong to the UI tree.
    void SetUp() override {
        ChallengePanelViewTest::SetUp();
        engine::GameObject* root = engine::GameObject::Create("Bar");
        slider = &root->AddComponent<engine::Slider>();
        text =
            &engine::GameObject::Create("Text", &root->Transform())->AddComponent<engine::Text>();
        bar = &root->AddComponent<ChallengeProgressBar>();
        bar->progressBar = engine::Ref<engine::Slider>(slider);
        bar->progressionText = engine::Ref<engine::Text>(text);
    }
    engine::Slider* slider = nullptr;
    engine::Text* text = nullptr;
    ChallengeProgressBar* bar = nullptr;
};

// Only the slider is clamped, while the text keeps the values as given: 12 of 10 puts the slider
// at 1 and still reads "12 / 10". An end of 0 gives 0 instead of a division.
TEST_F(ChallengeProgressBarTest, SetProgressBarClampsTheRatioAndShowsBothValues) {
    struct Case {
        float current, end, slider;
        const char* text;
    };
    for (const Case& c :
         {Case{12, 10, 1, "12 / 10"}, Case{-3, 10, 0, "-3 / 10"}, Case{3, 10, 0.3f, "3 / 10"},
          Case{2.5f, 5, 0.5f, "2.5 / 5"}, Case{4, 0, 0, "4 / 0"}}) {
        SCOPED_TRACE(c.text);
        bar->SetProgressBar(c.current, c.end);
        EXPECT_FLOAT_EQ(slider->Value(), c.slider);
        EXPECT_EQ(text->GetText(), c.text);
    }
    // From 3 to 5 of 5 is two fifths of the bar, and at 5 s for the whole bar that makes 2 s.
    EXPECT_FLOAT_EQ(bar->CalculateDurationTime(5, 5, 3), 2.0f);
}

// The arguments are the end value, the value to reach and the value to start from. The callbacks
// hold the two counters by reference, so a fill has to be over before the test returns.
TEST_F(ChallengeProgressBarTest, AFillBetweenEqualValuesEndsAtOnceAndAFullFillCountsWholeSteps) {
    int completed = 0;
    int increments = 0;
    auto still = bar->FillProgressBar(
        10, 4, 4, [&] { ++completed; }, [&] { ++increments; });
    // Checked without a Step in between: with nothing to fill, the completion callback runs inside
    // the call itself, no increment is reported, and slider and text are still set, to 4 / 10.
    EXPECT_TRUE(still.Completed());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(increments, 0);
    EXPECT_FLOAT_EQ(slider->Value(), 0.4f);
    EXPECT_EQ(text->GetText(), "4/10");

    completed = 0;
    auto fill = bar->FillProgressBar(
        10, 10, 0, [&] { ++completed; }, [&] { ++increments; });
    StepFor(engine::Seconds(4.9));
    EXPECT_FALSE(fill.Completed()) << "5 s for the whole bar";
    EXPECT_EQ(completed, 0);
    StepFor(engine::Seconds(0.2));
    EXPECT_TRUE(fill.Completed());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(bar->lastShownProgress, 10);
    EXPECT_EQ(text->GetText(), "10/10");
    // Increments are counted per whole value reached, at most the 10 from 1 to 10. A frame that
    // passes several values may report fewer, so only the bounds are fixed.
    EXPECT_GE(increments, 1);
    EXPECT_LE(increments, 10);
}

}  // namespace challenge_panel_tests
