// The weekly mission's panel on the engine's UI tree, headless: a panel
// built here over the real mission controller and missions model, fed by the
// fake game server's missions commands on loopback (the automatic claims
// are real requests), the last-seen record in the key-value store, the
// slider tween and the marker delays on the manual clock, and sounds on the
// recording adapter.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <filesystem>
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerParser.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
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
#include "goods/QuarloGoodsJsonParser.h"
#include "goods/QuarloGoodsList.h"
#include "goods/views/RegisterGoodsViewTypes.h"
#include "missions/content/MissionsContentContainer.h"
#include "missions/model/MissionMetaParams.h"
#include "missions/model/QuarloMissionsModel.h"
#include "missions/views/LastWeeklyChallengeView.h"
#include "missions/views/RegisterMissionsViewTypes.h"
#include "missions/views/WeeklyChallengeView.h"
#include "missions/views/WeeklyChallengesHolderView.h"
#include "missions/views/WeeklyDashChallengeClaimPopup.h"
#include "missions/views/WeeklyMissionView.h"

#include "support/RecordingPopupAdapter.h"

#include "../MissionControllerFixture.h"

namespace weekly_mission_tests {

using json = engine::Json;
using MissionJson::Challenge;
using MissionJson::Mission;

// The mission type under which the model and the controller look up the weekly mission.
constexpr int32_t WEEKLY = 12;
// The name ties the template registered in SetUp to the prefab reference set in MakePanel; both
// must use it.
constexpr const char* MARKER = "Test/WeeklyMarker";
// Repeats by hand the length of the WeeklyFTUE clip in PANEL_ANIMATOR. Change both together, or
// the waits of the first-time tests no longer fall just before and just after its end.
constexpr float FTUE_SECONDS = 2.0f;

// Layer 0 the daily one, layer 1 the weekly one; the first-time clip lasts
// FTUE_SECONDS.
constexpr const char* PANEL_ANIMATOR = R"({
  "format": "gondel-animator/1",
  "parameters": [{"name": "SpecialEntry_Challenges", "type": "trigger"}],
  "clips": [{"name": "WeeklyFTUE", "length": 2.0}],
  "layers": [
    {"name": "Daily", "default": "Idle", "states": [{"name": "Idle"}], "transitions": []},
    {"name": "Weekly", "default": "Locked",
     "states": [{"name": "Locked"}, {"name": "Active"}, {"name": "CometEndMove"},
                {"name": "FTUE", "clip": "WeeklyFTUE"}],
     "transitions": []}
  ]
})";

// There are no parameters or transitions, so a marker changes state only when code plays one by
// name, and then stays there. The state a test reads is therefore the one the view asked for.
constexpr const char* MARKER_ANIMATOR = R"({
  "format": "gondel-animator/1", "parameters": [], "clips": [],
  "layers": [{"name": "Base", "default": "Active",
              "states": [{"name": "Active"}, {"name": "Completed"}, {"name": "ActiveToCompleted"}],
              "transitions": []}]
})";

// Builds on the shared Challenge helper with one step count and then sets the progress field,
// which that helper is not given.
json WeeklyChallenge(int32_t order, const std::string& status, int32_t steps, int32_t progress) {
    json challenge = Challenge(order, 1, status, {steps});
    challenge["uCPs"] = progress;
    return challenge;
}

// A weekly mission of these step counts, whose accumulated progress is
// `done` (challenges before it Completed when completed, else Awarded).
json Weekly(const std::string& id, std::vector<int32_t> steps, int32_t done, bool completed = false,
            int64_t secondsLeft = 3600) {
    json challenges = json::array();
    int32_t order = 1;
    int32_t left = done;
    int32_t active = 0;
    for (int32_t count : steps) {
        // Spends the progress on the challenges in order. For steps 2, 3, 5 and done 7, the first
        // takes 2, the second takes 3 and the third keeps the remaining 2 as its partial progress.
        // A challenge of 0 steps counts as finished even when nothing is left.
        if (left >= count) {
            challenges.push_back(WeeklyChallenge(order, completed ? "C" : "A", count, count));
            left -= count;
        } else {
            // The first unfinished challenge takes what is left, and the ones after it get 0. All
            // of them have status I; only cCId tells which one is current.
            challenges.push_back(WeeklyChallenge(order, "I", count, left));
            left = 0;
            if (active == 0)
                active = order;
        }
        ++order;
    }
    json mission = Mission(id, WEEKLY, std::move(challenges));
    // When no challenge is unfinished, the current one is the last: after steps 2, 3, 5 with done
    // 10, order has run on to 4 and cCId becomes 3.
    mission["cCId"] = active == 0 ? order - 1 : active;
    // Zero or less leaves no time; the availability test passes -10 to get an expired mission.
    mission["eDIl"] = secondsLeft;
    return mission;
}

