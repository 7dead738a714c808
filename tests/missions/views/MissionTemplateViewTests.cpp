// The mission template base and its widgets on the engine's UI tree,
// headless: the mission controller fetching its missions from the fake game
// server on loopback, the last seen records in the key-value store, goods
// and avatars through recording adapters, and waits on the manual clock.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Assets.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "goods/GoodsClock.h"
#include "lobby/views/RegisterLobbyViewTypes.h"
#include "missions/model/MissionMetaParams.h"
#include "missions/views/ChallengeClaimView.h"
#include "missions/views/ChallengeRewardView.h"
#include "missions/views/GenericMissionCompletionView.h"
#include "missions/views/MissionAvatarView.h"
#include "missions/views/MissionFinalChallengeRewardsView.h"
#include "missions/views/MissionRewardView.h"
#include "missions/views/MissionTimerView.h"
#include "missions/views/NormalizedMissionProgress.h"
#include "missions/views/ScrollingProgressView.h"
#include "platform/common/QuarloTimeSpanFormattingExtensions.h"
#include "platform/contract/IQuarloPopupRef.h"
#include "support/RecordingGoodsAdapter.h"
#include "support/RecordingPopupAdapter.h"

#include "../MissionControllerFixture.h"
#include "TestMissionTemplateView.h"

namespace {

using json = engine::Json;
using MissionJson::Challenge;
using MissionJson::Coins;
using MissionJson::Mission;

constexpr int32_t DAILY = 1;
constexpr int32_t PETS = 20;  // a type whose claims raise the final-claim event

// The host popup's handle: counts its closes.
struct CountingPopup : engine::Component, IQuarloPopupRef {
    // Counts rather than flags, so a test can tell one close from a repeated one: the popup tests
    // expect exactly 0 or 1.
    int closes = 0;
    void Close() override { ++closes; }
    void AddContent(engine::GameObject*) override {}
    engine::GameObject* Content() const override { return nullptr; }
    // The component hands out the object it sits on, so whoever holds the popup handle reaches the
    // "Popup" object made in SetUp, the parent of the template.
    engine::GameObject* RootObject() const override { return &GameObject(); }
};

// A challenge at order with this status, progress and step counts.
json ChallengeAt(int32_t order, const std::string& status, int32_t progress,
                 std::vector<int32_t> targets = {3}) {
    // Progress and reward are set over what the fixture's helper made. The reward grows with the
    // order, so a quantity names its challenge: order 1 pays 100 coins, order 2 pays 200. With the
    // default targets a challenge is full at progress 3.
    json challenge = Challenge(order, 1, status, std::move(targets));
    challenge["uCPs"] = progress;
    challenge["gLt"] = json::array({Coins(100 * order)});
    return challenge;
}

// Each test gets a controller wired to the recording adapters and a template under a counting
// popup. The template starts inactive, and a test that wants its animation flow must activate it
// before calling Initialize.
class MissionTemplateViewTest : public MissionControllerFixture {
protected:
    // Stands in for the fixture's general object and keeps each avatar the host is asked to dress,
    // in call order, so a test can check both which object it was and how often it was asked.
    struct AvatarGeneral : General {
        std::vector<engine::GameObject*> avatars;
        void InitializePlayerAvatar(engine::GameObject* avatar) override {
            avatars.push_back(avatar);
        }
    };

