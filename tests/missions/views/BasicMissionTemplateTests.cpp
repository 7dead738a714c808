// The authored basic mission template on the engine's UI tree, headless,
// initialised as the in-app-message mission popup does: missions from the
// mission controller over the fake game server on loopback (claims as real
// "claimChallengePrize" requests), the last seen records in the key-value
// store, sounds through a recording adapter, and every fill, tween and
// animator wait on the manual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "goods/views/RegisterGoodsViewTypes.h"
#include "missions/model/MissionMetaParams.h"
#include "missions/views/BasicChallengeParentView.h"
#include "missions/views/BasicChallengeView.h"
#include "missions/views/BasicMissionView.h"
#include "missions/views/ChallengeClaimView.h"
#include "missions/views/MissionProgressView.h"
#include "missions/views/RegisterMissionsViewTypes.h"
#include "platform/contract/IQuarloPopupRef.h"
#include "support/RecordingGoodsAdapter.h"
#include "support/RecordingPopupAdapter.h"

#include "../MissionControllerFixture.h"

namespace basic_mission_template_tests {

using json = engine::Json;
using MissionJson::Challenge;
using MissionJson::Coins;
using MissionJson::Mission;

// The tests on this type look at the overlay, the progress and the saved record; the ones that tap
// a challenge to claim it use PETS.
constexpr int32_t DAILY = 1;
constexpr int32_t PETS = 20;  // no claim popup of its own: the final claim view shows

// The host popup's handle: counts its closes, and runs onClose first.
struct HostPopup : engine::Component, IQuarloPopupRef {
    // Goes up after onClose has returned, so inside the callback it still holds the number of
    // earlier closes.
    int closes = 0;
    std::function<void()> onClose;
    void Close() override {
        // An unset onClose is skipped. Running it before the count lets a test look at the state
        // of the world at the moment the template asks for the close, which is how the
        // save-before-close order is proved.
        if (onClose)
            onClose();
        ++closes;
    }
    // Content is ignored and Content() stays null, because Open puts the template directly under
    // the host object and the view reaches the popup through this handle.
    void AddContent(engine::GameObject*) override {}
    engine::GameObject* Content() const override { return nullptr; }
    engine::GameObject* RootObject() const override { return &GameObject(); }
};

// Also records the container each claim's goods fly from.
struct ContainerGoods : RecordingGoodsAdapter {
    std::vector<engine::Transform*> claimContainers;
    void OnGoodsClaimed(const QuarloGoodsList& goods, engine::Transform* parent,
                        std::function<void()> callback, bool playAnimation) override {
        // Recorded before the base call, so the container is already in the list whatever the base
        // adapter then does with the callback.
        claimContainers.push_back(parent);
        RecordingGoodsAdapter::OnGoodsClaimed(goods, parent, std::move(callback), playAnimation);
    }
};

// Builds one challenge as the server would send it, with its order deciding the prize: order 3
// carries Coins(300). Progress and steps become the bar text, so ChallengeAt(1, "I", 2) reads
// "2/3" and ChallengeAt(1, "C", 5, 5) ends at "5/5".
json ChallengeAt(int32_t order, const std::string& status, int32_t progress, int32_t steps = 3) {
    json challenge = Challenge(order, 1, status, {steps});
    challenge["uCPs"] = progress;
    challenge["gLt"] = json::array({Coins(100 * order)});
    return challenge;
}

class BasicMissionTemplateTest : public MissionControllerFixture {
protected:
    // The base fixture comes first because the controller is built from its members. The view
    // types and the asset root are in place before Open instantiates the template.
    void SetUp() override {
        MissionControllerFixture::SetUp();
        RegisterMissionsViewTypes(engine::Types::Global());
        RegisterGoodsViewTypes(engine::Types::Global());
        // Points at the source tree's own assets, so the tests run against the template as it is
        // authored there and notice when its paths or slot count change.
        engine::Paths::SetReadOnlyAssets(std::filesystem::path(GONDEL_SOURCE_DIR) / "assets");
        controller = QuarloMissionController::Initialize(&general, &popups, nullptr, &sounds,
                                                         &catalogue, nullptr, &goods, nullptr,
                                                         peer.BaseUrl(), nullptr, &config, true);
        // A fatal failure in SetUp leaves it at once and GoogleTest then skips the test body, so
        // no test runs without a controller.
        ASSERT_NE(controller, nullptr);
        ASSERT_TRUE(Await(controller->GetContentContainers()));
        host = engine::GameObject::Create("Popup", nullptr, true);
        // The component belongs to the host object, so this pointer is good until TearDown
        // destroys the host.
        popup = &host->AddComponent<HostPopup>();
        // Most missions here are shorter than the template's four slots.
        ExpectErrors({BasicChallengeParentView::NO_CHALLENGE_ERROR});
    }
    void TearDown() override {
        // The popup goes first and a frame runs after it, while the controller, the server and the
        // clock that the views work with are still standing. The base teardown has to stay last.
        engine::Destroy(host);
        Step();
        MissionControllerFixture::TearDown();
    }

