// The lobby's daily missions tab on the engine's UI tree, headless: the
// authored four-slot tab over the real mission controller and missions
// model, fed by the fake game server's missions commands on loopback
// (claims included), the last seen records in the key-value store,
// countdowns on the manual clock and sounds on the recording sounds
// adapter. The tests drive the tab as the lobby's missions tab does:
// UpdateView on every missions update, OnTabEntered and OnTabExit.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/data/Types.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "goods/views/QuarloGoodsViewManager.h"
#include "goods/views/RegisterGoodsViewTypes.h"
#include "missions/content/MissionsContentContainer.h"
#include "missions/model/MissionMetaParams.h"
#include "missions/views/DailyChallengeActiveView.h"
#include "missions/views/DailyChallengeAwardedView.h"
#include "missions/views/DailyChallengeCompletedView.h"
#include "missions/views/DailyChallengeLockedView.h"
#include "missions/views/DailyChallengeMainView.h"
#include "missions/views/DailyMissionMainView.h"
#include "missions/views/RegisterMissionsViewTypes.h"
#include "platform/common/QuarloNumericFormattingExtensions.h"
#include "platform/localisation/QuarloLocalizationControllerCsv.h"

#include "support/RecordingPopupAdapter.h"

#include "../MissionControllerFixture.h"

namespace daily_missions_tab_tests {

using json = engine::Json;
using MissionJson::Challenge;
using MissionJson::Mission;

// The mission type under which the server's JSON and the controller's calls here find the daily
// mission.
constexpr int32_t DAILY = 1;

json ChallengeAt(int32_t order, const std::string& status, int32_t progress,
                 std::vector<int32_t> targets, int32_t kind = 1) {
    json challenge = Challenge(order, kind, status, std::move(targets));
    challenge["uCPs"] = progress;
    return challenge;
}

// The id is fixed at 31, so each mission built here shares one last seen record. A test that needs
// a new day's mission has to overwrite the id itself.
json Daily(json challenges, int32_t active = 1, int64_t secondsLeft = 3600) {
    json mission = Mission("31", DAILY, std::move(challenges));
    mission["cCId"] = active;
    mission["eDIl"] = secondsLeft;
    return mission;
}

// n challenges: the first active, the others locked.
json Challenges(int32_t n) {
    // For n = 3 this gives the statuses I, L, L with progress 1, 0, 0, each of 3. It fits Daily's
    // default, in which challenge 1 is the current one.
    json list = json::array();
    for (int32_t order = 1; order <= n; ++order)
        list.push_back(ChallengeAt(order, order == 1 ? "I" : "L", order == 1 ? 1 : 0, {3}));
    return list;
}

// The fixture takes the place of the lobby. Load fills the model, MakeTab creates the tab and
// subscribes it to the updates, and Enter opens it. The helpers turn the tab's state into short
// words, so that a failed comparison shows the whole row of slots. The entry flag is shared by the
// whole process, which is why several tests care about what an earlier tab did.
class DailyMissionTabTest : public MissionControllerFixture {
protected:
    void SetUp() override {
        MissionControllerFixture::SetUp();
        RegisterGoodsViewTypes(engine::Types::Global());
        RegisterMissionsViewTypes(engine::Types::Global());
        engine::Paths::SetReadOnlyAssets(std::filesystem::path(GONDEL_SOURCE_DIR) / "assets");
        engine::Assets::ReadCatalog();
        QuarloGoodsViewManager::Initialize(nullptr, &catalogue);
        QuarloLocalizationControllerCsv::Initialize("https://cdn.invalid", "https://rest.invalid",
                                                    false);
        QuarloLocalizationController::Instance()->ChangeLanguage("English");
        // Each test is a fresh start of the app.
        DailyMissionMainView::inAnimationPlayed = false;
        controller = &Make();
    }
    // The subscriptions go first, so that taking down the model and the tree can no longer call
    // UpdateView.
    void TearDown() override {
        following.clear();
        MissionControllerFixture::TearDown();
    }

