// The tween value types as data fields read them.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/data/FieldReader.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class TweenDataTest : public EngineFixture {};

TEST_F(TweenDataTest, AnimationCurvesReadFromTheirJsonForm) {
    struct Case {
        const char* json;
        bool read;
        std::vector<Keyframe> keys;
        std::size_t warnings;
    };
    // The key with value 7 appears in none of the inputs, so finding it after a read proves that a
    // refused read left the curve alone.
    const AnimationCurve untouched{{0, 7, 0, 0}};
    // A key of two numbers gets zero for its other two, and keys come out ordered by their first
    // number, so [[1, 5], [0, 2]] reads as 0 and then 1. Malformed entries are dropped with one
    // warning each while the rest still load; a value without a "curve" member is refused as a
    // whole.
    const Case cases[] = {
        {R"({"curve": [[0, 0, 0, 2], [1, 1, 0, 0]], "pre": "Clamp", "post": "Clamp"})",
         true,
         {{0, 0, 0, 2}, {1, 1, 0, 0}},
         0},
        {R"({"curve": [[1, 5], [0, 2]]})", true, {{0, 2, 0, 0}, {1, 5, 0, 0}}, 0},
        {R"({"curve": [[0, 1], [1], "x", [2, 3, 4, 5]]})", true, {{0, 1, 0, 0}, {2, 3, 4, 5}}, 2},
        {R"({"curve": [], "pre": "Loop", "post": "Bounce", "extra": 1})", true, {}, 2},
        {R"([[0, 1], [1, 2]])", false, {{0, 7, 0, 0}}, 1},
        {R"({"keys": [[0, 1]]})", false, {{0, 7, 0, 0}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Logs().Clear();
        FieldReader reader("test.tpl.json", nullptr);
        AnimationCurve curve = untouched;
        EXPECT_EQ(reader.Read(nlohmann::json::parse(c.json), curve), c.read);
        EXPECT_EQ(curve.Keys(), c.keys);
        EXPECT_EQ(Logs().Count(LogType::Warning), c.warnings);
    }
}

TEST_F(TweenDataTest, WrapModesAreReadAndAnUnknownOneClamps) {
    FieldReader reader("test.tpl.json", nullptr);
    AnimationCurve curve;
    ASSERT_TRUE(reader.Read(
        nlohmann::json::parse(R"({"curve": [[0, 0], [1, 1]], "pre": "PingPong", "post": "Loop"})"),
        curve));
    EXPECT_EQ(curve.PreWrapMode(), CurveWrapMode::PingPong);
    EXPECT_EQ(curve.PostWrapMode(), CurveWrapMode::Loop);
    // The curve still holds Loop from the read above, so Clamp here shows that an invalid mode
    // replaces the old one instead of keeping it.
    ASSERT_TRUE(reader.Read(nlohmann::json::parse(R"({"curve": [[0, 0]], "post": 3})"), curve));
    EXPECT_EQ(curve.PostWrapMode(), CurveWrapMode::Clamp);
    EXPECT_EQ(Logs().Count(LogType::Warning), 1u);
}

TEST_F(TweenDataTest, EveryEaseReadsByTheNameItIsWrittenWith) {
    // The loop needs the Ease values to run without gaps from 0 and InOutBounce to be the last; a
    // value added after it would go untested.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const Ease ease = static_cast<Ease>(i);
        FieldReader reader("test.tpl.json", nullptr);
        // Starts from a different ease than the expected one, so a read that wrote nothing would
        // fail the comparison.
        Ease read = ease == Ease::Linear ? Ease::OutQuad : Ease::Linear;
        EXPECT_TRUE(reader.Read(nlohmann::json(std::string(EaseName(ease))), read))
            << EaseName(ease);
        EXPECT_EQ(read, ease);
    }
    FieldReader reader("test.tpl.json", nullptr);
    Ease read = Ease::OutBack;
    EXPECT_FALSE(reader.Read(nlohmann::json("Bouncy"), read));
    EXPECT_EQ(read, Ease::OutBack);
    EXPECT_TRUE(Logs().Contains("'Bouncy' is not a value of engine.Ease"));
}

}  // namespace