    std::shared_ptr<QuarloMissionModel> Load(json mission) {
        // Must be read before the next statement moves the mission into the array.
        const int32_t type = mission["mTe"].get<int32_t>();
        missions.SetMissions(json::array({std::move(mission)}));
        // The result of the wait is not looked at here; callers assert on the returned model
        // instead, which is where a load that brought no mission of this type shows up.
        Await(controller->GetData(std::nullopt));
        return Model().GetMissionByType(type);
    }
    // Plants a record of what the player saw last time, then replaces the controller and loads the
    // missions again. Tests therefore ask Model() for the mission after this call instead of
    // keeping the model that Load returned.
    void StoreSeen(const QuarloMissionModel& mission, int32_t order, int32_t progress,
                   std::map<int32_t, ChallengeStatus> statuses) {
        MissionMetaParams seen;
        seen.LastVisibleOrder = order;
        seen.LastVisibleProgress = progress;
        seen.LastChallengeStatuses = std::move(statuses);
        // The key comes from the controller itself, so the record lands exactly where the view's
        // own save goes and where Stored looks for it.
        engine::Prefs::Store().SetString(
            controller->MetaKey(mission.MissionId(), mission.MissionType()), seen.ToJson());
        // A fresh controller reads it from the device, as after a restart.
        controller = QuarloMissionController::Initialize(&general, &popups, nullptr, &sounds,
                                                         &catalogue, nullptr, &goods, nullptr,
                                                         peer.BaseUrl(), nullptr, &config, true);
        Await(controller->GetContentContainers());
        Await(controller->GetData(std::nullopt));
    }
    // Reads the key-value store and not the controller's memory, so a value here proves that a
    // save really happened. A missing key gives nullopt, which keeps "never saved" apart from a
    // record holding zeros.
    std::optional<MissionMetaParams> Stored(const QuarloMissionModel& mission) {
        const std::string key = controller->MetaKey(mission.MissionId(), mission.MissionType());
        if (!engine::Prefs::Store().HasKey(key))
            return std::nullopt;
        return MissionMetaParams::FromJson(engine::Prefs::Store().GetString(key));
    }
    // The authored template under the host, initialised with the mission
    // of the type as the message popup does.
    BasicMissionView& Open(int32_t type) {
        engine::GameObject* made =
            engine::Instantiate("Missions/BasicMissionTemplate", &host->Transform());
        EXPECT_NE(made, nullptr);
        view = made->GetComponent<BasicMissionView>();
        EXPECT_NE(view, nullptr);
        // The model is taken from the current controller, so Load and, where used, StoreSeen must
        // come before Open. No frame is stepped here, which lets a test check what the very first
        // frame does.
        view->Initialize(Model().GetMissionByType(type), popup);
        return *view;
    }
    engine::GameObject& At(const std::string& path) const {
        // Paths start below the template's root, as in "Panel/CloseButton". Inactive objects are
        // found too: the tests look up the closed overlay and the final claim view before it is
        // shown.
        engine::Transform* found = view->Transform().FindByPath(path);
        EXPECT_NE(found, nullptr) << path;
        return found->GameObject();
    }
    BasicChallengeView& Slot(int i) const {
        // The index counts from 0 while challenge orders count from 1, so Slot(0) shows the
        // challenge of order 1. The current view is asked for anew on each call.
        BasicChallengeView* slot =
            view->_challengeParentViews[static_cast<size_t>(i)]->CurrentChallengeView();
        EXPECT_NE(slot, nullptr) << i;
        return *slot;
    }
    std::string BarText(int i) const {
        return Slot(i)
            .Transform()
            .FindByPath("Card/Bar/Progress")
            ->GameObject()
            .GetComponent<engine::Text>()
            ->GetText();
    }
    // The bar's filled fraction, not the step count: progress 2 of 5 reads as 0.4.
    float BarValue(int i) const {
        return Slot(i)
            .Transform()
            .FindByPath("Card/Bar")
            ->GameObject()
            .GetComponent<engine::Slider>()
            ->Value();
    }
    float ProgressValue() const { return view->_missionProgressView->_missionProgressBar->Value(); }
    static bool InState(const BasicChallengeView& slot, const char* state) {
        return slot._animator->GetCurrentStateInfo(0).IsName(state);
    }
    // The clips played so far, as the view fields that hold them.
    std::vector<std::shared_ptr<engine::AudioClip>> Played() const {
        std::vector<std::shared_ptr<engine::AudioClip>> clips;
        for (const auto& played : sounds.played)
            clips.push_back(played.clip);
        // Comparing these shared pointers compares addresses, so a test that matches them with the
        // view's fields proves which clip objects played and in what order.
        return clips;
    }
    // The assertion is fatal only to this helper: without a button it returns and the calling test
    // goes on, with the failure recorded.
    void Tap(engine::GameObject& object) {
        engine::Button* button = object.GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << object.Name();
        button->Click();
    }
    // Counts requests as the server received them, so a refused claim counts as well as a granted
    // one.
    size_t Claims() const { return missions.Received(FakeMissionsServer::CLAIM).size(); }