std::shared_ptr<const engine::AnimatorController> Controller(const char* text) {
    return engine::AnimatorControllerParser::Parse(text, "test");
}

// Factory behind the marker template. The root is detached and handed over to the caller, and the
// refs point at components on the root and on its child, so they stay valid as long as the root
// lives.
std::unique_ptr<engine::GameObject> BuildMarker() {
    auto root = engine::GameObject::CreateDetached("Marker", true);
    auto& view = root->AddComponent<WeeklyChallengeView>();
    auto& animator = root->AddComponent<engine::Animator>();
    animator.SetController(Controller(MARKER_ANIMATOR));
    view._animator = engine::Ref<engine::Animator>(&animator);
    engine::GameObject* text = engine::GameObject::Create("Text", &root->Transform(), true);
    view._text = engine::Ref<engine::Text>(&text->AddComponent<engine::Text>());
    return root;
}

// Fixture for a panel built by hand. The usual order is Seen, Load, MakePanel, then 1.5 s of game
// time before OnTabEntered, because the run that starts with the panel ignores further runs until
// its claim delay is over. Tests of the first-time animation leave Seen out.
class WeeklyMissionViewTest : public MissionControllerFixture {
protected:
    void SetUp() override {
        MissionControllerFixture::SetUp();
        RegisterGoodsViewTypes(engine::Types::Global());
        RegisterMissionsViewTypes(engine::Types::Global());
        engine::Paths::SetReadOnlyAssets(std::filesystem::path(GONDEL_SOURCE_DIR) / "assets");
        engine::Assets::ReadCatalog();
        // SetUp runs for each test but the template registry outlives them, so the static makes
        // the registration happen once per process.
        static const bool registered = [] {
            engine::Templates::Register(MARKER, BuildMarker);
            return true;
        }();
        (void)registered;
        controller = &Make();
        // Makes the controller's popups land in the recording adapter, where the tests read them
        // back as a list of calls.
        controller->PopupGameAdapter = &popups;
        ASSERT_TRUE(Await(controller->GetContentContainers()));
        // No claim popup template is authored in the test's container.
        ExpectErrors({"failed to create the popup", "but GoodsGameAdapter is null"});
    }

    // Replaces the server's answer and fetches it, so the shared model holds the new mission
    // before the test drives the view. Calling it again in the middle of a test plays the part of
    // progress made elsewhere.
    void Load(json missionList) {
        missions.SetMissions(std::move(missionList));
        Await(controller->GetData(std::nullopt));
    }
    // The player has seen the weekly mission before.
    void Seen() {
        // Changes the record returned by the controller in place, to challenge 1 with no progress.
        auto record = controller->GetLastViewedChallenge(WEEKLY, "");
        record->LastVisibleOrder = 1;
        record->LastVisibleProgress = 0;
    }

