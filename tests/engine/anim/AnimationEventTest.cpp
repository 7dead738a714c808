// Animation events dispatched by clip players and animators on the manual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimTestRecorder.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerParser.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// A quarter is exact in binary, so repeated steps land on 0.25, 0.5 and 1 without rounding, and an
// event at such a time falls in a predictable frame.
constexpr Duration kQuarter = Milliseconds(250);

// Without a third argument the variant holds monostate, which means the event passes no argument.
AnimationEvent Event(float time, std::string method,
                     std::variant<std::monostate, int, float, std::string> arg = {}) {
    return AnimationEvent{time, std::move(method), std::move(arg)};
}

// Puts a recorder and a clip player on one object, so that events of the played clip reach the
// recorder. The recorder writes to m_log, which Run empties before each frame to tell which frame
// made a call.
class AnimationEventTest : public EngineFixture {
protected:
    void SetUp() override {
        // The base fixture must be set up first, because the object below is created in its world.
        EngineFixture::SetUp();
        EventRecorder::Register();
        m_object = GameObject::Create("Card");
        m_recorder = &m_object->AddComponent<EventRecorder>();
        m_recorder->log = &m_log;
        m_player = &m_object->AddComponent<ClipPlayer>();
        // Playback begins only where Run asks for it, which keeps frame 1 the first frame of the
        // clip.
        m_player->SetPlayAutomatically(false);
    }
    // Plays the clip and records "frame:call" for `frames` quarter-second frames.
    std::vector<std::string> Run(const AnimationClip& clip, float speed, int frames) {
        m_player->AddClip(clip);
        m_player->SetSpeed(clip.name, speed);
        m_player->Play(clip.name);
        std::vector<std::string> out;
        for (int frame = 1; frame <= frames; ++frame) {
            m_log.clear();
            // After Play no component is touched again, only the clock and the log. Run can
            // therefore finish even when a handler destroys the object on the way.
            Step(kQuarter);
            for (const std::string& call : m_log)
                out.push_back(std::to_string(frame) + ":" + call);
        }
        return out;
    }

    GameObject* m_object = nullptr;
    EventRecorder* m_recorder = nullptr;
    ClipPlayer* m_player = nullptr;
    std::vector<std::string> m_log;
};