    RecordingPopupAdapter popups;
    ContainerGoods goods;
    // Not owned here. StoreSeen points it at a fresh controller, so a copy kept from before that
    // call would be out of date.
    QuarloMissionController* controller = nullptr;
    engine::GameObject* host = nullptr;
    HostPopup* popup = nullptr;
    // Set by Open; At, Slot and the bar helpers go through it and need Open to have run.
    BasicMissionView* view = nullptr;
};

TEST_F(BasicMissionTemplateTest, AFirstViewWaitsOnTheFirstTimeOverlayBeforeAnyProgress) {
    auto mission = Load(Mission(
        "61", DAILY,
        json::array({ChallengeAt(1, "I", 2), ChallengeAt(2, "L", 0), ChallengeAt(3, "L", 0)})));
    ASSERT_NE(mission, nullptr);
    BasicMissionView& basic = Open(DAILY);
    // No record was stored, so this is a first view. Three seconds is well beyond the delay before
    // the progress, so the missing record below is due to the open overlay and not to checking too
    // early.
    StepFor(engine::Seconds(3));
    EXPECT_TRUE(basic.IsFtueOpen());
    EXPECT_TRUE(At("Panel/FtueOverlay").ActiveSelf()) << "\"openFtue\" shows the overlay";
    EXPECT_EQ(Played(), std::vector{basic._ftueEntrySound});
    EXPECT_FALSE(Stored(*mission)) << "nothing seen yet";
    EXPECT_EQ(BarText(0), "2/3") << "shown as it is, not animated";
    EXPECT_EQ(Logs().CountContaining("current challenge model (mission 61, slot 3, 3 challenges)"),
              1u)
        << "the fourth slot has no challenge";

    Tap(At("Panel/FtueOverlay/CloseFtueButton"));
    StepFor(engine::Seconds(0.5));
    EXPECT_FALSE(basic.IsFtueOpen());
    EXPECT_FALSE(At("Panel/FtueOverlay").ActiveSelf());
    EXPECT_EQ(sounds.stops, 1) << "the entry sound stopped";
    EXPECT_EQ(Played(), (std::vector{basic._ftueEntrySound, basic._ftueExitSound}));
    ASSERT_TRUE(StepUntil([&] { return Stored(*mission).has_value(); }, engine::Seconds(5)));
    EXPECT_EQ(Stored(*mission)->LastVisibleOrder, 1);
    EXPECT_EQ(Stored(*mission)->LastVisibleProgress, 2);

    StepFor(engine::Seconds(2));  // past the button's own protection
    // The count is taken after the exit sound, so one more clip from the second tap would show as
    // a difference.
    const size_t played = sounds.played.size();
    Tap(At("Panel/FtueOverlay/CloseFtueButton"));
    StepFor(engine::Seconds(1));
    EXPECT_EQ(sounds.played.size(), played) << "the close-first-time button does nothing now";
}

TEST_F(BasicMissionTemplateTest, NoProgressAnimationAtTheFirstChallengeWithNothingDone) {
    auto mission =
        Load(Mission("62", DAILY, json::array({ChallengeAt(1, "I", 0), ChallengeAt(2, "L", 0)})));
    ASSERT_NE(mission, nullptr);
    // A record below the first challenge and its start: only the order 1 and
    // the progress 0 themselves keep the animation from playing.
    StoreSeen(*mission, 0, MissionMetaParams::NONE, {});
    Open(DAILY);
    // One frame is all the test allows. Had the view taken the delayed path, which the next test
    // still finds waiting after 0.95 seconds, the stored order would still be 0 here.
    Step();
    EXPECT_EQ(Stored(*Model().GetMissionByType(DAILY))->LastVisibleOrder, 1)
        << "saved on the first frame: no delay, no animation";
    EXPECT_TRUE(sounds.played.empty());
}

TEST_F(BasicMissionTemplateTest, TheProgressPlaysChallengeByChallengeWithTheProgressView) {
    json mission = Mission(
        "63", DAILY,
        json::array({ChallengeAt(1, "C", 5, 5), ChallengeAt(2, "I", 1, 3), ChallengeAt(3, "L", 0),
                     ChallengeAt(4, "L", 0), ChallengeAt(5, "L", 0)}));
    mission["cCId"] = 2;
    ASSERT_NE(Load(mission), nullptr);
    ExpectErrors({"has 5 challenges but its template has 4 challenge slots"});
    // The record puts the player at 2 of 5 in the first challenge with the second still locked.
    // The view must therefore fill slot 0 from 2/5 to 5/5, then unlock slot 1 and fill it from 0/3
    // to 1/3.
    StoreSeen(*Model().GetMissionByType(DAILY), 1, 2,
              {{1, ChallengeStatus::Active},
               {2, ChallengeStatus::Locked},
               {3, ChallengeStatus::Locked},
               {4, ChallengeStatus::Locked},
               {5, ChallengeStatus::Locked}});
    BasicMissionView& basic = Open(DAILY);
    const auto& mission_ = Model().GetMissionByType(DAILY);
    Step();
    EXPECT_EQ(BarText(0), "2/5") << "what was seen";
    EXPECT_EQ(BarText(1), "0/3");
    EXPECT_TRUE(InState(Slot(1), "locked"));
    StepFor(engine::Seconds(0.95));
    EXPECT_EQ(BarText(0), "2/5") << "the delay before the progress";

    StepFor(engine::Seconds(0.4));
    // The seen progress of 2 out of 5 is 0.4, so a larger value means that the fill has begun,
    // while slot 1 still shows its old text.
    EXPECT_GT(BarValue(0), 0.4f) << "slot 0 fills first";
    EXPECT_EQ(BarText(1), "0/3");
    EXPECT_EQ(ProgressValue(), 0.0f) << "the progress view has nothing to do at index 0";
    // The completed sound marks the end of slot 0's part. Waiting on it, and not on a fixed time,
    // keeps the checks below independent of the fill's exact length.
    ASSERT_TRUE(StepUntil([&] { return !Played().empty(); }, engine::Seconds(2)));
    EXPECT_EQ(Played(), std::vector{Slot(0)._completedSound});
    EXPECT_TRUE(InState(Slot(0), "completed"));
    EXPECT_EQ(BarText(0), "5/5");

    // Then slot 1 and the progress view together: the unlock, the fill from 0.
    ASSERT_TRUE(StepUntil([&] { return Played().size() == 2; }, engine::Seconds(2)));
    EXPECT_EQ(Played()[1], Slot(1)._unlockSound);
    EXPECT_GT(ProgressValue(), 0.0f) << "the progress view moves beside slot 1";
    EXPECT_TRUE(InState(Slot(1), "active"));
    // StoreSeen already left a record with order 1, so its mere presence proves nothing; the
    // change to order 2 is the sign that the whole sequence ended and was saved.
    ASSERT_TRUE(StepUntil(
        [&] { return Stored(*mission_).has_value() && Stored(*mission_)->LastVisibleOrder == 2; },
        engine::Seconds(5)));
    EXPECT_EQ(BarText(1), "1/3");
    EXPECT_EQ(ProgressValue(), 1.0f);
    EXPECT_EQ(Played().size(), 2u) << "slots 3 and 4 stay locked; no fifth slot";
    EXPECT_EQ(Logs().CountContaining("has 5 challenges but its template has 4"), 1u);
    EXPECT_FALSE(basic.IsFtueOpen());
}

TEST_F(BasicMissionTemplateTest, FiveChallengesInFourSlotsAnimateTheFirstFour) {
    ExpectErrors({"has 5 challenges but its template has 4 challenge slots"});
    json list = json::array();
    for (int32_t order = 1; order <= 5; ++order)
        list.push_back(ChallengeAt(order, "C", 3));
    // Gives the fifth challenge a text different from the other four, so that a swap to it could
    // be recognised in the texts collected below.
    list[4]["tId"] = 2;  // the fifth: "Win 3 games", were it ever shown
    ASSERT_NE(Load(Mission("64", DAILY, list)), nullptr);
    std::map<int32_t, ChallengeStatus> seen;
    for (int32_t order = 1; order <= 5; ++order)
        seen[order] = ChallengeStatus::Active;
    // Every challenge was last seen active with nothing done and is now completed at 3, so each of
    // the four slots has a status change to play.
    StoreSeen(*Model().GetMissionByType(DAILY), 1, 0, seen);
    Open(DAILY);
    const auto mission = Model().GetMissionByType(DAILY);
    const engine::Text* current = At("Panel/Progress/Current/Text").GetComponent<engine::Text>();
    std::vector<std::string> shown;
    // The condition doubles as a sampler: each time it is evaluated it notes the current text if
    // it differs from the last one noted. It ends when the stored progress turns from the planted
    // 0 to 3, so the list covers the whole run.
    ASSERT_TRUE(StepUntil(
        [&] {
            if (shown.empty() || shown.back() != current->GetText())
                shown.push_back(current->GetText());
            return Stored(*mission)->LastVisibleProgress == 3;
        },
        engine::Seconds(30)));
    EXPECT_EQ(Logs().CountContaining("has 5 challenges but its template has 4"), 1u);
    EXPECT_EQ(Played().size(), 4u) << "one completed sound per slot";
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(InState(Slot(i), "completed")) << i;
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "Win 3 games"), 0)
        << "the progress view never swapped to the challenge without a slot";
    EXPECT_GT(ProgressValue(), 0.0f);
}