    // Returns once the model has taken the answer. Called with a tab that follows the model, it
    // also updates that tab.
    void Load(json missionList) {
        missions.SetMissions(std::move(missionList));
        Await(controller->GetData(std::nullopt));
    }
    // The authored tab, started (hidden, as the lobby makes it), updated on
    // every missions update when followModel holds.
    DailyMissionMainView* MakeTab(bool followModel = true) {
        // The template is created hidden, and only OnTabEntered shows it. A null result is passed
        // on for the caller's ASSERT_NE.
        engine::GameObject* made = engine::Instantiate("Missions/DailyMissionsTab", nullptr);
        EXPECT_NE(made, nullptr);
        if (made == nullptr)
            return nullptr;
        auto* tab = made->GetComponent<DailyMissionMainView>();
        if (followModel) {
            // Held as a Ref because a test may destroy the tab while the subscription is still
            // there. The callback then finds null and does nothing.
            engine::Ref<DailyMissionMainView> kept(tab);
            following.push_back(Model().OnMissionsModelsUpdate.AddScoped([kept] {
                if (DailyMissionMainView* alive = kept.Get())
                    alive->UpdateView();
            }));
        }
        // Starts the tab only after it has been subscribed, so no update falls between the two.
        Step();
        return tab;
    }
    // Enters the tab and lets the slots' animators and lookups settle.
    void Enter(DailyMissionMainView& tab, bool animation = true) {
        // The animators change state over frames rather than inside the call, so a test that read
        // the slots directly after OnTabEntered would see them too early.
        tab.OnTabEntered(animation);
        StepFrames(3);
    }
    static DailyChallengeMainView& Slot(const DailyMissionMainView& tab, size_t i) {
        // Uses at(), so a wrong index throws instead of reading past the end of the list.
        return *tab.dailyChallengeMainViews.at(i);
    }
    // The slot's state view on show: "hidden" for a hidden slot, "none"
    // before a layout.
    static std::string SlotShows(const DailyMissionMainView& tab, size_t i) {
        // Reads the views' own switches, so the answer does not depend on whether the tab itself
        // is visible. That is what lets a test look at a layout made while the tab is hidden. Two
        // views on at once come out joined, such as "locked+active".
        const DailyChallengeMainView& slot = Slot(tab, i);
        if (!slot.GameObject().ActiveSelf())
            return "hidden";
        std::vector<std::string> shown;
        if (slot.lockedView->GameObject().ActiveSelf())
            shown.push_back("locked");
        if (slot.activeView->GameObject().ActiveSelf())
            shown.push_back("active");
        if (slot.completeView->GameObject().ActiveSelf())
            shown.push_back("completed");
        if (slot.awardedView->GameObject().ActiveSelf())
            shown.push_back("awarded");
        std::string joined;
        for (const auto& name : shown)
            joined += (joined.empty() ? "" : "+") + name;
        return joined.empty() ? "none" : joined;
    }
    static std::vector<std::string> Slots(const DailyMissionMainView& tab) {
        std::vector<std::string> all;
        for (size_t i = 0; i < tab.dailyChallengeMainViews.size(); ++i)
            all.push_back(SlotShows(tab, i));
        return all;
    }
    // The tab animator's state.
    static std::string TabState(const DailyMissionMainView& tab) {
        // The animator can only be asked whether it is in a named state, so the known names are
        // tried in turn. A "?" means that it is in none of them.
        const auto state = tab.mainAnimator->GetCurrentStateInfo(0);
        for (const char* name : {"Idle", "Entry", "Showing", "Exit", "Screens"})
            if (state.IsName(name))
                return name;
        return "?";
    }
    // Compares clips by pointer. A null clip counts as never played, so a missing container gives
    // 0 rather than matching plays that have no clip.
    int Played(const std::shared_ptr<engine::AudioClip>& clip) const {
        int count = 0;
        for (const auto& played : sounds.played)
            count += played.clip == clip && clip != nullptr ? 1 : 0;
        return count;
    }
    // The clip is taken from the content container, which may not be loaded yet. Before that the
    // count is 0, so tests that expect a sound wait for it.
    int EntrySounds() const {
        return Played(controller->MissionsContentContainer
                          ? controller->MissionsContentContainer->WeeklyMissionEntryAudioClip()
                          : nullptr);
    }
    int ExitSounds() const {
        return Played(controller->MissionsContentContainer
                          ? controller->MissionsContentContainer->WeeklyMissionExitAudioClip()
                          : nullptr);
    }
    // Looks only at the object's own switch, not at its parents, so a panel of a hidden tab can
    // still count as shown.
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object && object->ActiveSelf();
    }

