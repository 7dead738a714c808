// The discard-all counter, the press-and-release scale and the animation
// sound trigger, on the table's Default canvas.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationEventDispatcher.h"
#include "engine/core/Destroy.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gondel/flow/cards/GondelDeckFixture.h"
#include "gondel/presentation/animations/DiscardAllSpecialCardMVPAnimation.h"
#include "gondel/presentation/table/TapReleaseEffect.h"
#include "gondel/presentation/table/TriggerAnimationSoundView.h"

namespace {

using ::testing::ElementsAre;

// Runs three small table effects on the fixture's stepped clock and checks scale, alpha, particles
// and sounds at chosen moments. The counter tests build a small tree with MakeCounter, show counts
// on it and then close it, which sends a copy of its burst to the table object. The press test
// drives a scaled button through the injected pointer, and the sound test goes through the
// animation event dispatcher. Most checks sit just before or just after a duration ends, so
// changing a duration in an effect means moving the steps here.
class CardEffectsTest : public GondelDeckFixture {
protected:
    // Table / Special / Effect (the component) with the counter and the
    // burst under it, as the discard-all view holds them.
    DiscardAllSpecialCardMVPAnimation& MakeCounter() {
        // Special is the table's first child, and the tests rely on that: a burst copy made at
        // closing turns up as child 1.
        table = engine::GameObject::Create("Table", &DefaultCanvas().Transform(), true);
        engine::GameObject* special =
            engine::GameObject::Create("Special", &table->Transform(), true);
        engine::GameObject* effect =
            engine::GameObject::Create("Effect", &special->Transform(), true);
        engine::GameObject* number =
            engine::GameObject::Create("Number", &effect->Transform(), true);
        auto& group = number->AddComponent<engine::CanvasGroup>();
        // The number starts invisible, so an alpha of 1 later on was brought about by the counter.
        group.SetAlpha(0);
        engine::GameObject* digits =
            engine::GameObject::Create("Digits", &number->Transform(), true);
        auto& text = digits->AddComponent<engine::Text>();
        engine::GameObject* burst = engine::GameObject::Create("Burst", &effect->Transform(), true);
        auto& particles = burst->AddComponent<engine::ParticleSystem>();
        // The burst must not start by itself, or the check that the counter's own system stays
        // still at closing would fail.
        particles.SetPlayOnAwake(false);
        // Twelve particles at time 0, each living exactly one second, give the tests a known
        // moment at which the burst is over.
        particles.SetBursts({{0, 12}});
        particles.SetStartLifetime({1, 1});
        auto& counter = effect->AddComponent<DiscardAllSpecialCardMVPAnimation>();
        counter.counterVfx = engine::Ref<engine::ParticleSystem>(&particles);
        counter.floatingNumber = engine::Ref<engine::CanvasGroup>(&group);
        counter.numberText = engine::Ref<engine::Text>(&text);
        // One frame runs with the references set before a test uses the counter.
        Step();
        return counter;
    }

    static float Scale(const DiscardAllSpecialCardMVPAnimation& counter) {
        return counter.floatingNumber->Transform().LocalScale().x;
    }