    // The panel as the missions tab holds it, created hidden.
    WeeklyMissionView& MakePanel() {
        // Builds the smallest tree the view needs: a status text, and a dash whose own object
        // serves as slider, holder and parent of the markers, with the fixed last view below it.
        // The fixture's pointers are set to the new panel, so after a second call they no longer
        // reach the first.
        engine::GameObject* root = engine::GameObject::Create("Weekly", nullptr, true);
        auto& animator = root->AddComponent<engine::Animator>();
        animator.SetController(Controller(PANEL_ANIMATOR));
        engine::GameObject* status = engine::GameObject::Create("Status", &root->Transform(), true);
        engine::GameObject* dashObject =
            engine::GameObject::Create("Dash", &root->Transform(), true);
        auto& dash = dashObject->AddComponent<WeeklyChallengesHolderView>();
        slider = &dashObject->AddComponent<engine::Slider>();
        dash._slider = engine::Ref<engine::Slider>(slider);
        dash._challengesParent = engine::Ref<engine::Transform>(&dashObject->Transform());
        dash._weeklyChallengeViewPrefab = std::make_shared<engine::Template>(MARKER);
        engine::GameObject* lastObject =
            engine::GameObject::Create("Last", &dashObject->Transform(), true);
        last = &lastObject->AddComponent<LastWeeklyChallengeView>();
        engine::GameObject* rewards =
            engine::GameObject::Create("Rewards", &lastObject->Transform(), true);
        last->goodsView = engine::Ref<engine::Transform>(&rewards->Transform());
        lastText = &engine::GameObject::Create("Text", &lastObject->Transform(), true)
                        ->AddComponent<engine::Text>();
        last->_text = engine::Ref<engine::Text>(lastText);
        // The prize button lies under the transform given as goodsView. Its clicks are counted
        // because the end of the first-time animation shows itself as a click on it.
        prize = &engine::GameObject::Create("Prize", &rewards->Transform(), true)
                     ->AddComponent<engine::Button>();
        prize->OnClick().AddListener([this] { ++prizeClicks; });
        dash._lastWeeklyChallengeViewPrefab = engine::Ref<LastWeeklyChallengeView>(last);
        holder = &dash;

        // The component is added before its references are filled in, so no frame may run between
        // this line and the Step below.
        auto& panel = root->AddComponent<WeeklyMissionView>();
        panel._animator = engine::Ref<engine::Animator>(&animator);
        panel._FTUEAnimationClip = "WeeklyFTUE";
        statusText = &status->AddComponent<engine::Text>();
        panel._statusText = engine::Ref<engine::Text>(statusText);
        panel._errorLoadingDataText = "error loading";
        panel._startingSoonLoadingDataText = "starting soon";
        panel.weeklyChallengesHolderView = engine::Ref<WeeklyChallengesHolderView>(&dash);
        panelAnimator = &animator;
        // The first frame starts the creation run: on return _claimingChallenges is set and the
        // claim delay is already counting.
        Step();
        return panel;
    }
    // Steps game time in frames of 50 ms.
    void StepFor(float seconds) {
        // The small margin absorbs the rounding of repeated float additions: 0.2 s gives four
        // frames, where a sum just below 0.2 would otherwise add a fifth. A time that is no
        // multiple of 50 ms is rounded up to a whole frame.
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f)
            Step(std::chrono::milliseconds(50));
    }
    // Counts the requests that arrived, including those the server refused.
    size_t Claims() const { return missions.Received(FakeMissionsServer::CLAIM).size(); }
    // Collects the horizontal anchors of the live markers and skips refs whose object is gone. On
    // the way it checks that each marker is pinned to a point of the bar, with equal left and
    // right anchors and a lower anchor of 0.35.
    std::vector<float> MarkerAnchors() const {
        std::vector<float> anchors;
        for (const auto& marker : holder->_weeklyChallengeViews)
            if (const WeeklyChallengeView* view = marker.Get()) {
                const engine::RectTransform* rect = view->GameObject().RectTransformOrNull();
                anchors.push_back(rect->AnchorMin().x);
                EXPECT_FLOAT_EQ(rect->AnchorMin().y, 0.35f);
                EXPECT_FLOAT_EQ(rect->AnchorMax().x, rect->AnchorMin().x);
            }
        return anchors;
    }
    // Asks the weekly layer of the animator; the daily layer has its own states and would not tell
    // the same thing.
    bool WeeklyState(const char* name) const {
        return panelAnimator->GetCurrentStateInfo(WeeklyMissionView::WEEKLY_LAYER).IsName(name);
    }
    // A null clip counts as 0. Otherwise a clip missing from the content would match sounds that
    // were played without a clip, and a test could pass on them.
    size_t SoundsOf(const std::shared_ptr<engine::AudioClip>& clip) const {
        size_t count = 0;
        for (const auto& played : sounds.played)
            count += played.clip == clip && clip != nullptr ? 1 : 0;
        return count;
    }
    const MissionsContentContainer& Content() const {
        return *controller->MissionsContentContainer;
    }

    // Refers to the object returned by the base fixture's Make; nothing here deletes it.
    QuarloMissionController* controller = nullptr;
    RecordingPopupAdapter popups;
    // This pointer and the ones below reach into the panel built last by MakePanel and dangle once
    // that panel is destroyed.
    WeeklyChallengesHolderView* holder = nullptr;
    LastWeeklyChallengeView* last = nullptr;
    engine::Slider* slider = nullptr;
    engine::Text* lastText = nullptr;
    engine::Text* statusText = nullptr;
    engine::Button* prize = nullptr;
    engine::Animator* panelAnimator = nullptr;
    int prizeClicks = 0;
};

