// The mission progress views on the engine's UI tree, headless: the mission
// controller over the fake game server on loopback, the last seen records in
// the key-value store, the content container from the app's catalogue, and
// tweens and animator waits on the manual clock.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "missions/model/MissionMetaParams.h"
#include "missions/views/MissionProgressView.h"
#include "missions/views/MissionProgressViewSingleChallenge.h"
#include "missions/views/RegisterMissionsViewTypes.h"

#include "../MissionControllerFixture.h"

namespace mission_progress_view_tests {

using json = engine::Json;
using MissionJson::Challenge;
using MissionJson::Mission;

// The mission type used throughout these tests, given as the second argument of Mission.
constexpr int32_t DAILY = 1;

// By default a challenge has 3 steps and kind 1. In the tests below kind 1 takes the content of
// PlayXGames and kind 2 that of WinXGames. The progress is written over the helper's own value, so
// ChallengeAt(2, "I", 4, 6, 2) is the second challenge, at 4 of 6, of the winning kind.
json ChallengeAt(int32_t order, const std::string& status, int32_t progress, int32_t steps = 3,
                 int32_t kind = 1) {
    json challenge = Challenge(order, kind, status, {steps});
    challenge["uCPs"] = progress;
    return challenge;
}

// The usual course is MakeView, then Load, then StoreSeen if the player has seen the mission
// before, and then UpdateView. After that the animations run on the manual clock while the widgets
// made by MakeView are read.
class MissionProgressViewTest : public MissionControllerFixture {
protected:
    void SetUp() override {
        MissionControllerFixture::SetUp();
        RegisterMissionsViewTypes(engine::Types::Global());
        // The asset folder has to be set before the content containers are fetched, since they
        // come from the app's catalogue.
        engine::Paths::SetReadOnlyAssets(std::filesystem::path(GONDEL_SOURCE_DIR) / "assets");
        controller = &Make();
        ASSERT_TRUE(Await(controller->GetContentContainers()));
        root = engine::GameObject::Create("Progress", nullptr, true);
    }
    void TearDown() override {
        // The view and its widgets go before the controller and the server of the base fixture do,
        // with a frame in between.
        engine::Destroy(root);
        Step();
        MissionControllerFixture::TearDown();
    }

    // A progress view of type View with a slider, a progress text, the
    // current challenge's icon and text, and the authored swap animator.
    template <typename View>
    View& MakeView(bool accumulative) {
        // The view is added to root itself, so a second view in the same test needs a new root.
        // The widget pointers of the fixture always belong to the view made last.
        View& view = root->AddComponent<View>();
        view._isAccumulativeProgress = accumulative;
        auto* bar = engine::GameObject::Create("Bar", &root->Transform(), true);
        slider = &bar->AddComponent<engine::Slider>();
        // Just the minimum is set here; the maximum is left to the view, and the tests check what
        // it chooses.
        slider->SetMinValue(0);
        view._missionProgressBar = engine::Ref<engine::Slider>(slider);
        auto* count = engine::GameObject::Create("Count", &root->Transform(), true);
        progressText = &count->AddComponent<engine::Text>();
        view._missionProgressText = engine::Ref<engine::Text>(progressText);
        auto* icon = engine::GameObject::Create("Icon", &root->Transform(), true);
        challengeIcon = &icon->AddComponent<engine::Image>();
        view._currentChallengeIcon = engine::Ref<engine::Image>(challengeIcon);
        auto* label = engine::GameObject::Create("Text", &root->Transform(), true);
        challengeText = &label->AddComponent<engine::Text>();
        view._currentChallengeText = engine::Ref<engine::Text>(challengeText);
        const auto loaded =
            Await(engine::Assets::Load<engine::AnimatorController>("Anim/BasicMissionProgress"));
        EXPECT_NE(loaded.Result(), nullptr);
        animator = &root->AddComponent<engine::Animator>();
        animator->SetController(loaded.Result());
        view._animator = engine::Ref<engine::Animator>(animator);
        return view;
    }
    std::shared_ptr<QuarloMissionModel> Load(json mission) {
        // The type is read before the mission is moved into the array on the next line; afterwards
        // the object no longer holds its fields.
        const int32_t type = mission["mTe"].get<int32_t>();
        missions.SetMissions(json::array({std::move(mission)}));
        Await(controller->GetData(std::nullopt));
        return Model().GetMissionByType(type);
    }
    // Writes the record under the controller's own key for this mission, so the view takes it for
    // what the player last saw. It has to come after Load, which gives the id and type, and before
    // UpdateView.
    void StoreSeen(const QuarloMissionModel& mission, int32_t order, int32_t progress,
                   std::map<int32_t, ChallengeStatus> statuses) {
        MissionMetaParams seen;
        seen.LastVisibleOrder = order;
        seen.LastVisibleProgress = progress;
        seen.LastChallengeStatuses = std::move(statuses);
        engine::Prefs::Store().SetString(
            controller->MetaKey(mission.MissionId(), mission.MissionType()), seen.ToJson());
    }
    bool InState(const char* state) const { return animator->GetCurrentStateInfo(0).IsName(state); }

