/*
 * Runs the same three checks on every row of a table of tween shortcuts: the values arrive at
 * their end, a kill by component freezes them, and destroying the game object kills the tween. A
 * row's start function builds a fresh component under the test's UI root, starts the tween and
 * hands back a Started, whose closure reads the animated values on demand. The tests step frames
 * and compare those readings with the row's expected list or with an earlier reading. The closures
 * refer to the live component, so they must not be called once its object has been destroyed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "support/EngineFixture.h"
#include "support/UiTestHelpers.h"

using namespace engine;

namespace {

// Has to outlast the three frames stepped before a kill, or the tween would already be over and
// Kill could not return 1.
constexpr Duration kDuration = Milliseconds(100);

// A shortcut started on a fresh component.
struct Started {
    Tween tween;
    // Dereferenced by the kill test, so each start function must set it.
    const Object* target = nullptr;  // the animated component
    GameObject* object = nullptr;    // its game object
    // The animated value, then the side effects its setter is known for (an
    // event's last value, a moved fill), where the component has them.
    std::function<std::vector<float>()> read;
};

struct ShortcutCase {
    // Becomes the last part of the gtest name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    // Called inside the test body, because the component can only be built once the fixture has
    // made the UI root.
    std::function<Started(RectTransform& parent)> start;
    // Same length and order as the list that read returns.
    std::vector<float> end;
};

// gtest finds this by argument-dependent lookup; without it a failing case would be printed as raw
// bytes.
void PrintTo(const ShortcutCase& c, std::ostream* os) {
    *os << c.name;
}

// Returns all four channels, so a fade that disturbs red, green or blue fails as surely as one
// with the wrong alpha.
std::vector<float> Channels(engine::Color c) {
    return {c.r, c.g, c.b, c.a};
}

Started StartFadeOnGroup(RectTransform& parent) {
    RectTransform& rect = MakeRect(parent, "Group", {0, 0, 100, 100});
    auto& group = rect.GameObject().AddComponent<CanvasGroup>();
    return {Tweens::Fade(group, 0.25f, kDuration), &group, &rect.GameObject(),
            [&group] { return std::vector<float>{group.Alpha()}; }};
}

Started StartFadeOnImage(RectTransform& parent) {
    Image& image = MakeImage(parent, "Image", {0, 0, 100, 100});
    // Three different colour channels, so that overwriting or swapping any of them shows up in the
    // comparison.
    image.SetColor({0.2f, 0.4f, 0.6f, 1});
    return {Tweens::Fade(image, 0.25f, kDuration), &image, &image.GameObject(),
            [&image] { return Channels(image.Color()); }};
}

Started StartFadeOnText(RectTransform& parent) {
    RectTransform& rect = MakeRect(parent, "Label", {0, 0, 200, 50});
    auto& text = rect.GameObject().AddComponent<Text>();
    text.SetText("Fading");
    text.SetColor({0.1f, 0.3f, 0.5f, 0.8f});
    return {Tweens::Fade(text, 0, kDuration), &text, &rect.GameObject(),
            [&text] { return Channels(text.Color()); }};
}

Started StartColor(RectTransform& parent) {
    Image& image = MakeImage(parent, "Image", {0, 0, 100, 100});
    return {Tweens::Color(image, {1, 0.5f, 0.25f, 0.75f}, kDuration), &image, &image.GameObject(),
            [&image] { return Channels(image.Color()); }};
}

Started StartFillAmount(RectTransform& parent) {
    Image& image = MakeImage(parent, "Bar", {0, 0, 100, 10});
    image.SetType(Image::ImageType::Filled);
    return {Tweens::FillAmount(image, 0.3f, kDuration), &image, &image.GameObject(),
            [&image] { return std::vector<float>{image.FillAmount()}; }};
}

Started StartSliderValue(RectTransform& parent) {
    RectTransform& area = MakeRect(parent, "Slider", {0, 0, 300, 20});
    auto& slider = area.GameObject().AddComponent<Slider>();
    slider.SetFillRect(&MakeRect(area, "Fill", {0, 0, 1, 1}));
    // With the minimum at 0, the end value 7.5 lies at 7.5 / 10 = 0.75 of the range, which is the
    // fill edge the table expects.
    slider.SetMaxValue(10);
    // Shared between the listener and the reader, since both outlive this function. It starts at
    // -1, outside the slider's range, so an event that never came cannot pass for a value.
    auto raised = std::make_shared<float>(-1);
    slider.OnValueChanged().AddListener([raised](float v) { *raised = v; });
    return {
        Tweens::SliderValue(slider, 7.5f, kDuration), &slider, &area.GameObject(),
        [&slider, raised] {
            return std::vector<float>{slider.Value(), *raised, slider.FillRect()->AnchorMax().x};
        }};
}

Started StartSizeDelta(RectTransform& parent) {
    RectTransform& rect = MakeRect(parent, "Panel", {0, 0, 100, 50});
    return {Tweens::SizeDelta(rect, {300, 120}, kDuration), &rect, &rect.GameObject(), [&rect] {
                return std::vector<float>{rect.SizeDelta().x, rect.SizeDelta().y};
            }};
}

// The shared scroll view, scrolled to half across and a quarter down.
Started StartScrollNormalizedPosition(RectTransform& parent) {
    ScrollRect& scroll = *MakeScroll(parent).scroll;
    // Normalized positions run from 0 to 1, so -1 marks that no event has arrived yet.
    auto raised = std::make_shared<Vector2>(-1, -1);
    scroll.OnValueChanged().AddListener([raised](Vector2 v) { *raised = v; });
    return {Tweens::ScrollNormalizedPosition(scroll, {0.5f, 0.25f}, kDuration), &scroll,
            &scroll.GameObject(), [&scroll, raised] {
                const Vector2 p = scroll.NormalizedPosition();
                return std::vector<float>{p.x, p.y, raised->x, raised->y};
            }};
}

// Adding a row is enough to put a new shortcut through all three tests.
const ShortcutCase kShortcuts[] = {
    {"FadeCanvasGroup", StartFadeOnGroup, {0.25f}},
    {"FadeImageKeepsItsColour", StartFadeOnImage, {0.2f, 0.4f, 0.6f, 0.25f}},
    {"FadeTextKeepsItsColour", StartFadeOnText, {0.1f, 0.3f, 0.5f, 0}},
    {"ColorOfAGraphic", StartColor, {1, 0.5f, 0.25f, 0.75f}},
    {"FillAmount", StartFillAmount, {0.3f}},
    // The value, the last OnValueChanged, the fill's right edge.
    {"SliderValueNotifiesAndMovesTheFill", StartSliderValue, {7.5f, 7.5f, 0.75f}},
    {"SizeDelta", StartSizeDelta, {300, 120}},
    // The position, then the last OnValueChanged.
    {"ScrollNormalizedPositionNotifies", StartScrollNormalizedPosition, {0.5f, 0.25f, 0.5f, 0.25f}},
};

void ExpectValues(const std::vector<float>& actual, const std::vector<float>& expected) {
    // ASSERT leaves this helper only, not the calling test; it keeps the loop from indexing past
    // the shorter list.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-4f) << "channel " << i;
}

// EngineFixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class UiTweensTest : public EngineFixture, public ::testing::WithParamInterface<ShortcutCase> {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ui = MakeUi();
    }
    UiRoot ui;
};

}  // namespace

TEST_P(UiTweensTest, ReachesTheEndValueWhenTheDurationHasPassed) {
    Started s = GetParam().start(*ui.rect);
    // The first animate phase counts no time, so one frame more than the
    // duration.
    StepFor(kDuration + kFrame);
    EXPECT_FALSE(s.tween.IsActive());
    ExpectValues(s.read(), GetParam().end);
}

TEST_P(UiTweensTest, KillByTheComponentStopsItWhereItIs) {
    Started s = GetParam().start(*ui.rect);
    StepFrames(3);
    // The exact values don't matter, only that they are unchanged a full duration after the kill.
    const std::vector<float> halfWay = s.read();
    // A count of 1 shows that the shortcut tied its tween to the component itself, and that
    // nothing else was animating it.
    EXPECT_EQ(Tweens::Kill(*s.target), 1);
    EXPECT_FALSE(s.tween.IsActive());
    StepFor(kDuration);
    ExpectValues(s.read(), halfWay);
}

TEST_P(UiTweensTest, DiesWithItsComponentsObject) {
    Started s = GetParam().start(*ui.rect);
    bool killed = false, completed = false;
    s.tween.OnKill([&] { killed = true; }).OnComplete([&] { completed = true; });
    StepFrames(3);
    // Destruction is deferred: the object is only marked here, and the next Step takes the
    // component and its tween away.
    Destroy(s.object);
    EXPECT_TRUE(s.tween.IsActive()) << "the component lives until the destroy phase";
    Step();
    EXPECT_FALSE(s.tween.IsActive());
    EXPECT_TRUE(killed);
    // Losing the target counts as a kill, not as a finish, so code waiting for completion is not
    // run.
    EXPECT_FALSE(completed);
    // Past the tween's end: a tween still running would write into the freed
    // component (the sanitizers report it).
    StepFor(kDuration);
}

// Eight rows times three tests give 24 tests, with names such as
// Shortcuts/UiTweensTest.DiesWithItsComponentsObject/SizeDelta.
INSTANTIATE_TEST_SUITE_P(Shortcuts, UiTweensTest, ::testing::ValuesIn(kShortcuts),
                         [](const auto& info) { return std::string(info.param.name); });