    void SetUp() override {
        MissionControllerFixture::SetUp();
        // The template's type and the lobby view types are registered before any object here is
        // built, because components are created through the engine's type registry.
        TestMissionTemplateView::Register(engine::Types::Global());
        RegisterLobbyViewTypes(engine::Types::Global());  // the shipped avatar's view
        engine::Paths::SetReadOnlyAssets(std::filesystem::path(GONDEL_SOURCE_DIR) / "assets");
        // The controller is given avatarGeneral and not the fixture's own general, so the content
        // source set up by the base class has to be carried over before MakeController runs.
        avatarGeneral.cdn = general.cdn;
        MakeController();
        ASSERT_NE(controller, nullptr);
        engine::GameObject* host = engine::GameObject::Create("Popup", nullptr, true);
        popup = &host->AddComponent<CountingPopup>();
        root = engine::GameObject::Create("Template", &host->Transform(), true);
        // Switched off before the view is added, so nothing in the template runs until a test
        // activates it.
        root->SetActive(false);
        view = &root->AddComponent<TestMissionTemplateView>();
    }
    void TearDown() override {
        // Destroying the host takes the template below it along, also when a test has already
        // destroyed the template itself. The step lets that destruction finish while the fixture's
        // services still exist.
        engine::Destroy(&popup->GameObject());
        Step();
        MissionControllerFixture::TearDown();
    }

    // A fresh controller, which knows only what the device stored.
    void MakeController() {
        // Replaces the pointer the other helpers use, so StoreSeen, Stored and Load work with the
        // newest controller from here on. Models loaded earlier stay valid through their shared
        // pointers.
        controller = QuarloMissionController::Initialize(&avatarGeneral, &popups, nullptr, &sounds,
                                                         &catalogue, nullptr, &goods, nullptr,
                                                         peer.BaseUrl(), nullptr, &config, true);
    }
    // The missions of the server's answer, fetched by the controller; the
    // mission of the type.
    std::shared_ptr<QuarloMissionModel> Load(json mission) {
        // The type is read first because the mission is moved into the server's answer on the next
        // line and holds nothing useful afterwards.
        const int32_t type = mission["mTe"].get<int32_t>();
        // The server's list is replaced, not extended: after a second Load the server knows only
        // the second mission. The lookup below can yield null, which is why callers assert on the
        // result before using it.
        missions.SetMissions(json::array({std::move(mission)}));
        Await(controller->GetData(std::nullopt));
        return Model().GetMissionByType(type);
    }
    // What the player was last shown of a mission, as stored on the device.
    void StoreSeen(const QuarloMissionModel& mission, int32_t order, int32_t progress) {
        // Written straight to the store under the controller's own key, so the record looks like
        // one saved in an earlier session. Only challenge 1 gets a status; the flow test later
        // expects three, which shows that the flow wrote the record anew.
        MissionMetaParams seen;
        seen.LastVisibleOrder = order;
        seen.LastVisibleProgress = progress;
        seen.LastChallengeStatuses[1] = ChallengeStatus::Active;
        engine::Prefs::Store().SetString(
            controller->MetaKey(mission.MissionId(), mission.MissionType()), seen.ToJson());
    }
    std::optional<MissionMetaParams> Stored(const QuarloMissionModel& mission) {
        // A missing key gives nullopt, which keeps "nothing was ever saved" apart from a saved
        // record that holds default values.
        const std::string key = controller->MetaKey(mission.MissionId(), mission.MissionType());
        if (!engine::Prefs::Store().HasKey(key))
            return std::nullopt;
        return MissionMetaParams::FromJson(engine::Prefs::Store().GetString(key));
    }
    // The places goods were shown at, in call order. A nullopt entry is a populate call that named
    // no location, not a missing call.
    std::vector<std::optional<std::string>> Locations() const {
        std::vector<std::optional<std::string>> locations;
        for (const auto& populated : goods.populated)
            locations.push_back(populated.location);
        return locations;
    }
    template <typename Widget>
    Widget& AddWidget(const std::string& name, engine::GameObject* parent = nullptr) {
        // Without a parent the widget becomes a direct child of the template, where the template's
        // refresh can find it.
        engine::GameObject* made =
            engine::GameObject::Create(name, &(parent ? parent : root)->Transform(), true);
        return made->AddComponent<Widget>();
    }

