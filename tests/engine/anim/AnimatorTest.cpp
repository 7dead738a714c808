/*
 * Drives an Animator through parameters, Play requests and stepped frames, and checks the states,
 * transitions and times it reports. The fixture puts the popup controller on one object, which the
 * tests reach through m_animator. Setting a trigger or calling Play only records a request; the
 * state changes at the next evaluation, made by a stepped frame or an explicit Update. Update with
 * zero duration thus evaluates at once without moving clip time. Frame counts rest on steps of
 * about 16.67 ms, with no time counted in the frame that enters a state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimTestControllers.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tasks/Waits.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class AnimatorTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        m_object = GameObject::Create("Popup");
        m_animator = &m_object->AddComponent<Animator>();
        m_animator->SetController(PopupController());
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests need not
        // check the controller again.
        ASSERT_NE(m_animator->Controller(), nullptr);
    }

    bool IsCurrent(const char* state, int layer = 0) {
        return m_animator->GetCurrentStateInfo(layer).IsName(state);
    }
    // Tries the listed names in turn on layer 0 and gives "?" when none matches, so a state of
    // another controller, such as "Ready", has to be checked with IsCurrent.
    std::string Current() {
        for (const char* name : {"Idle", "Entry", "Blend", "Fast", "Closed"}) {
            if (IsCurrent(name))
                return name;
        }
        return "?";
    }

    GameObject* m_object = nullptr;
    Animator* m_animator = nullptr;
};

}  // namespace

TEST_F(AnimatorTest, StartsInTheDefaultStateWithDefaultParameters) {
    EXPECT_EQ(Current(), "Idle");
    EXPECT_TRUE(IsCurrent("Off", 1));
    EXPECT_EQ(m_animator->GetInteger("Bet"), 3);
    EXPECT_FALSE(m_animator->GetBool("Open"));
    EXPECT_FALSE(m_animator->GetTriggerSet("Entry"));
}

// Each row drives the animator from the default state and reads the state
// after the frames given.
struct DriveCase {
    // Becomes part of the GoogleTest name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char* name;
    const char* trigger;  // set before the first frame (or nullptr)
    const char* play;     // Play() of this state before the first frame (or nullptr)
    bool updateZero;      // Update(0) before any frame
    // Checked after the trigger, Play and optional Update(0), before a frame is stepped. It is
    // Idle unless updateZero is set, because a request alone does not change the state.
    const char* stateBeforeFrames;
    int frames;
    const char* stateAfter;
    // Compared only in rows that have a trigger; in the Play rows the value has no effect.
    bool triggerStillSet;
};

// The two exit-time rows pin the boundary from both sides. Frame 1 takes Idle to Entry with no
// clip time; after frame 30 Entry has run 29 frames, about 0.483 s of its 0.5 s, and frame 31
// completes it and returns to Idle.
const DriveCase kDriveCases[] = {
    {"TriggerIsConsumedByItsTransition", "Entry", nullptr, false, "Idle", 1, "Entry", false},
    {"UnusedTriggerStaysSet", "Unused", nullptr, false, "Idle", 10, "Idle", true},
    {"TriggerOfAnotherStatesTransitionWaits", "Exit", nullptr, false, "Idle", 10, "Idle", true},
    {"PlayActsAtTheNextEvaluation", nullptr, "Fast", false, "Idle", 1, "Fast", false},
    {"UpdateZeroActsNow", "Entry", nullptr, true, "Entry", 0, "Entry", false},
    {"UpdateZeroAppliesPlay", nullptr, "Closed", true, "Closed", 0, "Closed", false},
    {"ExitTimeChainsEntryBackToIdle", "Entry", nullptr, false, "Idle", 31, "Idle", false},
    {"ExitTimeNotYetReached", "Entry", nullptr, false, "Idle", 30, "Entry", false},
};

class AnimatorDriveTest : public AnimatorTest, public ::testing::WithParamInterface<DriveCase> {};

TEST_P(AnimatorDriveTest, ReachesTheExpectedState) {
    const DriveCase& c = GetParam();
    if (c.trigger)
        m_animator->SetTrigger(c.trigger);
    if (c.play)
        m_animator->Play(c.play);
    if (c.updateZero)
        m_animator->Update(Duration::zero());
    EXPECT_EQ(Current(), c.stateBeforeFrames);
    StepFrames(c.frames);
    EXPECT_EQ(Current(), c.stateAfter);
    if (c.trigger) {
        EXPECT_EQ(m_animator->GetTriggerSet(c.trigger), c.triggerStillSet);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, AnimatorDriveTest, ::testing::ValuesIn(kDriveCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Exit belongs to a transition out of Entry, so the trigger waits three frames in Idle, waits
// again while Entry is entered, and leads to Closed one frame later. An evaluation that took both
// transitions at once would miss the check for Entry in between.
TEST_F(AnimatorTest, AKeptTriggerFiresOnceItsTransitionCanStart) {
    m_animator->SetTrigger("Exit");
    StepFrames(3);
    EXPECT_TRUE(m_animator->GetTriggerSet("Exit"));
    m_animator->SetTrigger("Entry");
    Step();  // Idle -> Entry; Exit's transition is Entry's, checked from the next evaluation
    EXPECT_EQ(Current(), "Entry");
    Step();
    EXPECT_EQ(Current(), "Closed");
    EXPECT_FALSE(m_animator->GetTriggerSet("Exit"));
}

// The blend lasts 0.1 s. The first frame starts it with no time, five more bring it to 83 ms and
// the sixth to 100 ms, where the destination becomes current. Until then the destination is
// visible only through GetNextStateInfo.
TEST_F(AnimatorTest, TheSourceStaysCurrentDuringATransition) {
    m_animator->SetTrigger("Blend");
    Step();
    EXPECT_EQ(Current(), "Idle");
    EXPECT_TRUE(m_animator->IsInTransition(0));
    EXPECT_TRUE(m_animator->GetNextStateInfo(0).IsName("Blend"));
    EXPECT_FLOAT_EQ(m_animator->GetTransitionDuration(0), 0.1f);
    StepFrames(5);  // 83 ms of 100
    EXPECT_EQ(Current(), "Idle");
    Step();
    EXPECT_EQ(Current(), "Blend");
    EXPECT_FALSE(m_animator->IsInTransition(0));
    EXPECT_EQ(m_animator->GetNextStateInfo(0).ShortNameHash(), 0);
    EXPECT_FLOAT_EQ(m_animator->GetTransitionDuration(0), 0);
    // The destination ran during the blend: 6 frames of its 0.5 s clip.
    EXPECT_NEAR(m_animator->GetCurrentStateInfo(0).NormalizedTime(), 0.2f, 1e-4);
}

// Idle has no clip and still reports a length of 1 s, so code that waits for a state's length gets
// a usable number there.
TEST_F(AnimatorTest, LengthsClipCountsAndNormalisedTime) {
    struct Case {
        const char* state;
        float length;
        int clipCount;
        bool loop;
    };
    for (const Case& c : {Case{"Idle", 1.0f, 0, false}, Case{"Entry", 0.5f, 1, false},
                          Case{"Blend", 0.5f, 1, true}, Case{"Fast", 0.25f, 1, true}}) {
        SCOPED_TRACE(c.state);
        m_animator->Play(c.state);
        m_animator->Update(Duration::zero());
        const AnimatorStateInfo info = m_animator->GetCurrentStateInfo(0);
        EXPECT_FLOAT_EQ(info.Length(), c.length);
        EXPECT_EQ(m_animator->CurrentClipCount(0), c.clipCount);
        EXPECT_EQ(info.Loop(), c.loop);
        EXPECT_FLOAT_EQ(info.NormalizedTime(), 0);
    }
    m_animator->Play("Fast");  // 0.25 s per pass
    m_animator->Update(Duration::zero());
    // 375 ms over a pass of 0.25 s gives 1.5: one whole pass and half of the next.
    m_animator->Update(Milliseconds(375));
    EXPECT_NEAR(m_animator->GetCurrentStateInfo(0).NormalizedTime(), 1.5f, 1e-5)
        << "a looping state's normalised time grows past 1";
    // The third argument is a start offset in normalised time, so 0.5 begins halfway through the
    // clip.
    m_animator->Play("Blend", 0, 0.5f);
    m_animator->Update(Duration::zero());
    EXPECT_NEAR(m_animator->GetCurrentStateInfo(0).NormalizedTime(), 0.5f, 1e-5);
}

namespace {
// The game's "trigger, evaluate now, wait a frame, wait the state's length".
Task<void> AwaitAnimationTrigger(Animator& animator, const char* trigger, float& measured,
                                 int64_t& doneFrame) {
    animator.SetTrigger(trigger);
    animator.Update(Duration::zero());
    co_await NextFrame();
    measured = animator.GetCurrentStateInfo(0).Length();
    co_await Delay(Seconds(measured));
    doneFrame = Time::FrameCount();
}
}  // namespace

TEST_F(AnimatorTest, AwaitAnimationWaitsTheNewStatesLengthInFrames) {
    Step();
    float measured = 0;
    int64_t done = -1;
    const int64_t start = Time::FrameCount();
    Task<void> wait = AwaitAnimationTrigger(*m_animator, "Entry", measured, done);
    EXPECT_EQ(Current(), "Entry") << "Update(0) took the transition at once";
    StepFrames(40);
    ASSERT_TRUE(wait.Completed());
    EXPECT_FLOAT_EQ(measured, 0.5f) << "the entered state, not Idle's 1 s";
    // One frame, then 0.5 s = 30 frames of 16.67 ms counted from the next frame.
    EXPECT_EQ(done - start, 31);
}

// Both animators have the same controller and trigger. At time scale 0 the scaled one still
// evaluates, so it enters Entry, but its clip stays at 0. The unscaled one enters in frame 1 and
// plays 30 more frames, 0.5 s, which reaches the exit time back to Idle.
TEST_F(AnimatorTest, UnscaledModeRunsWhileTimeIsStopped) {
    GameObject* other = GameObject::Create("Unscaled");
    Animator& unscaled = other->AddComponent<Animator>();
    unscaled.SetController(PopupController());
    unscaled.SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    SetTimeScale(0);
    m_animator->SetTrigger("Entry");
    unscaled.SetTrigger("Entry");
    StepFrames(31);
    EXPECT_EQ(Current(), "Entry") << "scaled time does not move";
    EXPECT_FLOAT_EQ(m_animator->GetCurrentStateInfo(0).NormalizedTime(), 0);
    EXPECT_TRUE(unscaled.GetCurrentStateInfo(0).IsName("Idle")) << "Entry ran its 0.5 s";
}

TEST_F(AnimatorTest, ReactivationResetsUnlessKeepStateOnDisable) {
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "KeepStateOnDisable" : "default");
        // Setting the controller again restarts the animator, so the second pass does not inherit
        // state or parameters from the first.
        m_animator->SetController(PopupController());
        m_animator->SetKeepStateOnDisable(keep);
        m_animator->SetInteger("Bet", 9);
        m_animator->Play("Closed");
        m_animator->SetTrigger("Unused");
        // Lets the Play request take effect. The animator must have left Idle before it is
        // deactivated, or a reset to Idle could not be told from no change.
        Step();
        ASSERT_EQ(Current(), "Closed");
        m_object->SetActive(false);
        StepFrames(2);
        m_object->SetActive(true);
        Step();
        EXPECT_EQ(Current(), keep ? "Closed" : "Idle");
        EXPECT_EQ(m_animator->GetInteger("Bet"), keep ? 9 : 3);
        EXPECT_EQ(m_animator->GetTriggerSet("Unused"), keep);
    }
}

TEST_F(AnimatorTest, ADisabledAnimatorDoesNotEvaluateInTheAnimatePhase) {
    // With the state kept, the trigger set before disabling is still there for the explicit Update
    // at the end.
    m_animator->SetKeepStateOnDisable(true);
    m_animator->SetTrigger("Entry");
    m_animator->SetEnabled(false);
    StepFrames(3);
    EXPECT_EQ(Current(), "Idle");
    EXPECT_FALSE(m_animator->IsActiveAndEnabled());
    m_animator->Update(Duration::zero());
    EXPECT_EQ(Current(), "Entry") << "Update evaluates when asked";
}

// Each row builds a controller with one conditional transition from A to B, sets the parameter and
// evaluates once. The rows come in pairs, one that fires and one that does not; for gt and lt on
// Bet the second sets the threshold itself, so 5 against 5 must not fire.
TEST_F(AnimatorTest, ConditionOperatorsCompareParameters) {
    struct Case {
        const char* op;
        const char* param;
        float value;
        float set;
        bool fires;
    };
    const Case cases[] = {
        {"gt", "Bet", 5, 6, true},          {"gt", "Bet", 5, 5, false},
        {"lt", "Bet", 5, 4, true},          {"lt", "Bet", 5, 5, false},
        {"eq", "Bet", 2, 2, true},          {"eq", "Bet", 2, 3, false},
        {"ne", "Bet", 2, 3, true},          {"ne", "Bet", 2, 2, false},
        {"true", "Open", 0, 1, true},       {"true", "Open", 0, 0, false},
        {"false", "Open", 0, 0, true},      {"false", "Open", 0, 1, false},
        {"gt", "Speed", 0.5f, 0.75f, true}, {"lt", "Speed", 0.5f, 0.75f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.op) + " " + c.param + " " + std::to_string(c.set));
        // Open defaults to true, so the rows that set it to 0 depend on SetBool storing the new
        // value. The value field is written for the bool operators too, as 0.000000.
        const std::string json = std::string(R"({"format": "gondel-animator/1",
            "parameters": [ {"name": "Bet", "type": "int"}, {"name": "Open", "type": "bool", "default": true},
                            {"name": "Speed", "type": "float"} ],
            "layers": [ {"name": "L", "default": "A", "states": [ {"name": "A"}, {"name": "B"} ],
              "transitions": [ {"from": "A", "to": "B", "conditions": [
                 {"param": ")") + c.param +
                                 R"(", "op": ")" + c.op + R"(", "value": )" +
                                 std::to_string(c.value) + "} ] } ] } ] }";
        m_animator->SetController(AnimatorControllerParser::Parse(json, "ops"));
        ASSERT_NE(m_animator->Controller(), nullptr);
        if (std::string(c.param) == "Bet")
            m_animator->SetInteger("Bet", static_cast<int>(c.set));
        else if (std::string(c.param) == "Open")
            m_animator->SetBool("Open", c.set != 0);
        else
            m_animator->SetFloat("Speed", c.set);
        m_animator->Update(Duration::zero());
        EXPECT_EQ(m_animator->GetCurrentStateInfo(0).IsName("B"), c.fires);
    }
}

TEST_F(AnimatorTest, QueriesOfParametersStatesLayersAndClips) {
    EXPECT_TRUE(m_animator->HasParameter("Entry", AnimatorParameterType::Trigger));
    EXPECT_FALSE(m_animator->HasParameter("Entry", AnimatorParameterType::Bool));
    EXPECT_FALSE(m_animator->HasParameter("entry", AnimatorParameterType::Trigger));
    EXPECT_TRUE(m_animator->HasState(0, Animator::StringToHash("Entry")));
    // Entry is a state of layer 0, so layer 1 does not have it, and the out-of-range layer 7
    // answers false in the same way.
    EXPECT_FALSE(m_animator->HasState(1, Animator::StringToHash("Entry")));
    EXPECT_FALSE(m_animator->HasState(7, Animator::StringToHash("Entry")));
    EXPECT_EQ(m_animator->LayerIndex("Overlay"), 1);
    EXPECT_EQ(m_animator->LayerIndex("None"), -1);
    EXPECT_EQ(m_animator->LayerCount(), 2);
    const std::vector<ClipInfo> clips = m_animator->Clips();
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0].name, "PopupEntry");
    EXPECT_FLOAT_EQ(clips[0].length, 0.5f);
    EXPECT_EQ(clips[1].wrapMode, ClipWrapMode::Loop);

    // FNV-1a 32-bit of the short name.
    EXPECT_EQ(Animator::StringToHash(""), static_cast<int32_t>(2166136261u));
    EXPECT_EQ(Animator::StringToHash("a"), static_cast<int32_t>(0xe40c292cu));
    const AnimatorStateInfo idle = m_animator->GetCurrentStateInfo(0);
    EXPECT_EQ(idle.ShortNameHash(), Animator::StringToHash("Idle"));
    EXPECT_TRUE(idle.IsName("Base Layer.Idle"));
    EXPECT_EQ(idle.FullPathHash(), Animator::StringToHash("Base Layer.Idle"));
    EXPECT_EQ(m_animator->GetCurrentStateInfo(5).ShortNameHash(), 0) << "a bad layer is empty";

    m_animator->SetTrigger(Animator::StringToHash("Entry"));
    EXPECT_TRUE(m_animator->GetTriggerSet("Entry"));
    m_animator->ResetTrigger("Entry");
    EXPECT_FALSE(m_animator->GetTriggerSet("Entry"));
}

// Covers an unknown parameter, a parameter of another type and an unknown state. The repeated
// SetTrigger must add no second line, which is why matching log lines are counted and not just
// searched for.
TEST_F(AnimatorTest, UnknownNamesAreIgnoredWithOneWarnEach) {
    m_animator->SetTrigger("Missing");
    m_animator->SetTrigger("Missing");
    m_animator->SetBool("Bet", true);  // an int
    m_animator->Play("Nowhere");
    m_animator->Update(Duration::zero());
    EXPECT_EQ(Current(), "Idle");
    std::size_t missing = 0;
    for (const auto& line : Logs().Lines()) {
        if (line.message.find("'Missing'") != std::string::npos)
            ++missing;
    }
    EXPECT_EQ(missing, 1u);
    EXPECT_TRUE(Logs().Contains("Animator on 'Popup': SetBool: parameter 'Bet' has another type"));
    EXPECT_TRUE(Logs().Contains("no state 'Nowhere' on layer 0"));
}

// The old controller is left with a changed Bet, a pending trigger and a blend one frame old. The
// first checks after the swap come before another frame is stepped, so SetController itself has to
// do the reset.
TEST_F(AnimatorTest, ANewControllerRestartsARunningAnimatorInItsDefaults) {
    m_animator->SetInteger("Bet", 9);
    m_animator->SetTrigger("Unused");
    m_animator->SetTrigger("Blend");
    StepFrames(2);
    ASSERT_TRUE(m_animator->IsInTransition(0)) << "running: Idle blending into Blend";

    m_animator->SetController(AnimatorControllerParser::Parse(R"({"format": "gondel-animator/1",
        "parameters": [ {"name": "Bet", "type": "int", "default": 5}, {"name": "Go", "type": "trigger"} ],
        "clips": [ {"name": "Wait", "length": 1.0, "loop": false} ],
        "layers": [ {"name": "Only", "default": "Ready",
          "states": [ {"name": "Ready", "clip": "Wait"}, {"name": "Gone"} ],
          "transitions": [ {"from": "Ready", "to": "Gone", "conditions": [ {"param": "Go", "op": "trigger"} ]} ] } ] })",
                                                              "second.anim.json"));
    // At once: the new default state at its start, the new defaults, no
    // transition, nothing of the old controller's parameters or layers.
    EXPECT_TRUE(IsCurrent("Ready"));
    EXPECT_FALSE(m_animator->IsInTransition(0));
    EXPECT_FLOAT_EQ(m_animator->GetCurrentStateInfo(0).NormalizedTime(), 0);
    EXPECT_EQ(m_animator->LayerCount(), 1);
    EXPECT_EQ(m_animator->GetInteger("Bet"), 5);
    EXPECT_FALSE(m_animator->HasParameter("Unused", AnimatorParameterType::Trigger));
    EXPECT_FALSE(m_animator->GetTriggerSet("Go"));

    // And it plays on from there.
    StepFor(Seconds(0.5));
    EXPECT_TRUE(IsCurrent("Ready"));
    // Half of the 1 s clip has passed. The tolerance of 0.05 is three frames of 16.67 ms, so the
    // result does not hang on whether the first frame counts.
    EXPECT_NEAR(m_animator->GetCurrentStateInfo(0).NormalizedTime(), 0.5f, 0.05f);
    m_animator->SetTrigger("Go");
    Step();
    EXPECT_TRUE(IsCurrent("Gone"));

    // The same controller again starts it over too.
    m_animator->SetInteger("Bet", 1);
    // Passing the controller it already has must not be taken as no change: Bet goes back from 1
    // to 5 and Gone gives way to Ready.
    m_animator->SetController(m_animator->Controller());
    EXPECT_TRUE(IsCurrent("Ready"));
    EXPECT_EQ(m_animator->GetInteger("Bet"), 5);
}
