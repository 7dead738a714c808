/*
 * Feeds JSON text to the animator controller parser and checks the controller it builds and the
 * messages it logs. Three levels are covered: a valid text is read completely and without
 * warnings, a text that is no controller at all gives null and one error, and a valid frame with
 * bad entries loses those entries with warnings. States, clips and transitions refer to each other
 * by name in the text but by index in the result, so many checks compare small integers.
 */
#include <gtest/gtest.h>

#include <string>

#include "AnimTestControllers.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
// A world marks this thread as the main one, so log lines reach the recorder
// at once.
class AnimatorControllerParserTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Names the start of the messages that the refusal test provokes. The base setup has to
        // run first.
        ExpectErrors({"Animator controller 'bad.anim.json'"});
    }
};
}  // namespace

TEST_F(AnimatorControllerParserTest, ReadsEveryPartOfTheFormat) {
    auto& logs = Logs();
    auto controller = PopupController();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(logs.Count(LogType::Warning), 0u);

    ASSERT_EQ(controller->parameters.size(), 6u);
    EXPECT_EQ(controller->parameters[4].name, "Bet");
    EXPECT_EQ(controller->parameters[4].type, AnimatorParameterType::Int);
    // Default values are held as float even for an int parameter, hence the float comparison with
    // 3.
    EXPECT_FLOAT_EQ(controller->parameters[4].defaultValue, 3);

    ASSERT_EQ(controller->clips.size(), 2u);
    const AnimationClip& entry = controller->clips[0];
    EXPECT_EQ(entry.name, "PopupEntry");
    EXPECT_FLOAT_EQ(entry.length, 0.5f);
    EXPECT_FALSE(entry.loop);
    ASSERT_EQ(entry.events.size(), 1u);
    EXPECT_FLOAT_EQ(entry.events[0].time, 0.25f);
    EXPECT_EQ(entry.events[0].method, "PlaySound");
    EXPECT_EQ(std::get<std::string>(entry.events[0].arg), "OpenPopup");
    ASSERT_EQ(entry.tracks.size(), 1u);
    EXPECT_EQ(entry.tracks[0].path, "Panel");
    EXPECT_EQ(entry.tracks[0].property, "localScale");
    ASSERT_EQ(entry.tracks[0].keys.size(), 2u);
    EXPECT_EQ(entry.tracks[0].keys[0].value, (std::vector<float>{0.8f, 0.8f, 1}));

    ASSERT_EQ(controller->layers.size(), 2u);
    const auto& base = controller->layers[0];
    EXPECT_EQ(base.name, "Base Layer");
    EXPECT_EQ(base.states[base.defaultState].name, "Idle");
    // A state whose clip is null gets -1. Other states hold an index into the controller's clips,
    // so 0 in the next line is PopupEntry.
    EXPECT_EQ(base.states[0].clip, -1);
    EXPECT_EQ(base.states[1].clip, 0);
    EXPECT_FLOAT_EQ(base.states[3].speed, 2);
    EXPECT_TRUE(base.states[2].loop) << "a state loops like its clip";
    ASSERT_EQ(base.transitions.size(), 4u);
    const auto& any = base.transitions[0];
    // A transition from "Any" has a marker instead of a state index, so from must be compared with
    // kAny before it is used to look up a state.
    EXPECT_EQ(any.from, AnimatorController::Transition::kAny);
    EXPECT_EQ(any.to, 1);
    ASSERT_EQ(any.conditions.size(), 1u);
    EXPECT_EQ(any.conditions[0].op, AnimatorController::ConditionOp::Trigger);
    EXPECT_FALSE(any.exitTime.has_value());
    EXPECT_FLOAT_EQ(base.transitions[1].duration, 0.1f);
    EXPECT_EQ(base.transitions[2].from, 1);
    // If the exit time were missing, -1 would take its place and fail the comparison instead of
    // reading an empty optional.
    EXPECT_FLOAT_EQ(base.transitions[2].exitTime.value_or(-1), 1.0f);
}