// Covers the delayed claim from start to end. With steps 2, 3, 5 and a progress of 5, challenges 1
// and 2 are completed and the third is untouched, so exactly two claims are due although the tab
// is never entered.
TEST_F(WeeklyMissionViewTest, CompletedChallengesAreClaimedTogetherAfterTheDelayEvenWhileHidden) {
    Seen();
    Load(json::array({Weekly("w1", {2, 3, 5}, 5, true)}));
    missions.SetClaim(json::array({MissionJson::Coins(50)}));
    WeeklyMissionView& panel = MakePanel();
    // Hidden at creation: nothing is shown...
    EXPECT_TRUE(holder->_weeklyChallengeViews.empty());
    EXPECT_TRUE(panel._claimingChallenges);
    // ...and a second run during the wait is ignored.
    panel.UpdateView();
    // Stops just short of the delay, so nothing may have been sent yet; the next 0.2 s carry the
    // run past it.
    StepFor(1.4f);
    // A claim shows the loading overlay as it is sent.
    EXPECT_TRUE(std::find(popups.calls.begin(), popups.calls.end(), "ShowLoading") ==
                popups.calls.end());
    StepFor(0.2f);
    EXPECT_EQ(std::count(popups.calls.begin(), popups.calls.end(), "ShowLoading"), 2);
    ASSERT_TRUE(PumpUntil([&] { return Claims() >= 2; }, std::chrono::seconds(5)));
    // Gives a surplus claim the chance to arrive before the exact count. A third one would mean
    // that the second UpdateView had not been ignored.
    Settle();
    EXPECT_EQ(Claims(), 2u);
    // Both claims go out together, each on its own connection: the peer may
    // take them in either order.
    const auto bodies = missions.Received(FakeMissionsServer::CLAIM);
    const std::string both = bodies[0].dump() + bodies[1].dump();
    EXPECT_NE(both.find("\"oId\":1"), std::string::npos) << both;
    EXPECT_NE(both.find("\"oId\":2"), std::string::npos) << both;
    // The flag is cleared only after the claims have been answered, so it needs another wait on
    // the real connection.
    ASSERT_TRUE(PumpUntil([&] { return !panel._claimingChallenges; }, std::chrono::seconds(5)));
}

TEST_F(WeeklyMissionViewTest, NoCompletedChallengeClaimsNothingButBlocksRunsForTheDelay) {
    Seen();
    Load(json::array({Weekly("w1", {2, 3, 5}, 1)}));
    WeeklyMissionView& panel = MakePanel();
    panel.OnTabEntered();  // during the creation run's wait: ignored
    EXPECT_TRUE(holder->_weeklyChallengeViews.empty());
    // Even with nothing to claim the run holds its flag for the whole delay, which is why the tab
    // entry above built no markers and the one below does.
    StepFor(1.5f);
    Settle();
    EXPECT_FALSE(panel._claimingChallenges);
    EXPECT_EQ(Claims(), 0u);
    panel.OnTabEntered();
    StepFor(0.1f);
    // Three challenges give two markers; the last challenge is shown by the fixed last view.
    EXPECT_EQ(holder->_weeklyChallengeViews.size(), 2u);
}

TEST_F(WeeklyMissionViewTest, AFailedClaimIsClaimedAgainAtTheNextRun) {
    Seen();
    Load(json::array({Weekly("w1", {2, 3, 5}, 2, true)}));
    missions.Refuse(FakeMissionsServer::CLAIM);
    popups.choices = {RecordingPopupAdapter::Choice::Close};
    ExpectErrors({"failed to create the popup", "but GoodsGameAdapter is null",
                  "Failed getting claimed goods"});
    WeeklyMissionView& panel = MakePanel();
    StepFor(1.5f);
    ASSERT_TRUE(PumpUntil([&] { return Claims() >= 1; }, std::chrono::seconds(5)));
    ASSERT_TRUE(PumpUntil([&] { return !panel._claimingChallenges; }, std::chrono::seconds(5)));
    // From here the server accepts claims again. The missions are not loaded anew, so the
    // challenge is still completed in the model and the next run finds it once more.
    missions.SetClaim(json::array({MissionJson::Coins(50)}));
    panel.OnTabEntered();
    // The new run waits out its own claim delay before it sends anything.
    StepFor(1.6f);
    ASSERT_TRUE(PumpUntil([&] { return Claims() >= 2; }, std::chrono::seconds(5)));
}