TEST_F(BasicMissionTemplateTest, DisablingDuringTheProgressSavesNothingAndTheNextOpeningReplaysIt) {
    json mission =
        Mission("65", DAILY, json::array({ChallengeAt(1, "C", 5, 5), ChallengeAt(2, "I", 1, 3)}));
    mission["cCId"] = 2;
    ASSERT_NE(Load(mission), nullptr);
    StoreSeen(*Model().GetMissionByType(DAILY), 1, 2,
              {{1, ChallengeStatus::Active}, {2, ChallengeStatus::Locked}});
    BasicMissionView& basic = Open(DAILY);
    const auto model = Model().GetMissionByType(DAILY);
    // Lands in the middle of the sequence: the delay is over, since it still holds at 0.95 seconds
    // in the earlier test, but the save has not come yet.
    StepFor(engine::Seconds(1.3));
    basic.GameObject().SetActive(false);
    // Leaves time enough for a sequence that kept running in spite of the disabling to finish and
    // overwrite the record.
    StepFor(engine::Seconds(5));
    ASSERT_TRUE(Stored(*model).has_value());
    EXPECT_EQ(Stored(*model)->LastVisibleOrder, 1) << "unchanged";
    EXPECT_EQ(Stored(*model)->LastVisibleProgress, 2);
    // Taken before the view is enabled again, because sounds from the interrupted run may already
    // be in the list.
    const size_t before = Played().size();

    basic.GameObject().SetActive(true);
    // The record kept order 1, so the view starts from the same point again; order 2 appears once
    // the replay has run to its end.
    ASSERT_TRUE(
        StepUntil([&] { return Stored(*model)->LastVisibleOrder == 2; }, engine::Seconds(10)));
    EXPECT_GT(Played().size(), before) << "the progress played again";
    EXPECT_EQ(Played().back(), Slot(1)._unlockSound);
}