    QuarloMissionController* controller = nullptr;
    RecordingPopupAdapter popups;
    std::vector<engine::ScopedSubscription> following;
};

// One challenge in each of three states, so each slot must pick its view by its own challenge's
// status. The fourth slot has no challenge and is hidden.
TEST_F(DailyMissionTabTest, TheChallengesFillTheirSlotsAndTheRestAreHidden) {
    Load(json::array({Daily(json::array({ChallengeAt(1, "A", 3, {3}), ChallengeAt(2, "C", 3, {3}),
                                         ChallengeAt(3, "I", 1, {3})}),
                            3)}));
    DailyMissionMainView* tab = MakeTab();
    ASSERT_NE(tab, nullptr);
    Enter(*tab);
    EXPECT_EQ(Slots(*tab), (std::vector<std::string>{"awarded", "completed", "active", "hidden"}));
    EXPECT_TRUE(Shown(tab->mainPanel));
    EXPECT_FALSE(Shown(tab->noMissionsPanel));
    EXPECT_EQ(Slot(*tab, 2).activeView->progressBarText->GetText(), "1/3");
    // Progress 1 of 3, shown as a fraction of the bar.
    EXPECT_NEAR(Slot(*tab, 2).activeView->progressBarValue->Value(), 1.0f / 3, 1e-5);
    EXPECT_EQ(Slot(*tab, 2).activeView->challengeText->GetText(), "Play 3 games");
    // With fewer challenges than slots, the message about too many must stay away.
    EXPECT_FALSE(Logs().Contains("bigger then"));
}

// Five challenges for four slots: the fifth is dropped with an error, and the first four are laid
// out as usual.
TEST_F(DailyMissionTabTest, MoreChallengesThanSlotsLogBothCountsAndFillEverySlot) {
    ExpectErrors({"is bigger then number of slots"});
    Load(json::array({Daily(Challenges(5))}));
    DailyMissionMainView* tab = MakeTab();
    ASSERT_NE(tab, nullptr);
    Enter(*tab);
    // The message is matched word for word, including the missing space after the bracket, so a
    // change to the log text has to be made here too.
    EXPECT_TRUE(
        Logs().Contains("Daily mission error, number of challenges in data (5) is bigger then "
                        "number of slots in the display (4)removing extra challenges"));
    EXPECT_EQ(Slots(*tab), (std::vector<std::string>{"active", "locked", "locked", "locked"}));
}

// While the tab is hidden and the entry has not played, the layout is put off, so that the player
// sees it come in. Once it has played anywhere in the process, a hidden tab is laid out at once
// and goes straight to Showing.
TEST_F(DailyMissionTabTest, TheFirstLayoutWaitsForTheTabAndTheEntryPlaysOnceWithItsSound) {
    Load(json::array({Daily(Challenges(3))}));
    DailyMissionMainView* tab = MakeTab();
    ASSERT_NE(tab, nullptr);
    StepFrames(3);
    EXPECT_EQ(SlotShows(*tab, 0), "none") << "held back while hidden";
    // The tab has tried the animation and remembers that it could not play. This is what makes
    // OnTabEntered carry out the layout that was held back.
    EXPECT_TRUE(tab->triedPlayingAnimation);
    EXPECT_EQ(TabState(*tab), "Idle");
    EXPECT_EQ(EntrySounds(), 0);

    Enter(*tab);
    EXPECT_EQ(Slots(*tab), (std::vector<std::string>{"active", "locked", "locked", "hidden"}));
    EXPECT_EQ(TabState(*tab), "Entry");
    // The sound can come later than the animation's start, so it is awaited in real time, whereas
    // the animator's state is checked at once.
    ASSERT_TRUE(PumpUntil([&] { return EntrySounds() > 0; }, std::chrono::seconds(5)));
    EXPECT_EQ(EntrySounds(), 1);
    EXPECT_FALSE(sounds.played.back().loop);
    // One second on the manual clock takes the animator through Entry.
    StepFor(engine::Seconds(1));
    EXPECT_EQ(TabState(*tab), "Showing");

    // Leaving and entering again, and later updates, never replay it.
    tab->OnTabExit();
    Enter(*tab);
    tab->UpdateView();
    StepFrames(2);
    EXPECT_EQ(TabState(*tab), "Showing");
    // A tab made later in the process lays out while hidden.
    engine::Destroy(&tab->GameObject());
    // Lets the first tab go before the second is made. The static flag remains, and that is what
    // the rest of the test relies on.
    Step();
    DailyMissionMainView* again = MakeTab();
    ASSERT_NE(again, nullptr);
    StepFrames(3);
    EXPECT_EQ(SlotShows(*again, 0), "active");
    EXPECT_EQ(TabState(*again), "Showing");
    // Gives a late second sound the chance to play before the count is read.
    Settle();
    EXPECT_EQ(EntrySounds(), 1) << "once per process";
}