TEST_F(AnimatorControllerParserTest, RefusesTextThatIsNotAController) {
    struct Case {
        const char* name;
        std::string text;
        const char* error;
    };
    // The two limits are exceeded by the smallest step: 65 open brackets against a depth of 64,
    // and one byte more than kMaxTextBytes. The oversized text is only spaces, which is not valid
    // JSON either, so its message shows that the size is checked before parsing.
    const Case cases[] = {
        {"not JSON", "{ \"format\": ", "the text is not valid JSON"},
        {"root array", "[]", "the root is not an object"},
        {"no format", "{}", "unsupported format ''"},
        {"other format", R"({"format": "gondel-animator/2"})", "unsupported format"},
        {"too deep", std::string(65, '[') + std::string(65, ']'),
         "the text is nested deeper than 64"},
        {"too large", std::string(AnimatorControllerParser::kMaxTextBytes + 1, ' '),
         "the text is larger than 8 MiB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the errors of earlier cases would add up and the count of one would fail.
        Logs().Clear();
        EXPECT_EQ(AnimatorControllerParser::Parse(c.text, "bad.anim.json"), nullptr);
        EXPECT_EQ(Logs().Count(LogType::Error), 1u);
        EXPECT_TRUE(
            Logs().Contains(std::string("Animator controller 'bad.anim.json': ") + c.error));
    }
    // Brackets inside strings do not count as nesting.
    const std::string deepString =
        R"({"format": "gondel-animator/1", "x": ")" + std::string(100, '[') + R"("})";
    // The string holds 100 brackets, well over the depth limit, so a depth check that ignored
    // quotes would refuse this text.
    EXPECT_NE(AnimatorControllerParser::Parse(deepString, "ok"), nullptr);
}

TEST_F(AnimatorControllerParserTest, SkipsBadEntriesAndKeepsTheRest) {
    auto& logs = Logs();
    auto controller = AnimatorControllerParser::Parse(R"({
      "format": "gondel-animator/1",
      "parameters": [ {"name": "Go", "type": "trigger"}, {"name": "X", "type": "vector"},
                      {"type": "bool"}, {"name": "Go", "type": "bool"} ],
      "clips": [ {"name": "C", "length": -1}, {"name": "D", "length": 0.2} ],
      "layers": [ {"name": "L", "default": "Missing",
        "states": [ {"name": "A", "clip": "C"}, {"name": "B", "clip": "D"}, {"name": "A"} ],
        "transitions": [
          {"from": "A", "to": "Nowhere"},
          {"from": "A", "to": "B", "conditions": [ {"param": "X", "op": "trigger"} ]},
          {"from": "A", "to": "B", "conditions": [ {"param": "Go", "op": "sometimes"} ]},
          {"from": "A", "to": "B", "exitTime": "late"},
          {"from": "Any", "to": "B", "conditions": [ {"param": "Go", "op": "trigger"} ]} ] } ] })",
                                                      "mixed.anim.json");
    ASSERT_NE(controller, nullptr);
    // Only the first Go stays. X has an unknown type, one entry has no name, and the second Go
    // repeats a name already taken.
    EXPECT_EQ(controller->parameters.size(), 1u);
    // C is dropped for its negative length, so D is the only clip left, and state A, which names
    // C, ends up without one.
    EXPECT_EQ(controller->clips.size(), 1u);
    const auto& layer = controller->layers.at(0);
    // The second A is dropped as a repeated name.
    EXPECT_EQ(layer.states.size(), 2u);
    EXPECT_EQ(layer.states[0].clip, -1) << "unknown clip: no clip";
    EXPECT_EQ(layer.defaultState, 0) << "unknown default: the first state";
    // The first four transitions fail in turn on an unknown target, an unknown parameter, an
    // unknown operator and an exit time that is not a number. A bad condition drops the whole
    // transition; keeping it without the condition would let it fire freely.
    ASSERT_EQ(layer.transitions.size(), 1u);
    EXPECT_EQ(layer.transitions[0].from, AnimatorController::Transition::kAny);
    EXPECT_EQ(logs.Count(LogType::Error), 0u);
    // Three parameters, one clip, one repeated state, four transitions and the two unknown names
    // for clip and default state make eleven places to warn about, so the bound leaves room for
    // one less.
    EXPECT_GE(logs.Count(LogType::Warning), 10u);
    EXPECT_TRUE(
        logs.Contains("Animator controller 'mixed.anim.json': parameter 'X' has unknown type"));
}