TEST_F(BasicMissionTemplateTest, TheCloseButtonSavesBeforeItCloses) {
    auto mission = Load(Mission("66", DAILY, json::array({ChallengeAt(1, "I", 2)})));
    ASSERT_NE(mission, nullptr);
    bool savedAtClose = false;
    // Nothing was planted in the store for this mission, so a record found inside the callback can
    // only come from the save made on the way to this close.
    popup->onClose = [&] { savedAtClose = Stored(*mission).has_value(); };
    Open(DAILY);
    StepFor(engine::Seconds(1));  // the first-time overlay waits
    Tap(At("Panel/CloseButton"));
    EXPECT_EQ(popup->closes, 1);
    EXPECT_TRUE(savedAtClose);
}

TEST_F(BasicMissionTemplateTest, ACompletedChallengeSeenCompletedClaimsOnceOnTwoQuickTaps) {
    json mission =
        Mission("67", PETS, json::array({ChallengeAt(1, "C", 3), ChallengeAt(2, "L", 0)}));
    ASSERT_NE(Load(mission), nullptr);
    // The record matches the loaded mission in order, progress and status, so there is no progress
    // to play and the slot can be claimed straight away.
    StoreSeen(*Model().GetMissionByType(PETS), 1, 3,
              {{1, ChallengeStatus::Completed}, {2, ChallengeStatus::Locked}});
    missions.SetClaim(json::array({Coins(100)}));
    Open(PETS);
    ASSERT_TRUE(StepUntil([&] { return Stored(*Model().GetMissionByType(PETS)).has_value(); },
                          engine::Seconds(3)));
    StepFor(engine::Seconds(1));
    EXPECT_TRUE(sounds.played.empty()) << "no status animation: nothing changed";
    EXPECT_TRUE(InState(Slot(0), "completed"));

    BasicChallengeView& slot = Slot(0);
    // No frame is stepped between the two taps, so the second arrives while the first claim is
    // still under way.
    Tap(slot.GameObject());
    Tap(slot.GameObject());
    // The claim travels to the loopback server and back, so this wait has a std::chrono limit,
    // unlike the waits measured in engine::Seconds on the manual clock.
    ASSERT_TRUE(PumpUntil([&] { return !goods.claims.empty(); }, std::chrono::seconds(5)));
    // Lets outstanding work finish before the requests are counted; a second claim still on its
    // way would otherwise be missed.
    Settle();
    EXPECT_EQ(Claims(), 1u);
    EXPECT_NE(missions.Received(FakeMissionsServer::CLAIM)[0].dump().find("\"mId\":\"67\""),
              std::string::npos);
    ASSERT_EQ(goods.claimContainers.size(), 1u);
    EXPECT_EQ(goods.claimContainers[0], slot.goodsView.Get()) << "from the reward container";
    EXPECT_TRUE(goods.claims[0].playAnimation);
    // The claim sound comes first and the awarded sound second; the exact list also rules out a
    // repeat caused by the second tap.
    EXPECT_EQ(Played(), (std::vector{slot._claimSound, slot._awardedSound}));
    EXPECT_TRUE(InState(slot, "awarded"));
}