// Entering with the animation off uses up the one entry as well: the flag is set although nothing
// was played, and a later entry with the animation on goes to Showing without the sound.
TEST_F(DailyMissionTabTest, AHeldBackLayoutEnteredWithTheAnimationOffNeverPlaysIt) {
    Load(json::array({Daily(Challenges(2))}));
    DailyMissionMainView* tab = MakeTab();
    ASSERT_NE(tab, nullptr);
    Enter(*tab, false);
    EXPECT_EQ(SlotShows(*tab, 0), "active") << "laid out without the entry";
    // The first layout leaves the animator where it was; only the second entry below moves it to
    // Showing.
    EXPECT_EQ(TabState(*tab), "Idle");
    EXPECT_TRUE(DailyMissionMainView::inAnimationPlayed);
    tab->OnTabExit();
    Enter(*tab, true);
    tab->UpdateView();
    StepFor(engine::Seconds(1));
    EXPECT_EQ(TabState(*tab), "Showing");
    Settle();
    EXPECT_EQ(EntrySounds(), 0) << "the entry never plays in this process";
}

// The mission has 3 s left. When they run out the tab plays its exit and the controller fetches
// again. The server then has no mission, which leads to the error screen and its button.
TEST_F(DailyMissionTabTest, AnEndedMissionExitsAndWithoutANewOneTheErrorScreenOffersTryAgain) {
    ExpectErrors({"GetChallenges command failed"});
    Load(json::array({Daily(Challenges(3), 1, 3)}));
    // Without UpdateView on the refetch: the no-missions screen would
    // otherwise come first and keep the error screen away.
    DailyMissionMainView* tab = MakeTab(false);
    ASSERT_NE(tab, nullptr);
    Enter(*tab);
    // Kept to show that the text changes as time passes, without fixing the exact value.
    const std::string first = tab->challengeTimer->GetText();
    EXPECT_FALSE(first.empty());
    StepSeconds(1);
    EXPECT_NE(tab->challengeTimer->GetText(), first) << "counts down in real time";

    // Emptied before the timer runs out, so that the fetch made at the end finds no mission to
    // follow this one.
    missions.SetMissions(json::array());
    // Counts the fetches made so far. The end of the mission must add one and the button another,
    // hence the before + 1 and before + 2 below.
    const size_t before = Fetches();
    // With the second above this makes 5 s, past the 3 s the mission had left.
    StepSeconds(4);
    EXPECT_EQ(TabState(*tab), "Exit");
    ASSERT_TRUE(PumpUntilFetches(before + 1));
    ASSERT_TRUE(PumpUntil([&] { return Shown(tab->errorPanel); }, std::chrono::seconds(5)));
    EXPECT_FALSE(Shown(tab->mainPanel));
    EXPECT_TRUE(tab->errorButton->Interactable());
    EXPECT_TRUE(Logs().Contains("GetChallenges command failed"));
    // Counted from below only, as the test does not fix how often the exit sound is repeated.
    EXPECT_GE(ExitSounds(), 1);

    ASSERT_TRUE(tab->errorButton->Click());
    EXPECT_FALSE(tab->errorButton->Interactable()) << "until the next error screen";
    // Time has to pass on the manual clock before the retry reaches the server. It fails again, as
    // the server's list is still empty, and the new error screen gives the button back.
    StepSeconds(4);
    ASSERT_TRUE(PumpUntilFetches(before + 2));
    ASSERT_TRUE(
        PumpUntil([&] { return tab->errorButton->Interactable(); }, std::chrono::seconds(5)));
    EXPECT_TRUE(Shown(tab->errorPanel));
}