TEST_F(WeeklyMissionViewTest, MarkersSitAtTheirCumulativeTargetsAndTheLastViewShowsTheTotal) {
    Seen();
    Load(json::array({Weekly("w1", {2, 3, 5}, 1)}));
    WeeklyMissionView& panel = MakePanel();
    StepFor(1.5f);
    panel.OnTabEntered();
    StepFor(0.2f);
    const std::vector<float> anchors = MarkerAnchors();
    ASSERT_EQ(anchors.size(), 2u);
    // The targets add up to 2, 5 and 10. The first two become markers at 2/10 and 5/10, and the
    // third is the total shown by the last view. A progress of 1 puts the slider at 1/10.
    EXPECT_FLOAT_EQ(anchors[0], 0.2f);
    EXPECT_FLOAT_EQ(anchors[1], 0.5f);
    EXPECT_EQ(holder->_weeklyChallengeViews[0]->_text->GetText(), "2");
    EXPECT_EQ(holder->_weeklyChallengeViews[1]->_text->GetText(), "5");
    EXPECT_EQ(lastText->GetText(), "10");
    EXPECT_FLOAT_EQ(slider->MaxValue(), 1.0f);
    EXPECT_FLOAT_EQ(slider->Value(), 0.1f);
    EXPECT_TRUE(WeeklyState("Active"));

    // A new mission id rebuilds the markers at once, without a tween.
    std::vector<WeeklyChallengeView*> before;
    for (const auto& marker : holder->_weeklyChallengeViews)
        before.push_back(marker.Get());
    // Steps 4 and 4 with a progress of 6 make one marker at 4/8 and a slider value of 6/8.
    Load(json::array({Weekly("w2", {4, 4}, 6)}));
    StepFor(1.5f);
    panel.OnTabEntered();
    // Far shorter than the one-second tween, so finding the final value after it shows that the
    // slider was set directly.
    StepFor(0.1f);
    ASSERT_EQ(MarkerAnchors(), std::vector<float>{0.5f});
    // The old pointer is only compared, never followed, because its marker may already be
    // destroyed.
    EXPECT_NE(holder->_weeklyChallengeViews[0].Get(), before[0]);
    EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
    EXPECT_EQ(lastText->GetText(), "8");
}

// A single challenge is also the last one, so the fixed view shows it alone, and a progress of 3
// out of 6 sets the slider to a half.
TEST_F(WeeklyMissionViewTest, OneChallengeBuildsNoMarker) {
    Seen();
    Load(json::array({Weekly("w1", {6}, 3)}));
    WeeklyMissionView& panel = MakePanel();
    StepFor(1.5f);
    panel.OnTabEntered();
    StepFor(0.1f);
    EXPECT_TRUE(holder->_weeklyChallengeViews.empty());
    EXPECT_EQ(lastText->GetText(), "6");
    EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
}

// Follows one tween and the marker it passes. The marker must change when the moving bar reaches
// it, neither at the update nor at the end.
TEST_F(WeeklyMissionViewTest, RisingProgressTweensTheSliderAndUpdatesAPassedMarkerOnTime) {
    Seen();
    Load(json::array({Weekly("w1", {2, 3, 5}, 3)}));
    WeeklyMissionView& panel = MakePanel();
    StepFor(1.5f);
    panel.OnTabEntered();
    StepFor(1.5f);
    ASSERT_FLOAT_EQ(slider->Value(), 0.3f);
    WeeklyChallengeView* atFive = holder->_weeklyChallengeViews[1].Get();
    ASSERT_EQ(atFive->TotalProgressNeededToAward, 5);
    // Sounds may have been played since the panel was built, so the count is taken now and
    // compared by its increase.
    const size_t completeSounds = SoundsOf(Content().WeeklyMissionChallengeCompleteAudioClip());

    // 3 to 7 of 10 with the second challenge completed on the way.
    Load(json::array({Weekly("w1", {2, 3, 5}, 7, true)}));
    // Calls the holder directly, which skips the panel's claim delay; the times below therefore
    // count from the start of the tween.
    holder->UpdateView(QuarloMissionsModel::Instance().GetMissionByType(WEEKLY));
    StepFor(0.15f);
    EXPECT_GT(slider->Value(), 0.3f);
    EXPECT_LT(slider->Value(), 0.7f);
    // After 0.15 s the bar has not reached 5 yet, so the marker must still hold its old model
    // although the mission already reports the challenge as completed.
    EXPECT_EQ(atFive->_challengeModel->Status(), ChallengeStatus::Active);
    StepFor(0.1f);  // (5 - 3) * 1 s / 10 = 0.2 s
    EXPECT_EQ(atFive->_challengeModel->Status(), ChallengeStatus::Completed);
    EXPECT_TRUE(atFive->_animator->GetCurrentStateInfo(0).IsName("ActiveToCompleted"));
    EXPECT_EQ(SoundsOf(Content().WeeklyMissionChallengeCompleteAudioClip()), completeSounds + 1);
    // Brings the total to 1.05 s, just past the end of the one-second tween.
    StepFor(0.8f);
    EXPECT_NEAR(slider->Value(), 0.7f, 1e-5f);

    // The last view plays the chest when its challenge completes.
    const size_t chestSounds = SoundsOf(Content().WeeklyMissionChestOpenAudioClip());
    // A progress of 10 completes the third challenge, the one shown by the last view.
    Load(json::array({Weekly("w1", {2, 3, 5}, 10, true)}));
    holder->UpdateView(QuarloMissionsModel::Instance().GetMissionByType(WEEKLY));
    StepFor(1.1f);
    EXPECT_EQ(SoundsOf(Content().WeeklyMissionChestOpenAudioClip()), chestSounds + 1);
    EXPECT_TRUE(panel.GameObject().ActiveSelf());
}