TEST_F(BasicMissionTemplateTest, AFailedClaimPlaysClaimFailedAndALaterTapClaimsAgain) {
    json mission =
        Mission("68", PETS, json::array({ChallengeAt(1, "C", 3), ChallengeAt(2, "L", 0)}));
    ASSERT_NE(Load(mission), nullptr);
    StoreSeen(*Model().GetMissionByType(PETS), 1, 3,
              {{1, ChallengeStatus::Completed}, {2, ChallengeStatus::Locked}});
    ExpectErrors({"Failed getting claimed goods for mission 68"});
    missions.Refuse(FakeMissionsServer::CLAIM, 3);
    // Answers the popup that the failed claim brings up with Close, so the claim ends there and is
    // not sent again until the later tap.
    popups.choices = {RecordingPopupAdapter::Choice::Close};
    Open(PETS);
    StepFor(engine::Seconds(1));
    BasicChallengeView& slot = Slot(0);
    Tap(slot.GameObject());
    ASSERT_TRUE(PumpUntil([&] { return slot.IsCompleted(); }, std::chrono::seconds(5)));
    // Gives the animator frames in which to reach the state after the slot has become completed
    // again.
    StepFrames(2);
    EXPECT_TRUE(InState(slot, "claimFailed"));
    EXPECT_TRUE(goods.claims.empty());

    missions.SetClaim(json::array({Coins(100)}));
    // Time for the button's own protection to pass, as after the overlay's button in the first
    // test, so that the next tap counts.
    StepFor(engine::Seconds(2));
    Tap(slot.GameObject());
    ASSERT_TRUE(PumpUntil([&] { return !goods.claims.empty(); }, std::chrono::seconds(5)));
    // One refused request and one granted. The slot no longer counts as completed once its prize
    // is claimed, which the next check confirms.
    EXPECT_EQ(Claims(), 2u);
    EXPECT_FALSE(slot.IsCompleted());
}