TEST_F(AnimationEventTest, EventsRunWhenTheClipTimePassesThem) {
    // In frame n the clip has moved (n - 1) * 0.25 * speed seconds. At speed 1 an event at 0.5
    // falls in frame 3 and the end of a one-second clip in frame 5; at speed 2 these are frames 2
    // and 3. Backwards play starts at the end, so the event at 1 comes first. In the looping case
    // frame 5 passes 0.875 and then wraps to 0, which puts "late" before "start". Extra frames at
    // the end show that nothing is repeated.
    struct Case {
        const char* name;
        AnimationClip clip;
        float speed;
        int frames;
        std::vector<std::string> calls;
    };
    // Frame 1 starts the clip (no time); each later frame moves a quarter.
    const Case cases[] = {
        {"AtStartMiddleAndEnd",
         {"c",
          1,
          false,
          {Event(0, "Count", 0), Event(0.5f, "Count", 5), Event(1, "Count", 10)},
          {}},
         1,
         7,
         {"1:Count:0", "3:Count:5", "5:Count:10"}},
        {"TwoInOneFrameInTimeOrder",
         {"c", 1, false, {Event(0.375f, "Say", "second"), Event(0.3f, "Say", "first")}, {}},
         1,
         3,
         {"3:Say:first", "3:Say:second"}},
        {"LoopingClipPassesTheWrap",
         {"c", 1, true, {Event(0, "Say", "start"), Event(0.875f, "Say", "late")}, {}},
         1,
         9,
         {"1:Say:start", "5:Say:late", "5:Say:start", "9:Say:late", "9:Say:start"}},
        {"SpeedTwo",
         {"c", 1, false, {Event(0.5f, "Hit"), Event(1, "Scale", 2.5f)}, {}},
         2,
         5,
         {"2:Hit", "3:Scale:2.50"}},
        {"SpeedMinusOnePlaysBackwards",
         {"c", 1, false, {Event(0, "Say", "a"), Event(0.5f, "Say", "b"), Event(1, "Say", "c")}, {}},
         -1,
         7,
         {"1:Say:c", "3:Say:b", "5:Say:a"}},
        {"IntArgumentFitsAFloatMethod",
         {"c", 1, false, {Event(0.25f, "Scale", 3)}, {}},
         1,
         3,
         {"2:Scale:3.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Run(c.clip, c.speed, c.frames), c.calls);
        // The cases share one player and name their clips "c", so playback is stopped before the
        // next clip takes that name.
        m_player->Stop();
    }
}

TEST_F(AnimationEventTest, EveryComponentWithTheMethodIsCalled) {
    EventRecorder& second = m_object->AddComponent<EventRecorder>();
    second.log = &m_log;
    // The prefix tells the two recorders apart in the shared log. The expected order is the one in
    // which the components were added.
    second.prefix = "2.";
    EXPECT_EQ(Run({"c", 1, false, {Event(0.25f, "Hit")}, {}}, 1, 2),
              (std::vector<std::string>{"2:Hit", "2:2.Hit"}));
}

TEST_F(AnimationEventTest, AMissingHandlerWarnsOncePerClipAndName) {
    // Twelve frames move the clip by 11 * 0.25 = 2.75 s, which passes the event at 0.25 six times.
    // The count of one warning thus shows that repeats stay silent.
    Run({"loop", 0.5f, true, {Event(0.25f, "Nobody"), Event(0.3f, "Hit")}, {}}, 1, 12);
    EXPECT_EQ(Logs().Count(LogType::Warning), 1u);
    EXPECT_TRUE(Logs().Contains("'Nobody' of clip 'loop'"));
    EXPECT_TRUE(Logs().Contains("no component handles it"));
}

TEST_F(AnimationEventTest, AThrowingHandlerIsLoggedAndTheOthersRun) {
    ExpectErrors({"boom"});
    // Both events are due at 0.5 in frame 3, so the exception must be caught around the single
    // call for Hit to follow.
    const auto calls = Run({"c", 1, false, {Event(0.5f, "Boom"), Event(0.5f, "Hit")}, {}}, 1, 3);
    EXPECT_EQ(calls, (std::vector<std::string>{"3:Boom", "3:Hit"}));
}

TEST_F(AnimationEventTest, AHandlerThatDestroysItsObjectEndsThePass) {
    // One Hit shares its time with Die and the other would be due in frame 4. Neither may run once
    // the object is marked for destruction, and m_object must not be used after this call.
    const auto calls = Run(
        {"c", 1, false, {Event(0.5f, "Die"), Event(0.5f, "Hit"), Event(0.625f, "Hit")}, {}}, 1, 4);
    EXPECT_EQ(calls, (std::vector<std::string>{"3:Die"}));
}

TEST_F(AnimationEventTest, AnAnimatorCallsTheEventsOfItsStates) {
    // Jump lists its event at 0.5 before the one at 0, so the calls come out right only if events
    // are ordered by time.
    auto controller = AnimatorControllerParser::Parse(R"({
      "format": "gondel-animator/1",
      "parameters": [ { "name": "Go", "type": "trigger" } ],
      "clips": [ { "name": "Idle", "length": 0.5, "loop": true,
                   "events": [ { "time": 0, "method": "Say", "arg": "idle" } ] },
                 { "name": "Jump", "length": 1,
                   "events": [ { "time": 0.5, "method": "Say", "arg": "top" },
                               { "time": 0, "method": "Say", "arg": "up" } ] } ],
      "layers": [ { "name": "Base", "default": "Idle",
          "states": [ { "name": "Idle", "clip": "Idle" }, { "name": "Jump", "clip": "Jump" } ],
          "transitions": [ { "from": "Idle", "to": "Jump", "duration": 0,
                             "conditions": [ { "param": "Go", "op": "trigger" } ] } ] } ] })",
                                                      "jump.anim.json");
    ASSERT_TRUE(controller);
    auto& animator = m_object->AddComponent<Animator>();
    animator.SetController(controller);
    std::vector<std::string> calls;
    for (int frame = 1; frame <= 6; ++frame) {
        m_log.clear();
        // The trigger is set before the step, so the transition is taken within frame 4. Idle
        // still reaches its wrap in that frame, which is why "idle" comes before "up".
        if (frame == 4)
            animator.SetTrigger("Go");
        Step(kQuarter);
        for (const std::string& call : m_log)
            calls.push_back(std::to_string(frame) + ":" + call);
    }
    // Idle enters at frame 1 and wraps every 0.5 s (frames 2 and 4); Jump
    // enters at frame 4 and reaches 0.5 s at frame 6.
    EXPECT_EQ(calls, (std::vector<std::string>{"1:Say:idle", "2:Say:idle", "4:Say:idle", "4:Say:up",
                                               "6:Say:top"}));

    // A new controller starts again in its default state.
    m_log.clear();
    animator.SetController(controller);
    // The default state is in place before any frame has run, but its event at time 0 waits for
    // the next step.
    EXPECT_EQ(animator.GetCurrentStateInfo(0).ShortNameHash(), Animator::StringToHash("Idle"));
    Step(kQuarter);
    EXPECT_EQ(m_log, (std::vector<std::string>{"Say:idle"}));
}

}  // namespace