TEST_F(WeeklyMissionViewTest, ASliderAtItsTargetOnlyLogsAndANewUpdateCancelsARunningTween) {
    Seen();
    Load(json::array({Weekly("w1", {2, 3, 5}, 3)}));
    WeeklyMissionView& panel = MakePanel();
    StepFor(1.5f);
    panel.OnTabEntered();
    StepFor(1.5f);
    auto model = QuarloMissionsModel::Instance().GetMissionByType(WEEKLY);
    // A full update would write the total into this text. The placeholder surviving proves that
    // the update stopped before it touched the view.
    lastText->SetText("untouched");
    holder->UpdateView(model);
    StepFor(0.1f);
    EXPECT_TRUE(Logs().Contains(
        "Not updating weekly challenges progress bar as it is already at the target value."));
    EXPECT_EQ(lastText->GetText(), "untouched");

    Load(json::array({Weekly("w1", {2, 3, 5}, 9)}));
    holder->UpdateView(QuarloMissionsModel::Instance().GetMissionByType(WEEKLY));
    // Leaves the tween from 0.3 to 0.9 partly done, at a value already above the next target of
    // 0.4.
    StepFor(0.6f);
    Load(json::array({Weekly("w1", {2, 3, 5}, 4)}));
    const float midway = slider->Value();
    ASSERT_GT(midway, 0.4f);
    // Back below the shown value: set at once, the old tween no longer moves it.
    holder->UpdateView(QuarloMissionsModel::Instance().GetMissionByType(WEEKLY));
    // Longer than what remained of the old tween. Had it gone on running, the slider would have
    // ended at 0.9 instead of 0.4.
    StepFor(1.0f);
    EXPECT_FLOAT_EQ(slider->Value(), 0.4f);
}

// Runs the reasons for a locked panel and one available mission through the same steps. A locked
// panel has a text and no markers; an available one has an empty text and at least one marker.
TEST_F(WeeklyMissionViewTest, AvailabilityDecidesTheLockedStateAndItsText) {
    struct Case {
        const char* name;
        json missions;
        bool invalid;
        const char* text;
        bool locked;
    };
    const std::vector<Case> cases = {
        {"no weekly mission", json::array({Mission("d1", 1, json::array({Challenge(1)}))}), false,
         "starting soon", true},
        {"no data", json::array({Weekly("w1", {2, 3}, 1)}), true, "error loading", true},
        {"expired", json::array({Weekly("w1", {2, 3}, 1, false, -10)}), false, "starting soon",
         true},
        {"available", json::array({Weekly("w1", {2, 3}, 1)}), false, "", false},
    };
    ExpectErrors({"Claim success popup template is missing",
                  "WeeklyMissionView received a null QuarloMissionModel",
                  "WeeklyMissionView QuarloWeeklyMissionModel is null or have no challenges"});
    for (const Case& c : cases) {
        Seen();
        Load(c.missions);
        // The flag alone makes the second case an error: its mission is as valid as that of the
        // last case.
        controller->CurMissionNotValid = c.invalid;
        WeeklyMissionView& panel = MakePanel();
        StepFor(1.5f);
        panel.OnTabEntered();
        StepFor(0.1f);
        EXPECT_EQ(statusText->GetText(), c.text) << c.name;
        EXPECT_EQ(WeeklyState("Locked"), c.locked) << c.name;
        EXPECT_EQ(holder->_weeklyChallengeViews.empty(), c.locked) << c.name;
        engine::Destroy(&panel.GameObject());
        // Entering the tab began a run whose claim delay is still open. Waiting it out keeps the
        // destroyed panel's run from reaching into the next case.
        StepFor(1.6f);
        // The controller is shared by the cases, so the flag has to be reset by hand.
        controller->CurMissionNotValid = false;
    }
    EXPECT_TRUE(Logs().Contains("WeeklyMissionView received a null QuarloMissionModel"));
}