TEST_F(BasicMissionTemplateTest, TheLastClaimShowsTheFinalClaimViewWhoseCloseClosesTheTemplate) {
    // With a single challenge its claim is also the mission's last, which is what brings up the
    // final claim view.
    ASSERT_NE(Load(Mission("69", PETS, json::array({ChallengeAt(1, "C", 3)}))), nullptr);
    StoreSeen(*Model().GetMissionByType(PETS), 1, 3, {{1, ChallengeStatus::Completed}});
    missions.SetClaim(json::array({Coins(750)}));
    Open(PETS);
    StepFor(engine::Seconds(1));
    Tap(Slot(0).GameObject());
    engine::GameObject& final = At("FinalClaim");
    ASSERT_TRUE(PumpUntil([&] { return final.ActiveSelf(); }, std::chrono::seconds(5)));
    bool shownInFinal = false;
    // Goods are populated at other locations too, so the list is searched for an entry at the
    // final view's location holding exactly one item, the Coins(750) of the claim.
    for (const auto& populated : goods.populated)
        shownInFinal = shownInFinal || (populated.location == ChallengeClaimView::GOODS_LOCATION &&
                                        populated.goods.Goods.size() == 1);
    EXPECT_TRUE(shownInFinal) << "the final claim view shows the goods";
    StepFor(engine::Seconds(2));
    Tap(At("FinalClaim/Panel/CloseButton"));
    // The close is waited for over some frames here, whereas the template's own close button has
    // closed the popup by the time its tap returns.
    ASSERT_TRUE(StepUntil([&] { return popup->closes == 1; }, engine::Seconds(3)));
}

}  // namespace basic_mission_template_tests