// The same ending as in the test before, but with the tab following the model. The update from the
// empty fetch shows the no-missions screen first, and the failed lookup must then neither cover it
// nor log its error.
TEST_F(DailyMissionTabTest, TheErrorScreenIsNeverShownOverTheNoMissionsScreen) {
    Load(json::array({Daily(Challenges(3), 1, 3)}));
    DailyMissionMainView* tab = MakeTab();
    ASSERT_NE(tab, nullptr);
    Enter(*tab);
    missions.SetMissions(json::array());
    const size_t before = Fetches();
    StepSeconds(5);
    ASSERT_TRUE(PumpUntilFetches(before + 1));
    // Both screens depend on answers that arrive late, so the check waits until nothing more is
    // coming.
    Settle();
    EXPECT_TRUE(Shown(tab->noMissionsPanel));
    EXPECT_FALSE(Shown(tab->errorPanel));
    EXPECT_FALSE(Shown(tab->mainPanel));
    EXPECT_TRUE(Logs().Contains("Daily mission - missions model is null"));
    EXPECT_FALSE(Logs().Contains("GetChallenges command failed"));
}

// Each round checks the text, the counter and the slider together. The slider uses the raw
// numbers, 3000 / 12000 = 0.25, while the counter shows them formatted. Without a second target
// number {1} becomes empty and leaves two spaces; target 1 has its own text, with one.
TEST_F(DailyMissionTabTest, TheChallengeTextFillsTheTargetAndItsSecondNumber) {
    ExpectErrors({"has no target"});
    struct Case {
        std::vector<int32_t> targets;
        int32_t done;
        std::string text, progress;
        float slider;
    };
    // Taken from the formatter so that the expected texts follow it. The literal 12K is checked
    // once after the loop, so a formatter gone wrong cannot pass unseen.
    const std::string big = QuarloNumericFormattingExtensions::FormatAbbreviation(12000);
    // WinXTimesInYAttempts: its second target number fills {1}.
    for (const Case& c :
         {Case{{12000, 3}, 3000, "Win " + big + " times in 3 attempts", "3,000/" + big, 0.25f},
          Case{{1, 3}, 0, "Win 1 times in attempts", "0/1", 0.0f},
          Case{{7}, 7, "Win 7 times in  attempts", "7/7", 1.0f},
          // No target: 0 of 0 rather than a division by zero.
          Case{{0}, 2, "Win 0 times in  attempts", "0/0", 0.0f}}) {
        SCOPED_TRACE(c.text);
        Load(json::array({Daily(json::array({ChallengeAt(1, "I", c.done, c.targets, 110)}))}));
        DailyMissionMainView* tab = MakeTab();
        ASSERT_NE(tab, nullptr);
        Enter(*tab);
        ASSERT_EQ(SlotShows(*tab, 0), "active");
        const DailyChallengeActiveView& active = *Slot(*tab, 0).activeView;
        EXPECT_EQ(active.challengeText->GetText(), c.text);
        EXPECT_EQ(active.progressBarText->GetText(), c.progress);
        EXPECT_FLOAT_EQ(active.progressBarValue->Value(), c.slider);
        engine::Destroy(&tab->GameObject());
        // Ends this round's subscription, so that they do not pile up from one Load to the next.
        following.clear();
        Step();
    }
    EXPECT_EQ(big, "12K");
    EXPECT_TRUE(Logs().Contains("Daily challenge 1 has no target"));
}