// Seen is not called, so entering the tab starts the first-time animation. The checks just before
// and just after its 2 s end show that the click and the record both belong to the end.
TEST_F(WeeklyMissionViewTest, TheFirstTimeAnimationPlaysThenClicksThePrizeAndStoresTheRecord) {
    Load(json::array({Weekly("w1", {2, 3, 5}, 1)}));
    WeeklyMissionView& panel = MakePanel();
    StepFor(1.5f);
    panel.OnTabEntered();
    EXPECT_TRUE(panel.ShouldCallFtueAnimation());
    EXPECT_EQ(SoundsOf(Content().WeeklyMissionFTUEEntryAudioClip()), 1u);
    const std::string key = controller->MetaKey("w1", WEEKLY);
    StepFor(FTUE_SECONDS - 0.1f);
    EXPECT_EQ(prizeClicks, 0);
    EXPECT_EQ(controller->GetLastViewedChallenge(WEEKLY, "w1")->LastVisibleOrder,
              MissionMetaParams::NONE);
    StepFor(0.2f);
    EXPECT_EQ(prizeClicks, 1);
    EXPECT_EQ(controller->GetLastViewedChallenge(WEEKLY, "w1")->LastVisibleOrder, 1);
    // The record must also reach the key-value store, not just the copy that the controller
    // returns.
    EXPECT_TRUE(engine::Prefs::Store().HasKey(key)) << key;
    // Still true although the record is stored, so it is the record and not this answer that tells
    // whether the animation has ended.
    EXPECT_TRUE(panel.ShouldCallFtueAnimation());
}

TEST_F(WeeklyMissionViewTest, LeavingTheTabBeforeTheFirstTimeEndStoresNothingAndPlaysItAgain) {
    Load(json::array({Weekly("w1", {2, 3, 5}, 1)}));
    WeeklyMissionView& panel = MakePanel();
    StepFor(1.5f);
    panel.OnTabEntered();
    StepFor(0.5f);
    panel.OnTabExit();
    // A full clip length passes after leaving, which would be enough for the abandoned animation
    // to end and click the prize if it were still running.
    StepFor(FTUE_SECONDS);
    EXPECT_EQ(prizeClicks, 0);
    EXPECT_EQ(controller->GetLastViewedChallenge(WEEKLY, "w1")->LastVisibleOrder,
              MissionMetaParams::NONE);
    panel.OnTabEntered();
    EXPECT_EQ(SoundsOf(Content().WeeklyMissionFTUEEntryAudioClip()), 2u);
    // Entering again plays the clip from its beginning, so the whole length is needed; the half
    // second seen before does not count.
    StepFor(FTUE_SECONDS + 0.1f);
    EXPECT_EQ(prizeClicks, 1);
}

// With a total of 0 there is nothing to divide by. Markers, slider and both conversions must give
// 0, as a not-a-number from 0/0 would fail these comparisons.
TEST_F(WeeklyMissionViewTest, AMissionOfNoStepsShowsAnEmptyDash) {
    ExpectErrors({"Claim success popup template is missing", "has no steps"});
    Seen();
    Load(json::array({Weekly("w0", {0, 0, 0}, 0)}));
    WeeklyMissionView& panel = MakePanel();
    StepFor(1.5f);
    panel.OnTabEntered();
    StepFor(0.2f);
    EXPECT_TRUE(Logs().Contains("has no steps"));
    EXPECT_EQ(MarkerAnchors(), (std::vector<float>{0.0f, 0.0f}));
    EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
    auto model = QuarloMissionsModel::Instance().GetMissionByType(WEEKLY);
    EXPECT_FLOAT_EQ(holder->ProgressBarValueToChallengeProgress(0.5f, *model), 0.0f);
    // A slider maximum of 0 is the second possible zero divisor, so both conversions are tried
    // again with it.
    slider->SetMaxValue(0.0f);
    EXPECT_FLOAT_EQ(holder->GetSliderValueForCurrentProgress(*model), 0.0f);
    EXPECT_FLOAT_EQ(holder->ProgressBarValueToChallengeProgress(0.5f, *model), 0.0f);
}

