// Property tracks of clips: sampled headless, and drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "support/EngineFixture.h"
#include "support/UiTestHelpers.h"

using namespace engine;

namespace {

constexpr Duration kQuarter = Milliseconds(250);

AnimationTrack Track(std::string path, std::string property,
                     std::vector<AnimationTrack::Key> keys) {
    // The arguments are taken by value and moved on, so the lists built in the calls are not
    // copied again here.
    return AnimationTrack{std::move(path), std::move(property), std::move(keys)};
}

class ClipTrackTest : public EngineFixture {};

// One clip of 1 s animates eight properties on three objects. Numeric values are interpolated
// between keys and held outside them: canvasGroupAlpha stays 1 before its first key at 0.5 s and
// is 0.75 halfway to its last, while localScale stays 3 after its last key. The active property
// switches at its keys instead, so at 0.75 s the key of 0.6 s applies and the badge is off.
TEST_F(ClipTrackTest, EachPropertyKindAtAndBetweenItsKeys) {
    GameObject* root = GameObject::Create("Root", nullptr, true);
    GameObject* mover = GameObject::Create("Mover", &root->Transform());
    // The last argument gives the object a RectTransform, which the dereference of
    // RectTransformOrNull below depends on.
    GameObject* panel = GameObject::Create("Panel", &root->Transform(), true);
    panel->AddComponent<Image>();
    auto& group = panel->AddComponent<CanvasGroup>();
    GameObject* badge =
        GameObject::Create("Deep", &GameObject::Create("Holder", &root->Transform())->Transform());
    auto& rect = *panel->RectTransformOrNull();

    AnimationClip clip{"Show", 1, false, {}, {}};
    clip.tracks = {
        Track("Mover", "localPosition", {{0, {0, 0, 0}}, {1, {10, 20, 30}}}),
        // Keys out of order are sorted; a 2-value key leaves z alone.
        Track("Mover", "localScale", {{0.5f, {3, 3}}, {0, {1, 1}}}),
        Track("Mover", "rotationZ", {{0, {0}}, {1, {90}}}),
        Track("Panel", "anchoredPosition", {{0, {0, 0}}, {1, {100, -40}}}),
        Track("Panel", "sizeDelta", {{0, {10, 10}}, {1, {50, 30}}}),
        Track("Panel", "colorAlpha", {{0, {1}}, {1, {0}}}),
        Track("Panel", "canvasGroupAlpha", {{0.5f, {1}}, {1, {0.5f}}}),
        Track("Holder/Deep", "active", {{0, {1}}, {0.6f, {0}}, {0.9f, {1}}}),
    };
    auto& player = root->AddComponent<ClipPlayer>();
    player.SetPlayAutomatically(false);
    player.AddClip(clip);
    player.Play("Show");

    struct Row {
        float time;
        Vector3 position, scale;
        float rotation;
        Vector2 anchored, size;
        float alpha, groupAlpha;
        bool active;
    };
    // The first step starts the clip without adding time, so five steps of 0.25 s land on 0 to 1
    // s, one row each.
    const Row rows[] = {
        {0, {0, 0, 0}, {1, 1, 1}, 0, {0, 0}, {10, 10}, 1, 1, true},
        {0.25f, {2.5f, 5, 7.5f}, {2, 2, 1}, 22.5f, {25, -10}, {20, 15}, 0.75f, 1, true},
        {0.5f, {5, 10, 15}, {3, 3, 1}, 45, {50, -20}, {30, 20}, 0.5f, 1, true},
        {0.75f, {7.5f, 15, 22.5f}, {3, 3, 1}, 67.5f, {75, -30}, {40, 25}, 0.25f, 0.75f, false},
        {1, {10, 20, 30}, {3, 3, 1}, 90, {100, -40}, {50, 30}, 0, 0.5f, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("t=" + std::to_string(row.time));
        Step(kQuarter);
        const Transform& m = mover->Transform();
        EXPECT_NEAR((m.LocalPosition() - row.position).Magnitude(), 0, 1e-4);
        EXPECT_NEAR((m.LocalScale() - row.scale).Magnitude(), 0, 1e-4);
        // Compares what the rotations do to the x axis, since a quaternion and its negative
        // describe the same rotation and a comparison by component could fail.
        EXPECT_NEAR((m.LocalRotation() * Vector3{1, 0, 0} -
                     Quaternion::Euler(0, 0, row.rotation) * Vector3{1, 0, 0})
                        .Magnitude(),
                    0, 1e-4);
        EXPECT_NEAR(rect.AnchoredPosition().x, row.anchored.x, 1e-4);
        EXPECT_NEAR(rect.AnchoredPosition().y, row.anchored.y, 1e-4);
        EXPECT_NEAR(rect.SizeDelta().x, row.size.x, 1e-4);
        EXPECT_NEAR(rect.SizeDelta().y, row.size.y, 1e-4);
        EXPECT_NEAR(panel->GetComponent<Image>()->Color().a, row.alpha, 1e-4);
        EXPECT_NEAR(group.Alpha(), row.groupAlpha, 1e-4);
        EXPECT_EQ(badge->ActiveSelf(), row.active);
    }
    // The step that reaches 1 s applies the final values and also ends the clip.
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(ClipTrackTest, ATrackThatFindsNothingWarnsOncePerClipAndPath) {
    GameObject* root = GameObject::Create("Root");
    auto& player = root->AddComponent<ClipPlayer>();
    player.SetPlayAutomatically(false);
    player.AddClip(AnimationClip{
        "Loop",
        0.5f,
        true,
        {},
        {Track("Missing", "localScale", {{0, {1}}, {0.5f, {2}}}), Track("", "wobble", {{0, {1}}}),
         Track("", "localPosition", {{0, {4, 5, 6}}})}});
    player.Play("Loop");
    // One starting step and 19 of 0.25 s make 4.75 s, nine and a half passes of the loop, so a
    // warning repeated per pass or per frame would raise the count.
    StepFrames(20, kQuarter);
    EXPECT_EQ(Logs().Count(LogType::Warning), 2u);
    EXPECT_TRUE(Logs().Contains("track 'Missing' localScale: no object at that path"));
    EXPECT_TRUE(Logs().Contains("wobble: unknown property"));
    EXPECT_EQ(root->Transform().LocalPosition(), Vector3(4, 5, 6)) << "the good track still runs";
}

TEST_F(ClipTrackTest, TheSnapshotShowsAMovedAndFadedImage) {
    SdlRenderer* renderer = UseOffscreenRenderer(200, 120);
    ASSERT_NE(renderer, nullptr);
    UiRoot ui = MakeUi();
    Image& image = MakeImage(*ui.rect, "Card", {10, 40, 30, 30});
    image.SetColor({1, 0, 0, 1});
    RectTransform& rect = *image.GameObject().RectTransformOrNull();
    // The track sets absolute positions, so its keys are built from where the card already is.
    const Vector2 from = rect.AnchoredPosition();
    auto& player = ui.rect->GameObject().AddComponent<ClipPlayer>();
    player.SetPlayAutomatically(false);
    player.AddClip(AnimationClip{
        "Slide",
        1,
        false,
        {},
        {Track("Card", "anchoredPosition", {{0, {from.x, from.y}}, {1, {from.x + 120, from.y}}}),
         Track("Card", "colorAlpha", {{0, {1}}, {1, {0.5f}}})}});
    player.Play("Slide");
    StepFrames(2, kQuarter);  // start, then 0.25 s: 30 px along, alpha 0.875
    auto frame = renderer->Capture();
    ASSERT_TRUE(frame);
    // The card is 30 px wide and began at x 10, so it now covers 40 to 70 and this is its centre.
    // Red at alpha 0.875 gives 255 * 0.875 = 223 over a background with no red.
    const auto mid = frame->At(55, 55);
    EXPECT_NEAR(mid.r, 223, 3);
    EXPECT_EQ(frame->At(15, 55).r, 0) << "the old place is empty";
    StepFrames(3, kQuarter);  // the end: 120 px along, alpha 0.5
    frame = renderer->Capture();
    ASSERT_TRUE(frame);
    // The card now covers x 130 to 160, and 255 * 0.5 is 127.5. The clip does not loop, and its
    // last values stay in place once it has ended.
    EXPECT_NEAR(frame->At(145, 55).r, 128, 3);
    EXPECT_EQ(frame->At(15, 55).r, 0);
    EXPECT_EQ(frame->At(100, 55).r, 0);
}

}  // namespace