    // The controller receives the addresses of these adapters, so they live in the fixture and not
    // inside a single test.
    AvatarGeneral avatarGeneral;
    RecordingGoodsAdapter goods;
    RecordingPopupAdapter popups;
    QuarloMissionController* controller = nullptr;
    CountingPopup* popup = nullptr;
    engine::GameObject* root = nullptr;
    // A plain pointer into the object tree, which owns the component. It dangles once the template
    // is destroyed, so a test that does so clears it.
    TestMissionTemplateView* view = nullptr;
};

// Runs the whole flow once for each pairing of a stored record with a server state. The intro step
// "ftue" plays only without a record, "progress" only when order or progress differs from what was
// seen, and "current" in each case.
TEST_F(MissionTemplateViewTest, TheFlowAnimatesOnlyWhatThePlayerHasNotSeenAndSavesWhatIsShown) {
    struct Case {
        const char* name;
        std::optional<std::pair<int32_t, int32_t>> seen;  // order, progress
        int32_t activeOrder;
        int32_t progress;
        std::vector<std::string> played;
    };
    // In the fourth case the new challenge stands at 0, yet "progress" still plays: the record
    // says order 1 at 2, the server says order 2 at 0, and the bar has to travel between them.
    // With no record and progress 0 there is nothing to travel.
    const std::vector<Case> cases = {
        {"never seen, nothing done", std::nullopt, 1, 0, {"ftue", "current"}},
        {"never seen, with progress", std::nullopt, 1, 2, {"ftue", "progress", "current"}},
        {"nothing changed", std::make_pair(2, 1), 2, 1, {"current"}},
        {"a new challenge at 0", std::make_pair(1, 2), 2, 0, {"progress", "current"}},
        {"more progress in the same challenge",
         std::make_pair(2, 0),
         2,
         2,
         {"progress", "current"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Challenge 1 counts as done once the active order is past it, and challenge 2 carries
        // progress only while it is the active one. For order 2 at 1 this gives "A" with 1, "I"
        // with 1 and "L" with 0.
        json challenges = json::array({ChallengeAt(1, c.activeOrder > 1 ? "A" : "I", c.progress),
                                       ChallengeAt(2, "I", c.activeOrder == 2 ? c.progress : 0),
                                       ChallengeAt(3, "L", 0)});
        json mission = Mission("31", DAILY, challenges);
        // This field picks the active challenge by its order; the statuses alone do not, as
        // challenge 2 is "I" in each case.
        mission["cCId"] = c.activeOrder;
        // The store is emptied and the controller rebuilt so that the record saved by the previous
        // case cannot count as seen in this one.
        engine::Prefs::Store().DeleteAll();
        MakeController();
        auto model = Load(mission);
        ASSERT_NE(model, nullptr);
        // The record needs the model for its key, so it comes after the load, and it must be in
        // place before Initialize starts the flow that compares against it.
        if (c.seen)
            StoreSeen(*model, c.seen->first, c.seen->second);
        view->played.clear();
        // The order matters: Initialize on an inactive template would refresh the widgets but play
        // and save nothing.
        root->SetActive(true);
        view->Initialize(model, popup);
        Step();
        EXPECT_EQ(view->played, c.played);
        const auto saved = Stored(*model);
        ASSERT_TRUE(saved.has_value());
        EXPECT_EQ(saved->LastVisibleOrder, c.activeOrder);
        EXPECT_EQ(saved->LastVisibleProgress, c.progress);
        EXPECT_EQ(saved->LastChallengeStatuses.size(), 3u) << "the statuses shown are kept";
        root->SetActive(false);
    }
}

// The active order is 4 while the mission holds only order 1, so no challenge matches. The flow is
// skipped with a warning, and no record is written that would later pass for something the player
// saw.
TEST_F(MissionTemplateViewTest, WithoutAnActiveChallengeTheFlowPlaysAndSavesNothing) {
    json mission = Mission("32", DAILY, json::array({ChallengeAt(1, "I", 1)}));
    mission["cCId"] = 4;
    auto model = Load(mission);
    ASSERT_NE(model, nullptr);
    root->SetActive(true);
    view->Initialize(model, popup);
    Step();
    EXPECT_TRUE(view->played.empty());
    EXPECT_FALSE(Stored(*model).has_value());
    EXPECT_TRUE(Logs().Contains(MissionTemplateView::SKIPPED_FLOW_WARNING));
}

TEST_F(MissionTemplateViewTest, AnInactiveTemplateRefreshesItsActiveWidgetsAndStartsNoFlow) {
    auto model =
        Load(Mission("33", DAILY, json::array({ChallengeAt(1, "I", 1), ChallengeAt(2, "L", 0)})));
    ASSERT_NE(model, nullptr);
    auto& own = root->AddComponent<MissionRewardView>();
    auto& second = AddWidget<ChallengeRewardView>("Second");
    // The index counts from 0, so 1 means the challenge of order 2, whose reward is 100 * 2 = 200
    // coins.
    second.challengeIndex = 1;
    // The widget inside is active itself; only its parent is off. That is enough for the refresh
    // to leave it out.
    engine::GameObject* hidden = engine::GameObject::Create("Hidden", &root->Transform(), true);
    hidden->SetActive(false);
    AddWidget<MissionFinalChallengeRewardsView>("Final", hidden);
    (void)own;

    view->Initialize(model, popup);
    Step();
    EXPECT_EQ(Locations(), (std::vector<std::optional<std::string>>{
                               MissionRewardView::MISSION_REWARD_LOCATION, std::nullopt}))
        << "the template's own widget, then its active child's; the hidden child's is left";
    // Checked with ASSERT because the lines below index into these lists.
    ASSERT_EQ(goods.populated.size(), 2u);
    ASSERT_EQ(goods.populated[1].goods.Goods.size(), 1u);
    EXPECT_EQ(goods.populated[1].goods.Goods[0]->Quantity, 200) << "challenge 2's reward";
    EXPECT_TRUE(view->played.empty());
    EXPECT_FALSE(Stored(*model).has_value());
}

// Both challenges are complete but unclaimed, so the two claims can be made one after the other
// through the controller and the server, and only the second leaves nothing to award.
TEST_F(MissionTemplateViewTest, OnlyTheClaimThatAwardsTheLastChallengeShowsTheOverlayOnce) {
    json challenges = json::array({ChallengeAt(1, "C", 3), ChallengeAt(2, "C", 3)});
    json mission = Mission("34", PETS, challenges);
    auto model = Load(mission);
    ASSERT_NE(model, nullptr);
    engine::GameObject* overlayObject =
        engine::GameObject::Create("Overlay", &root->Transform(), true);
    // Hidden at first, so that its active state later tells whether the template has opened it.
    overlayObject->SetActive(false);
    auto& overlay = overlayObject->AddComponent<FinalChallengeClaimView>();
    engine::GameObject* close =
        engine::GameObject::Create("Close", &overlayObject->Transform(), true);
    overlay._closeButton = engine::Ref<engine::Button>(&close->AddComponent<engine::Button>());
    view->_finalChallengeClaimView = engine::Ref<FinalChallengeClaimView>(&overlay);
    root->SetActive(true);
    view->Initialize(model, popup);
    view->Initialize(model, popup);
    Step();

    // Sets the goods the fake server returns for the next claim. The amounts 40 and 90 differ from
    // the configured rewards of 100 and 200, so the overlay's quantity proves that it shows the
    // claim's answer.
    missions.SetClaim(json::array({Coins(40)}));
    ASSERT_TRUE(Await(controller->ClaimChallenge(1, PETS, false, false)));
    Step();
    EXPECT_EQ(view->claimViewsShown, 0) << "challenge 2 is not awarded yet";
    EXPECT_FALSE(overlayObject->ActiveSelf());

    missions.SetClaim(json::array({Coins(90)}));
    ASSERT_TRUE(Await(controller->ClaimChallenge(2, PETS, false, false)));
    Step();
    EXPECT_EQ(view->claimViewsShown, 1) << "one subscription after two Initialize calls";
    EXPECT_TRUE(overlayObject->ActiveSelf());
    ASSERT_FALSE(goods.populated.empty());
    EXPECT_EQ(goods.populated.back().location, ChallengeClaimView::GOODS_LOCATION);
    EXPECT_EQ(goods.populated.back().goods.Goods[0]->Quantity, 90);

    EXPECT_EQ(popup->closes, 0);
    overlay._closeButton->Click();
    // The close is checked after a frame, not straight after the click.
    Step();
    EXPECT_EQ(popup->closes, 1) << "closing the overlay closes the popup";
}

// Rebinding must drop the subscription to the earlier mission, and destruction must drop the last
// one. Both models are held here by shared pointers, so their events can still be raised and their
// subscribers counted afterwards.
TEST_F(MissionTemplateViewTest, ATemplateFollowsOnlyTheMissionItIsBoundToAndNoneOnceDestroyed) {
    auto first = Load(Mission("35", PETS, json::array({ChallengeAt(1, "A", 3)})));
    ASSERT_NE(first, nullptr);
    root->SetActive(true);
    view->Initialize(first, popup);
    auto second = Load(Mission("36", PETS, json::array({ChallengeAt(1, "A", 3)})));
    ASSERT_NE(second, nullptr);
    view->Initialize(second, popup);
    Step();
    // Raised directly on the model, without a server claim; an empty goods list is enough, as only
    // the reaction is counted.
    first->InvokeChallengeClaimedEvent(QuarloGoodsList());
    EXPECT_EQ(view->claimViewsShown, 0) << "the mission it showed before";
    second->InvokeChallengeClaimedEvent(QuarloGoodsList());
    EXPECT_EQ(view->claimViewsShown, 1);

    engine::Destroy(root);
    Step();
    view = nullptr;
    EXPECT_EQ(first->OnFinalChallengeClaimed.Count(), 0u);
    EXPECT_EQ(second->OnFinalChallengeClaimed.Count(), 0u);
    // Raising the event once more after the destruction must reach no handler of the dead view.
    second->InvokeChallengeClaimedEvent(QuarloGoodsList());
}

TEST_F(MissionTemplateViewTest, ThePopupOfAMissionWeeksAwayStaysOpenUntilItsEnd) {
    json mission = Mission("37", DAILY, json::array({ChallengeAt(1, "I", 1)}));
    // The time left in seconds: 30 days are 2,592,000 s. As milliseconds that is 2,592,000,000,
    // above the 2,147,483,647 a signed 32-bit count holds, which is reached after about 24.8 days.
    // The days from 25 to 29 in the loop would expose a wait cut short in that way.
    mission["eDIl"] = 30 * 24 * 3600;
    auto model = Load(mission);
    ASSERT_NE(model, nullptr);
    root->SetActive(true);
    view->Initialize(model, popup);
    for (int day = 0; day < 29; ++day)
        Step(std::chrono::hours(24));
    EXPECT_EQ(popup->closes, 0) << "still open 29 days later";
    // The thirtieth day passes the end; the extra step gives the finished wait a frame in which to
    // close the popup.
    Step(std::chrono::hours(24));
    Step();
    EXPECT_EQ(popup->closes, 1) << "closed at its end";
    DisableLogCheck();  // the ended mission's refetch may log as it likes
}

TEST_F(MissionTemplateViewTest, ThePopupOfAnEndedMissionClosesAtOnce) {
    json mission = Mission("38", DAILY, json::array({ChallengeAt(1, "I", 1)}));
    mission["eDIl"] = 0;
    auto model = Load(mission);
    ASSERT_NE(model, nullptr);
    // Moves the clock past the end before the view sees the mission. No step follows Initialize,
    // so the close has to happen inside that call, and it does so although the template is
    // inactive.
    Clock().Advance(std::chrono::seconds(5));
    view->Initialize(model, popup);
    EXPECT_EQ(popup->closes, 1);
    DisableLogCheck();
}

TEST_F(MissionTemplateViewTest, TheCountdownShowsThePreviousTickAndStopsAfterTheEnd) {
    auto& timer = AddWidget<MissionTimerView>("Timer");
    timer.timerText = engine::Ref<engine::Text>(&timer.GameObject().AddComponent<engine::Text>());
    // The format changes just above a minute: 60 seconds still use the format without days, while
    // 61 seconds are cut to "1m".
    EXPECT_EQ(timer.GetTimerText(std::chrono::seconds(60)),
              QuarloTimeSpanFormattingExtensions::FormatWithoutDays(std::chrono::seconds(60)));
    EXPECT_EQ(timer.GetTimerText(std::chrono::seconds(61)), "1m");

    json mission = Mission("39", DAILY, json::array({ChallengeAt(1, "I", 1)}));
    // Just over a minute, so the countdown starts near that change of format and can be run to its
    // end in few steps.
    mission["eDIl"] = 62;
    auto model = Load(mission);
    ASSERT_NE(model, nullptr);
    // The fetch took real time on the manual clock too: count from now.
    const auto left = std::chrono::duration_cast<std::chrono::seconds>(model->MissionEndTime() -
                                                                       GoodsClock::Now());
    root->SetActive(true);
    timer.UpdateView(model);
    const std::string first = timer.timerText->GetText();
    EXPECT_EQ(first, timer.GetTimerText(model->MissionEndTime() - GoodsClock::Now()));
    Step(std::chrono::seconds(1));
    EXPECT_EQ(timer.timerText->GetText(), first)
        << "the first tick shows the count it started with";
    // With the step above this makes as many ticks as there were whole seconds left. As the text
    // lags one tick behind, it now shows a value from near the end.
    for (int i = 0; i < left.count() - 1; ++i)
        Step(std::chrono::seconds(1));
    const std::string near = timer.timerText->GetText();
    EXPECT_NE(near, first);
    // Five more seconds carry the countdown past its end, so the text taken next is the final one.
    for (int i = 0; i < 5; ++i)
        Step(std::chrono::seconds(1));
    const std::string last = timer.timerText->GetText();
    Step(std::chrono::seconds(30));
    EXPECT_EQ(timer.timerText->GetText(), last) << "the countdown ended and left its text";
    DisableLogCheck();
}

// Each challenge takes an equal share of the bar, however many steps it has, so a position on the
// bar and a step count convert piecewise.
TEST_F(MissionTemplateViewTest, TheNormalizedScaleOfTheDailyMission) {
    const json peerMissions = FakeMissionsServer::SampleMissions(3600);
    auto model = Load(peerMissions[0]);
    ASSERT_NE(model, nullptr);
    const QuarloMissionModel* daily = model.get();
    const float share = NormalizedMissionProgress::Share(daily);
    EXPECT_EQ(NormalizedMissionProgress::ProgressBarValueToAccumulatedProgress(daily, 1.0f),
              static_cast<float>(daily->GetTotalMissionProgressSteps()));
    EXPECT_EQ(NormalizedMissionProgress::ProgressBarValueToAccumulatedProgress(daily, 0.0f), 0.0f);
    // Order 2 with no progress sits exactly one share in: the first challenge is full and the
    // second has not begun.
    EXPECT_EQ(NormalizedMissionProgress::GetNormalizedPosition(daily, 2, 0), share);
    const int32_t firstSteps = daily->GetChallengeByIndex(0)->ChallengeStepsCount();
    // One and a half shares mean all steps of the first challenge plus half of the second's. With
    // 3 and 4 steps, for example, that would be 3 + 2 = 5.
    EXPECT_FLOAT_EQ(
        NormalizedMissionProgress::ProgressBarValueToAccumulatedProgress(daily, share * 1.5f),
        firstSteps + daily->GetChallengeByIndex(1)->ChallengeStepsCount() / 2.0f);
    // Without a mission the position is 0, so a bar with nothing to show stays empty.
    EXPECT_EQ(NormalizedMissionProgress::GetNormalizedPosition(nullptr, 2, 1), 0.0f);
}

TEST_F(MissionTemplateViewTest, AChallengeWithoutStepsAddsNothingInsideItsShare) {
    // Announced before the load, so that errors logged from there on count as expected.
    ExpectErrors({"has no step count at challenge", "has no target numbers"});
    // The second challenge has no targets and the third a target of 0. Neither offers a step count
    // to divide by, so progress inside them must not move the position.
    json mission = Mission("40", DAILY,
                           json::array({ChallengeAt(1, "A", 3, {3}), ChallengeAt(2, "I", 2, {}),
                                        ChallengeAt(3, "L", 0, {0})}));
    mission["cCId"] = 2;
    auto model = Load(mission);
    ASSERT_NE(model, nullptr);
    const float share = NormalizedMissionProgress::Share(model.get());
    EXPECT_EQ(NormalizedMissionProgress::GetNormalizedPosition(model.get(), 2, 2), share);
    // Two shares for the challenges before it, and nothing for the 5 steps claimed inside the
    // third.
    EXPECT_EQ(NormalizedMissionProgress::GetNormalizedPosition(model.get(), 3, 5), 2 * share);
    // Halfway through the second share only the first challenge's 3 steps count, since the second
    // has none to add.
    EXPECT_EQ(
        NormalizedMissionProgress::ProgressBarValueToAccumulatedProgress(model.get(), share * 1.5f),
        3.0f);
    EXPECT_TRUE(Logs().Contains("has no step count at challenge"));
}

TEST_F(MissionTemplateViewTest, TheProgressBarStartsWhereThePlayerLastLooked) {
    auto model = Load(Mission(
        "41", DAILY,
        json::array({ChallengeAt(1, "A", 3), ChallengeAt(2, "I", 2), ChallengeAt(3, "L", 0)})));
    ASSERT_NE(model, nullptr);
    engine::GameObject* bar = engine::GameObject::Create("Bar", &root->Transform(), true);
    auto& progress = root->AddComponent<ScrollingProgressView>();
    auto& slider = bar->AddComponent<engine::Slider>();
    // Values that Initialize must overwrite: the bar works on a scale from 0 to 1, and a player
    // without a record starts at 0.
    slider.SetMaxValue(5);
    slider.SetValue(3);
    progress.progressSlider = engine::Ref<engine::Slider>(&slider);
    progress.Initialize(model);
    EXPECT_EQ(slider.MaxValue(), 1.0f);
    EXPECT_EQ(slider.Value(), 0.0f) << "never seen";

    StoreSeen(*model, 2, 1);
    // The record was written behind the controller's back after it had been asked for this
    // mission, so a fresh one is made to read it from the store.
    MakeController();
    progress.Initialize(model);
    const float share = NormalizedMissionProgress::Share(model.get());
    // Seen at order 2, progress 1 of 3: one full share plus a third of the next. With a share of
    // 1/3 that is 1/3 + 1/9, about 0.44, although the server is already at progress 2.
    EXPECT_FLOAT_EQ(slider.Value(), share + share / 3.0f);

    auto& counter = bar->AddComponent<engine::Text>();
    progress.accumulatedProgress = engine::Ref<engine::Text>(&counter);
    // The first value goes to the slider as it is. The second is cut to a whole number for the
    // text, so 4.9 reads "4" and a step is not shown before it is complete.
    progress.UpdateAccumulatedProgress(0.5f, 4.9f);
    EXPECT_EQ(slider.Value(), 0.5f);
    EXPECT_EQ(counter.GetText(), "4");
    DisableLogCheck();
}

TEST_F(MissionTemplateViewTest, TheAvatarIsBuiltFromTheContentContainerAndDressedByTheHost) {
    auto& avatar = AddWidget<MissionAvatarView>("Avatar");
    engine::GameObject* holder = engine::GameObject::Create("Holder", &avatar.Transform(), true);
    // A leftover child that building the avatar has to clear away; otherwise the holder would show
    // two.
    engine::GameObject::Create("Old", &holder->Transform(), true);
    avatar.avatarHolder = engine::Ref<engine::RectTransform>(holder->RectTransformOrNull());
    auto model = Load(Mission("42", DAILY, json::array({ChallengeAt(1, "I", 1)})));
    root->SetActive(true);
    view->Initialize(model, popup);
    // The avatar arrives asynchronously, so frames are pumped until the host is asked to dress it,
    // for five seconds at most. The step after it lets the old child's removal take effect before
    // the children are counted.
    ASSERT_TRUE(PumpUntil([&] { return !avatarGeneral.avatars.empty(); }, std::chrono::seconds(5)));
    Step();
    ASSERT_EQ(holder->Transform().ChildCount(), 1) << "the old child is gone";
    // Comparing whole lists shows that the host was asked exactly once, and for the very object
    // now in the holder.
    EXPECT_EQ(avatarGeneral.avatars,
              std::vector<engine::GameObject*>{&holder->Transform().GetChild(0)->GameObject()});
}

// The mission itself is complete in each case; the idle state follows what the player last saw, so
// the completion can still be played for someone who has not seen it.
TEST_F(MissionTemplateViewTest, TheCompletionWidgetIdlesInTheStateLastSeenAndPlaysTheCompletion) {
    const auto loaded =
        Await(engine::Assets::Load<engine::AnimatorController>("Anim/MissionCompletion"));
    ASSERT_NE(loaded.Result(), nullptr);
    auto& completion = AddWidget<GenericMissionCompletionView>("Completion");
    auto& animator = completion.GameObject().AddComponent<engine::Animator>();
    animator.SetController(loaded.Result());
    completion.animator = engine::Ref<engine::Animator>(&animator);
    completion.completedTrigger = "Completed";
    completion.completeIdleTrigger = "CompleteIdle";
    completion.incompleteIdleTrigger = "IncompleteIdle";
    json mission =
        Mission("43", DAILY, json::array({ChallengeAt(1, "A", 3), ChallengeAt(2, "C", 3)}));
    mission["cCId"] = 2;
    auto model = Load(mission);
    ASSERT_NE(model, nullptr);
    root->SetActive(true);
    struct Case {
        const char* name;
        std::optional<std::pair<int32_t, int32_t>> seen;
        const char* idle;
    };
    // The last challenge has 3 steps, so order 2 at 2 is still short and only order 2 at 3 counts
    // as complete. The cases share one animator, so the last also has to lead it out of
    // "Incomplete".
    for (const Case& c : {Case{"never seen", std::nullopt, "Incomplete"},
                          Case{"seen short of the end", std::make_pair(2, 2), "Incomplete"},
                          Case{"seen at the end", std::make_pair(2, 3), "Complete"}}) {
        SCOPED_TRACE(c.name);
        engine::Prefs::Store().DeleteAll();
        if (c.seen)
            StoreSeen(*model, c.seen->first, c.seen->second);
        // Made after the record is written or erased, so the widget's lookup finds this case's
        // state and not the previous one's.
        MakeController();
        completion.UpdateView(model);
        // A trigger takes effect when the animator next updates, so the state is read after a
        // frame.
        Step();
        EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName(c.idle));
    }
    completion.ShowComplete();
    Step();
    EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Completed"));
    // Long enough for the completion animation to finish and pass into its idle state. An idle
    // trigger left pending by the cases above would pull the animator away in this time.
    StepFor(engine::Seconds(1));
    EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Complete"))
        << "and stays there: no idle set before is left to fire";
}

}  // namespace