    QuarloMissionController* controller = nullptr;
    engine::GameObject* root = nullptr;
    engine::Slider* slider = nullptr;
    engine::Text* progressText = nullptr;
    engine::Image* challengeIcon = nullptr;
    engine::Text* challengeText = nullptr;
    engine::Animator* animator = nullptr;
};

TEST_F(MissionProgressViewTest, TheAccumulativeBarStepsOnlyPastWhatWasSeen) {
    auto& view = MakeView<MissionProgressView>(true);
    // Own content is given for the winning kind alone. The text of the playing kind, "Play 3
    // games", must therefore come from the content container.
    view._challengesContent[ChallengeTypes::WinXGames].ChallengeText = {"Win a game",
                                                                        "Win {0} games"};
    json mission = Mission("51", DAILY,
                           json::array({ChallengeAt(1, "A", 3), ChallengeAt(2, "C", 3),
                                        ChallengeAt(3, "I", 1, 4, 2)}));
    // Makes the third challenge the current one, one further than the order 2 stored as last seen
    // below, so there is one step left to animate.
    mission["cCId"] = 3;
    auto model = Load(mission);
    ASSERT_NE(model, nullptr);
    // The statuses are keyed by order, from 1, while the view's calls take an index, from 0. Order
    // 1 completed is index 0, and that one completed challenge puts the bar at 1 of 3.
    StoreSeen(*model, 2, 0,
              {{1, ChallengeStatus::Completed},
               {2, ChallengeStatus::Active},
               {3, ChallengeStatus::Locked}});
    view.UpdateView(model);
    EXPECT_EQ(slider->MaxValue(), 3.0f);
    EXPECT_EQ(slider->Value(), 1.0f) << "index 0 was completed when last seen";
    // The text from the container is read after some frames have run, unlike the view's own
    // content, which other tests read straight after UpdateView.
    Settle();
    EXPECT_EQ(challengeText->GetText(), "Play 3 games") << "the challenge last seen";

    // Neither index moves the bar from the 1 it already shows. With nothing to play, the task must
    // be complete on return, or a caller awaiting it would lose time.
    for (int32_t index : {0, 1}) {
        auto nothing = view.AnimateMissionProgress(index);
        EXPECT_TRUE(nothing.Completed()) << index;
        EXPECT_EQ(slider->Value(), 1.0f) << index;
    }
    auto step = view.AnimateMissionProgress(2);
    StepFor(engine::Seconds(0.5));
    EXPECT_GT(slider->Value(), 1.0f);
    EXPECT_LT(slider->Value(), 2.0f);
    EXPECT_EQ(progressText->GetText(), "1/3") << "the text follows the tween";
    // 0.5 s and 0.55 s make 1.05 s, just past the one second tween. The bar has arrived and the
    // swap has begun, but the task is still running, which is why swapOut can be seen here.
    StepFor(engine::Seconds(0.55));
    EXPECT_EQ(slider->Value(), 2.0f) << "one second of tween";
    EXPECT_EQ(progressText->GetText(), "2/3");
    EXPECT_TRUE(InState("swapOut"));
    // The task covers the tween and also the swap after it. The new text is read once it has
    // ended: the challenge at index 2 is of the winning kind with 4 steps, so "Win {0} games"
    // gives "Win 4 games".
    ASSERT_TRUE(StepUntil([&] { return step.Completed(); }, engine::Seconds(2)));
    EXPECT_TRUE(InState("swapIn"));
    EXPECT_EQ(challengeText->GetText(), "Win 4 games") << "swapped to the challenge at index 2";

    // The update without animation must land on the same value that the animation ended on.
    view.UpdateMissionProgress();
    EXPECT_EQ(slider->Value(), 2.0f);
}

TEST_F(MissionProgressViewTest, StartingFromOneTakesOneStepOffTheMaximum) {
    auto& view = MakeView<MissionProgressView>(true);
    // Set before UpdateView, which works out the maximum: three challenges less one step gives 2,
    // and with nothing completed the bar stands at 0.
    view._startProgressFromOne = true;
    auto model = Load(Mission(
        "52", DAILY,
        json::array({ChallengeAt(1, "I", 0), ChallengeAt(2, "L", 0), ChallengeAt(3, "L", 0)})));
    ASSERT_NE(model, nullptr);
    view.UpdateView(model);
    EXPECT_EQ(slider->MaxValue(), 2.0f);
    EXPECT_EQ(slider->Value(), 0.0f);
}

TEST_F(MissionProgressViewTest, TheChallengeTextIsSingularForOneAndFormattedOtherwise) {
    ExpectErrors({});
    struct Case {
        const char* name;
        int32_t steps;
        std::string plural;
        std::string shown;
        bool warned;
    };
    // A target of 1 takes the singular text as it stands. The last two formats can't be filled:
    // one brace is never closed, and {1} has no argument, as the target is the single value given.
    // Both are shown raw, with one warning.
    const std::vector<Case> cases = {
        {"a target of 1", 1, "Win {0} games", "Win one game", false},
        {"a target of 4", 4, "Win {0} games", "Win 4 games", false},
        {"a bad placeholder", 4, "Win {0 games", "Win {0 games", true},
        {"a second placeholder", 4, "Win {0} games in {1}", "Win {0} games in {1}", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // MakeView adds its components to root, so each case starts from a new one. TearDown
        // destroys the one made last.
        engine::Destroy(root);
        Step();
        root = engine::GameObject::Create("Progress", nullptr, true);
        auto& view = MakeView<MissionProgressView>(true);
        view._challengesContent[ChallengeTypes::WinXGames].ChallengeText = {"Win one game",
                                                                            c.plural};
        auto model = Load(Mission("53", DAILY, json::array({ChallengeAt(1, "I", 0, c.steps, 2)})));
        ASSERT_NE(model, nullptr);
        // Cleared after Load, so the count below takes in just what UpdateView logs for this case.
        Logs().Clear();
        view.UpdateView(model);
        EXPECT_EQ(challengeText->GetText(), c.shown);
        EXPECT_EQ(Logs().CountContaining("not a valid format"), c.warned ? 1u : 0u);
    }
}

TEST_F(MissionProgressViewTest, TheViewsOwnContentComesBeforeTheContainersAndNoneLeavesItAsItWas) {
    auto& view = MakeView<MissionProgressView>(true);
    // Kept so that the checks can compare the sprite itself: the icon must be this very object,
    // not one that looks the same.
    auto own = std::make_shared<engine::Sprite>("placeholder.png", engine::Vector2{0.5f, 0.5f},
                                                std::array<float, 4>{}, 100.0f);
    view._challengesContent[ChallengeTypes::PlayXGames].ChallengeText = {"One", "Own {0}"};
    view._challengesContent[ChallengeTypes::PlayXGames].ChallengeIcons.BasicChallengeIcon = own;
    // The first challenge is of the playing kind, which has content on the view. The second is of
    // the winning kind, which just the container can supply.
    auto model = Load(
        Mission("54", DAILY, json::array({ChallengeAt(1, "I", 1), ChallengeAt(2, "L", 0, 5, 2)})));
    ASSERT_NE(model, nullptr);
    view.UpdateView(model);
    EXPECT_EQ(challengeText->GetText(), "Own 3");
    EXPECT_EQ(challengeIcon->Sprite(), own);

    // Content from the container takes some frames to arrive, so the task is stepped to its end
    // before the widgets are read.
    auto container = view.UpdateCurrentChallengeView(model->GetChallengeByIndex(1));
    ASSERT_TRUE(StepUntil([&] { return container.Completed(); }, engine::Seconds(1)));
    EXPECT_EQ(challengeText->GetText(), "Win 5 games") << "the container's content of the kind";
    // Remembered so that the last check can show that the unknown kind left the icon alone.
    const auto containerIcon = challengeIcon->Sprite();
    EXPECT_NE(containerIcon, own);
    EXPECT_NE(containerIcon, nullptr);

    // A kind that neither the view nor the container knows.
    auto unknown = std::make_shared<QuarloChallengeModel>(
        ChallengeStatus::Locked, std::vector<int32_t>{5}, 3, 0, MissionBetOperator::Max,
        static_cast<ChallengeTypes>(999), 0, nullptr, false);
    // The task must still complete for a kind without content; a caller awaiting it would
    // otherwise hang. Text and icon keep what the challenge before it put there.
    auto none = view.UpdateCurrentChallengeView(unknown);
    ASSERT_TRUE(StepUntil([&] { return none.Completed(); }, engine::Seconds(1)));
    EXPECT_EQ(challengeText->GetText(), "Win 5 games") << "a kind without content";
    EXPECT_EQ(challengeIcon->Sprite(), containerIcon);
}

TEST_F(MissionProgressViewTest, TheTextIsWrittenDuringOrOnlyAfterTheTween) {
    auto& view = MakeView<MissionProgressView>(true);
    auto model = Load(Mission("55", DAILY,
                              json::array({ChallengeAt(1, "I", 0), ChallengeAt(2, "L", 0),
                                           ChallengeAt(3, "L", 0), ChallengeAt(4, "L", 0)})));
    ASSERT_NE(model, nullptr);
    view.UpdateView(model);
    // A marker the view would not write itself, so any write during the tween shows at once.
    progressText->SetText("before");
    auto after = view.AnimateProgressBar(3, false);
    // 0.6 s into the tween the slider has moved, and the text must still be the marker.
    StepFor(engine::Seconds(0.6));
    EXPECT_GT(slider->Value(), 0.0f);
    EXPECT_EQ(progressText->GetText(), "before");
    ASSERT_TRUE(StepUntil([&] { return after.Completed(); }, engine::Seconds(1)));
    EXPECT_EQ(progressText->GetText(), "3/4");

    // Runs down from 3 to 1. Half a second is half the tween, so the slider is near 2 and the text
    // reads "2/4".
    auto during = view.AnimateProgressBar(1, true);
    StepFor(engine::Seconds(0.5));
    EXPECT_EQ(progressText->GetText(), "2/4") << "the text follows the slider down";
    ASSERT_TRUE(StepUntil([&] { return during.Completed(); }, engine::Seconds(1)));
    EXPECT_EQ(progressText->GetText(), "1/4");
}

// With three challenges the valid indexes are 0 to 2, so 3 is the first one outside. The call must
// log once, return a completed task and leave the bar at the 1 that UpdateView gave it.
TEST_F(MissionProgressViewTest, AnIndexOutsideTheMissionLogsAndAnimatesNothing) {
    ExpectErrors({"has no challenge at index 3 of mission 56 (3 challenges)"});
    auto& view = MakeView<MissionProgressView>(true);
    auto model = Load(Mission(
        "56", DAILY,
        json::array({ChallengeAt(1, "C", 3), ChallengeAt(2, "I", 1), ChallengeAt(3, "L", 0)})));
    ASSERT_NE(model, nullptr);
    view.UpdateView(model);
    auto outside = view.AnimateMissionProgress(3);
    EXPECT_TRUE(outside.Completed());
    EXPECT_EQ(slider->Value(), 1.0f);
    EXPECT_EQ(Logs().CountContaining("has no challenge at index 3"), 1u);
}

// In this view the bar counts the steps of one challenge, not the challenges of the mission, so
// its maximum changes with the challenge shown.
TEST_F(MissionProgressViewTest, TheSingleChallengeViewFillsItsChallengeAndEndsOnTheCompletedText) {
    auto& view = MakeView<MissionProgressViewSingleChallenge>(false);
    json mission =
        Mission("57", DAILY, json::array({ChallengeAt(1, "A", 3), ChallengeAt(2, "I", 4, 6, 2)}));
    // Makes the second challenge the current one, so the bar opens at its 4 of 6 steps.
    mission["cCId"] = 2;
    auto model = Load(mission);
    ASSERT_NE(model, nullptr);
    view.UpdateView(model);
    EXPECT_EQ(slider->MaxValue(), 6.0f);
    EXPECT_EQ(slider->Value(), 4.0f);
    EXPECT_EQ(progressText->GetText(), "4/6");

    // Puts the bar on the first challenge, 3 of 3, which brings the maximum down from 6 to 3.
    view.InitProgressBar(model->GetChallengeByIndex(0).get());
    EXPECT_EQ(progressText->GetText(), "3/3");
    // The challenge at index 1 has progress 4, but the maximum is still 3 from the challenge
    // before, so the slider stops at 3. The swap below is what brings in the new maximum.
    auto fill = view.AnimateMissionProgress(1);
    ASSERT_TRUE(StepUntil([&] { return fill.Completed(); }, engine::Seconds(2)));
    EXPECT_EQ(slider->Value(), 3.0f) << "the slider keeps its maximum and clamps";

    auto swap = view.AnimateSwapChallenge(model->GetChallengeByIndex(1));
    // Two frames are enough for the animator to enter swapOut, and too few for the swap to end.
    StepFrames(2);
    EXPECT_TRUE(InState("swapOut"));
    ASSERT_TRUE(StepUntil([&] { return swap.Completed(); }, engine::Seconds(2)));
    EXPECT_TRUE(InState("swapIn"));
    EXPECT_EQ(progressText->GetText(), "4/6") << "the bar shows the new challenge";

    // With the whole mission completed there is no next challenge to swap to. The call writes the
    // closing text in place of the count, finishes at once and leaves the challenge's own text as
    // it was.
    model->SetMissionStatus(MissionStatus::Completed);
    const std::string before = challengeText->GetText();
    auto done = view.AnimateSwapChallenge(model->GetChallengeByIndex(0));
    EXPECT_TRUE(done.Completed()) << "no swap animation";
    EXPECT_EQ(progressText->GetText(),
              MissionProgressViewSingleChallenge::ALL_CHALLENGES_COMPLETED);
    EXPECT_EQ(challengeText->GetText(), before);
}

}  // namespace mission_progress_view_tests