    engine::GameObject* table = nullptr;
};

TEST_F(CardEffectsTest, TheCounterGrowsInAtOneAndPunchesAtLaterCounts) {
    DiscardAllSpecialCardMVPAnimation& counter = MakeCounter();
    counter.DiscardAllCounterAnimation(1);
    EXPECT_EQ(counter.numberText->GetText(), "1");
    // The text changes at once, while the growth starts from 0 and needs frames to move.
    EXPECT_EQ(Scale(counter), 0);
    StepFor(engine::Seconds(0.1));
    EXPECT_GT(Scale(counter), 0);
    EXPECT_LT(Scale(counter), 1);
    // This makes 0.45 s in all since the count, by which time the growth and the fade in have
    // ended.
    StepFor(engine::Seconds(0.35));
    EXPECT_NEAR(Scale(counter), 1, 1e-3);
    EXPECT_NEAR(counter.floatingNumber->Alpha(), 1, 1e-3);
    for (int count : {2, 3}) {
        SCOPED_TRACE(count);
        counter.DiscardAllCounterAnimation(count);
        EXPECT_EQ(counter.numberText->GetText(), std::to_string(count));
        StepFor(engine::Seconds(0.05));
        EXPECT_LT(Scale(counter), 0.95);  // pressed in, not grown again
        // The punch is over 0.17 s after the count, far sooner than the 0.45 s allowed for the
        // first growth.
        StepFor(engine::Seconds(0.12));
        EXPECT_NEAR(Scale(counter), 1, 1e-3);
        EXPECT_NEAR(counter.floatingNumber->Alpha(), 1, 1e-3);
    }
}

TEST_F(CardEffectsTest, ClosingBurstsACopyThatOutlivesTheCounterAndFadesAfter500ms) {
    for (bool counterDestroyed : {false, true}) {
        SCOPED_TRACE(counterDestroyed ? "the counter goes while waiting" : "the counter stays");
        DiscardAllSpecialCardMVPAnimation& counter = MakeCounter();
        counter.DiscardAllCounterAnimation(1);
        StepFor(engine::Seconds(0.5));
        const double t0 = engine::Time::Time();
        engine::Task<void> closed = counter.Destroy();
        // The call runs up to its wait before it returns, so the copy can be looked up below
        // without a step.
        EXPECT_TRUE(Waiting("Delay before VFX", TaskType::Animation));
        engine::Transform& special = *counter.Transform().Parent();
        ASSERT_EQ(special.Parent(), &table->Transform());
        engine::GameObject* copy = table->Transform().GetChild(1) != nullptr
                                       ? &table->Transform().GetChild(1)->GameObject()
                                       : nullptr;
        ASSERT_NE(copy, nullptr);
        auto* burst = copy->GetComponent<engine::ParticleSystem>();
        ASSERT_NE(burst, nullptr);
        EXPECT_TRUE(burst->IsPlaying());
        // The copy plays in place of the counter's own system, which is what lets the burst
        // survive the counter.
        EXPECT_FALSE(counter.counterVfx->IsPlaying());
        engine::Ref<engine::ParticleSystem> kept(burst);
        // These references turn null when their object is destroyed, so the later checks can ask
        // whether the copy is still there.
        engine::Ref<engine::CanvasGroup> group(counter.floatingNumber.Get());
        if (counterDestroyed)
            engine::Destroy(&special.GameObject());
        // Stops just short of the 500 ms wait, where the number must still be fully visible.
        while (engine::Time::Time() - t0 < 0.48)
            Step();
        EXPECT_TRUE(kept);
        EXPECT_GT(kept->ParticleCount(), 0);
        // When the counter was destroyed the number went with it, so its alpha can be read only in
        // the other case.
        if (!counterDestroyed) {
            EXPECT_NEAR(group->Alpha(), 1, 1e-3);
        }
        // About 0.73 s after closing, the wait and the fade are both over, yet the one-second
        // particles still keep the copy.
        StepFor(engine::Seconds(0.25));
        EXPECT_TRUE(closed.Completed());
        // Losing the counter during the wait must end the task normally, not as a fault or a
        // cancellation.
        EXPECT_FALSE(closed.IsFaulted() || closed.IsCanceled());
        if (!counterDestroyed) {
            EXPECT_NEAR(group->Alpha(), 0, 1e-3);
        }
        EXPECT_TRUE(kept);
        engine::Destroy(table);
        Step();
    }
}

TEST_F(CardEffectsTest, APressShrinksTheObjectAndItsReleaseBringsItBack) {
    struct Case {
        const char* name;
        double releaseAfter;      // seconds after the press
        double secondPressAfter;  // a second press, seconds after the first (0: none)
    };
    const Case cases[] = {
        {"a held press", 0.2, 0},
        {"a quick tap", 1.0 / 60, 0},
        {"a second press 0.3 s later is ignored", 0.2, 0.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* button =
            engine::GameObject::Create("Button", &DefaultCanvas().Transform(), true);
        button->RectTransformOrNull()->SetSizeDelta({200, 120});
        // A rest scale other than 1 shows that the effect works relative to it: pressed is 2 × 0.9
        // = 1.8, and release returns to 2.
        button->Transform().SetLocalScale({2, 2, 2});
        button->AddComponent<engine::Image>();
        auto& effect = button->AddComponent<TapReleaseEffect>();
        Step();
        EXPECT_EQ(effect.OriginalScale(), (engine::Vector3{2, 2, 2}));
        const engine::Vector2 centre = PointerInjector::ScreenCenterOf(*button);
        const double t0 = engine::Time::Time();
        pointer.Down(centre);
        Step();
        const double pressedAt = effect.LastTapTime();
        // The press is handled in the frame after Down, so its time is one 60th of a second past
        // t0.
        EXPECT_NEAR(pressedAt, t0 + 1.0 / 60, 1e-3);
        // The extra frame counts the hold from the handled press rather than from t0; the small
        // tolerance absorbs rounding in the summed frame times.
        while (engine::Time::Time() - t0 < c.releaseAfter + 1.0 / 60 - 1e-6)
            Step();
        // A quick tap is released before the shrink has ended, so the full 1.8 is checked for held
        // presses alone.
        if (c.releaseAfter > 0.1) {
            EXPECT_NEAR(button->Transform().LocalScale().x, 1.8, 1e-3);  // 0.9 of rest
        }
        pointer.Up(centre);
        Step();
        StepFor(engine::Seconds(0.07));
        EXPECT_LT(button->Transform().LocalScale().x, 2);
        StepFor(engine::Seconds(0.12));
        EXPECT_NEAR(button->Transform().LocalScale().x, 2, 1e-3);
        if (c.secondPressAfter > 0) {
            while (engine::Time::Time() - t0 < c.secondPressAfter)
                Step();
            pointer.Down(centre);
            Step();
            StepFor(engine::Seconds(0.1));
            EXPECT_NEAR(button->Transform().LocalScale().x, 2, 1e-3);
            // An ignored press leaves the recorded time alone as well as the scale.
            EXPECT_EQ(effect.LastTapTime(), pressedAt);
            pointer.Up(centre);
            Step();
        }
        engine::Destroy(button);
        Step();
    }
}

TEST_F(CardEffectsTest, AnAnimationSoundPlaysItsClipAndNoClipPlaysNothing) {
    engine::GameObject* object =
        engine::GameObject::Create("Animated", &DefaultCanvas().Transform());
    auto& sounds = object->AddComponent<TriggerAnimationSoundView>();
    // Both overloads are called without a clip, and neither may reach the audio.
    sounds.PlayAnimationSound(std::shared_ptr<const engine::AudioClip>());
    sounds.PlayAnimationSound(std::string());
    StepFrames(2);
    EXPECT_TRUE(audio->PlayedClips().empty());
    // The animation's sound event, as clips call it.
    engine::AnimationClip clip;
    clip.name = "Deal";
    clip.length = 1;
    clip.events.push_back({0.5f, "PlayAnimationSound", std::string("Freeze_Reject")});
    std::unordered_set<std::string> warned;
    // The pass covers 0.4 to 0.6 of the one-second clip and so crosses the event at 0.5 once.
    engine::AnimationEventDispatcher::Pass(*object, nullptr, clip, 0.4, 0.6, false, warned);
    StepFrames(2);
    EXPECT_THAT(audio->PlayedClips(), ElementsAre("Freeze_Reject"));
    EXPECT_TRUE(warned.empty());
}

TEST_F(CardEffectsTest, EachClosingsBurstCopyGoesOnceItsParticlesHaveEnded) {
    DiscardAllSpecialCardMVPAnimation& counter = MakeCounter();
    // A one-shot burst: twelve particles at once, living a second.
    counter.counterVfx->SetLoop(false);
    counter.counterVfx->SetDuration(0.1f);
    // Special is taken off the child count, which leaves the burst copies.
    const auto copies = [&] { return table->Transform().ChildCount() - 1; };
    for (int play = 1; play <= 3; ++play) {
        SCOPED_TRACE(play);
        counter.DiscardAllCounterAnimation(1);
        // Destroy closes the effect but keeps the component, so the same counter can be shown and
        // closed again in the next round.
        engine::Task<void> closed = counter.Destroy();
        Step();
        EXPECT_EQ(copies(), 1) << "the copy bursts";
        // At 0.8 s the closing task is done while the particles, which live 1 s, are not; the
        // copy's life follows the particles and not the task.
        StepFor(engine::Seconds(0.8));
        EXPECT_EQ(copies(), 1) << "its particles are still out";
        EXPECT_TRUE(closed.Completed());
        // At about 1.3 s the last particle is gone, and the copy with it, so the next round starts
        // from a count of 0.
        StepFor(engine::Seconds(0.5));
        EXPECT_EQ(copies(), 0) << "gone with its last particle";
    }
    EXPECT_NE(counter.counterVfx.Get(), nullptr) << "the counter's own burst stays";
}

}  // namespace