// --- the weekly claim popup ------------------------------------------------

class WeeklyClaimPopupTest : public MissionControllerFixture {
protected:
    void SetUp() override {
        MissionControllerFixture::SetUp();
        Make();
        root = engine::GameObject::Create("Popup", nullptr, true);
        popup = &root->AddComponent<WeeklyDashChallengeClaimPopup>();
        auto& animator = root->AddComponent<engine::Animator>();
        // The controller holds just what the popup needs: the Enter trigger leads to Shown from
        // any state, so reaching Shown proves that the trigger was set.
        animator.SetController(Controller(R"({"format": "gondel-animator/1",
          "parameters": [{"name": "Enter", "type": "trigger"}], "clips": [],
          "layers": [{"name": "Base", "default": "Idle", "states": [{"name": "Idle"}, {"name": "Shown"}],
                      "transitions": [{"from": "Any", "to": "Shown", "conditions": [{"param": "Enter", "op": "trigger"}]}]}]})"));
        popup->_animator = engine::Ref<engine::Animator>(&animator);
        popup->_defaultGoodsHolder = Holder("Default");
    }
    // The object's name is how the test tells which holder was chosen.
    engine::Ref<engine::Transform> Holder(const std::string& name) {
        return engine::Ref<engine::Transform>(
            &engine::GameObject::Create(name, &root->Transform(), true)->Transform());
    }
    // The amounts rise from 10, so the goods differ from one another; a count of 0 gives an empty
    // list.
    static QuarloGoodsList Goods(int count) {
        json list = json::array();
        for (int i = 0; i < count; ++i)
            list.push_back(MissionJson::Coins(10 + i));
        return QuarloGoodsJsonParser::ParseGoodsList(list);
    }
    engine::GameObject* root = nullptr;
    WeeklyDashChallengeClaimPopup* popup = nullptr;
};

TEST_F(WeeklyClaimPopupTest, TheHolderIsChosenByTheAuthoredOrderOfItsKeys) {
    struct Case {
        int goods;
        const char* holder;
    };
    // The expected holder is that of the first key not below the number of goods: 2 goes to key 3
    // and 4 to key 5. Six goods exceed all the keys and take the last holder.
    const std::vector<Case> keyed = {{1, "One"},  {2, "Three"}, {3, "Three"},
                                     {4, "Five"}, {5, "Five"},  {6, "Five"}};
    popup->_rewardsAmountToGoodsHolder.keyData = {1, 3, 5};
    popup->_rewardsAmountToGoodsHolder.valueData = {Holder("One"), Holder("Three"), Holder("Five")};
    // The lookup is built from the two parallel lists, so it must be rebuilt after they change;
    // the same holds after clearing them below.
    popup->_rewardsAmountToGoodsHolder.Rebuild();
    for (const Case& c : keyed)
        EXPECT_EQ(popup->SetGoods(Goods(c.goods))->GameObject().Name(), c.holder) << c.goods;

    popup->_rewardsAmountToGoodsHolder.keyData.clear();
    popup->_rewardsAmountToGoodsHolder.valueData.clear();
    popup->_rewardsAmountToGoodsHolder.Rebuild();
    // With no keys at all the default holder is used, whatever the number of goods.
    EXPECT_EQ(popup->SetGoods(Goods(4))->GameObject().Name(), "Default");
}

TEST_F(WeeklyClaimPopupTest, AnEmptyGoodsListLogsItsErrorAndStillEnters) {
    ExpectErrors({"WeeklyDashChallengeClaimPopup - goods list is null or empty."});
    popup->InitView(nullptr, QuarloGoodsList{});
    // The trigger takes effect when the animator advances, so one frame is needed before its state
    // is read.
    Step();
    EXPECT_TRUE(Logs().Contains("WeeklyDashChallengeClaimPopup - goods list is null or empty."));
    EXPECT_TRUE(popup->_animator->GetCurrentStateInfo(0).IsName("Shown"));
}

}  // namespace weekly_mission_tests