// Two claims on one button. The refused one must leave no prize position and give the button back
// for another try; the accepted one records where the prizes start from and leaves the button off.
TEST_F(DailyMissionTabTest, AFailedClaimFreesTheButtonAndASuccessfulOneRecordsThePrizePosition) {
    // The goods go to the host game, which this test leaves out.
    ExpectErrors({"Failed getting claimed goods for mission", "but GoodsGameAdapter is null",
                  "failed to create the popup"});
    controller->PopupGameAdapter = &popups;
    Load(json::array(
        {Daily(json::array({ChallengeAt(1, "C", 3, {3}), ChallengeAt(2, "L", 0, {3})}))}));
    DailyMissionMainView* tab = MakeTab();
    ASSERT_NE(tab, nullptr);
    Enter(*tab);
    ASSERT_EQ(SlotShows(*tab, 0), "completed");
    DailyChallengeCompletedView& completed = *Slot(*tab, 0).completeView;
    engine::Button& claim = *completed.claimButton;

    // The refusal opens a popup, and the recording adapter answers it with Close, so the claim can
    // come to its end without a player.
    missions.Refuse(FakeMissionsServer::CLAIM, 3);
    popups.choices = {RecordingPopupAdapter::Choice::Close};
    ASSERT_TRUE(claim.Click());
    EXPECT_FALSE(claim.Interactable()) << "while the claim is on its way";
    // The button comes back only after the refusal has crossed the loopback and the popup has been
    // answered, hence the wait in real time.
    ASSERT_TRUE(PumpUntil([&] { return claim.Interactable(); }, std::chrono::seconds(5)));
    EXPECT_EQ(missions.Received(FakeMissionsServer::CLAIM).size(), 1u);
    EXPECT_FALSE(tab->GetLastClaimedPosition());

    missions.SetClaim(json::array({MissionJson::Coins(250)}));
    ASSERT_TRUE(claim.Click());
    ASSERT_TRUE(PumpUntil([&] { return tab->GetLastClaimedPosition().has_value(); },
                          std::chrono::seconds(5)));
    // One refused and one accepted: the failed claim was not sent again by itself.
    EXPECT_EQ(missions.Received(FakeMissionsServer::CLAIM).size(), 2u);
    // The position comes from the claimed slot's own marker, so prizes can fly from the slot the
    // player pressed.
    const engine::Vector3 origin = completed.prizesOriginPosition->Position();
    EXPECT_EQ(tab->GetLastClaimedPosition()->x, origin.x);
    EXPECT_EQ(tab->GetLastClaimedPosition()->y, origin.y);
    EXPECT_FALSE(claim.Interactable());
    StepFrames(3);
    EXPECT_EQ(SlotShows(*tab, 0), "awarded") << "with the missions update";
}

// The slots and their buttons are reused from one mission to the next. The button was left off by
// yesterday's claim and has to come back on when its slot is laid out for a new challenge.
TEST_F(DailyMissionTabTest, ANewDaysChallengeReadyToClaimGetsAUsableButtonInTheSameSlot) {
    ExpectErrors({"but GoodsGameAdapter is null", "failed to create the popup"});
    controller->PopupGameAdapter = &popups;
    Load(json::array(
        {Daily(json::array({ChallengeAt(1, "C", 3, {3}), ChallengeAt(2, "L", 0, {3})}))}));
    DailyMissionMainView* tab = MakeTab();
    ASSERT_NE(tab, nullptr);
    Enter(*tab);
    engine::Button& claim = *Slot(*tab, 0).completeView->claimButton;
    missions.SetClaim(json::array({MissionJson::Coins(250)}));
    ASSERT_TRUE(claim.Click());
    ASSERT_TRUE(PumpUntil([&] { return tab->GetLastClaimedPosition().has_value(); },
                          std::chrono::seconds(5)));
    StepFrames(3);
    ASSERT_EQ(SlotShows(*tab, 0), "awarded");
    EXPECT_FALSE(claim.Interactable());

    // The next day's mission, fetched when the day ended.
    json next = Daily(json::array({ChallengeAt(1, "C", 3, {3}), ChallengeAt(2, "L", 0, {3})}));
    // A different id makes it another mission. With the old one it would be the same mission again
    // and not a new day.
    next["mId"] = "32";
    missions.SetMissions(json::array({next}));
    // Calls what the end of the countdown calls, which saves stepping through the whole hour.
    ASSERT_TRUE(Await(controller->MissionTimerOver(DAILY)));
    StepFrames(3);
    ASSERT_EQ(SlotShows(*tab, 0), "completed");
    // The reference is still to the button pressed before, so this proves that the same object was
    // freed and not replaced.
    EXPECT_TRUE(claim.Interactable()) << "the earlier claim does not hold it off";
}

// The player last saw challenge 2, and since then 2 and 3 have both been awarded. The walk has to
// pass over more than one challenge to reach 4, and must then store 4 with its progress of 2.
TEST_F(DailyMissionTabTest, TheLastViewedWalkPassesAwardedChallengesAndSavesTheNewCurrentOne) {
    Load(json::array({Daily(json::array({ChallengeAt(1, "A", 3, {3}), ChallengeAt(2, "A", 3, {3}),
                                         ChallengeAt(3, "A", 3, {3}), ChallengeAt(4, "I", 2, {5})}),
                            4)}));
    // The record is changed in place, after the load and before the tab is made, because the tab
    // reads it for its first layout.
    auto seen = controller->GetLastViewedChallenge(DAILY, "31");
    seen->LastVisibleOrder = 2;
    seen->LastVisibleProgress = 3;
    // Makes sure that there is a difference to catch up with. Otherwise the final check that
    // nothing is pending would pass without any work by the tab.
    ASSERT_TRUE(controller->IsPendingUpdate(DAILY));
    DailyMissionMainView* tab = MakeTab();
    ASSERT_NE(tab, nullptr);
    Enter(*tab);
    ASSERT_TRUE(tab->CurrChallengeModel);
    EXPECT_EQ(tab->CurrChallengeModel->Order(), 4);
    EXPECT_EQ(Slots(*tab), (std::vector<std::string>{"awarded", "awarded", "awarded", "active"}));
    const auto stored = controller->GetLastViewedChallenge(DAILY, "31");
    EXPECT_EQ(stored->LastVisibleOrder, 4);
    EXPECT_EQ(stored->LastVisibleProgress, 2);
    // Looks into the key-value store itself, as the record above could be right in memory without
    // having been written.
    const std::string record = engine::Prefs::Store().GetString(controller->MetaKey("31", DAILY));
    EXPECT_NE(record.find('4'), std::string::npos) << record;
    EXPECT_FALSE(controller->IsPendingUpdate(DAILY));
}

// The active slot's box follows the same rule as the challenge panel's: one wait of 3 s per
// opening, cancelled by a second click. Two frames follow each click before the box is read.
TEST_F(DailyMissionTabTest, APrizeClickOpensTheBoxForThreeSecondsAndASecondClickClosesIt) {
    Load(json::array({Daily(Challenges(2))}));
    DailyMissionMainView* tab = MakeTab();
    ASSERT_NE(tab, nullptr);
    Enter(*tab);
    DailyChallengeActiveView& active = *Slot(*tab, 0).activeView;
    engine::GameObject& box = *active.prizesBox;
    EXPECT_FALSE(box.ActiveSelf());
    ASSERT_TRUE(active.prizesButton->Click());
    StepFrames(2);
    EXPECT_TRUE(box.ActiveSelf());
    StepFor(engine::Seconds(1));
    ASSERT_TRUE(active.prizesButton->Click());
    StepFrames(2);
    EXPECT_FALSE(box.ActiveSelf()) << "the second click closes it";
    EXPECT_TRUE(Logs().Contains("Operation cancelled"));

    // Opened again after a cancelled wait, the box stays for a full 3 s, so it is open at 2.9 s
    // and closed at 3.1 s.
    ASSERT_TRUE(active.prizesButton->Click());
    StepFor(engine::Seconds(2.9));
    EXPECT_TRUE(box.ActiveSelf());
    StepFor(engine::Seconds(0.2));
    EXPECT_FALSE(box.ActiveSelf()) << "closed by itself after 3 s";
}

// No data yet and a failed fetch are different states. Before the first fetch the tab leaves the
// authored panels alone; once the controller reports the mission defective, it switches to the
// no-missions screen. The tab is never entered here, so this also holds for a hidden one.
TEST_F(DailyMissionTabTest, WithoutDataTheTabWaitsAndAFailedFetchShowsTheNoMissionsScreen) {
    ExpectErrors({"Couldn't parse daily missions"});
    DailyMissionMainView* tab = MakeTab();
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(Shown(tab->mainPanel)) << "not fetched yet: as authored";
    EXPECT_FALSE(Shown(tab->noMissionsPanel));
    // Reports the failure directly, without a request. The tab hears of it through its
    // subscription to the missions updates.
    controller->CurrentMissionDefective();
    Step();
    EXPECT_TRUE(Shown(tab->noMissionsPanel));
    EXPECT_FALSE(Shown(tab->mainPanel));
    // The object around the timer is switched off, so that no clock is left on the screen when
    // there is no mission to count down.
    EXPECT_FALSE(tab->challengeTimer->Transform().Parent()->GameObject().ActiveSelf());
    EXPECT_TRUE(Logs().Contains("Couldn't parse daily missions"));
}

}  // namespace daily_missions_tab_tests
