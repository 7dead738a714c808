// The card's ice overlay on the shipped template: freezing and unfreezing
// with their sounds and haptics, the reject shake of a touched static card,
// unfreezing by a click, and its class-wide subscriptions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GondelCardFixture.h"
#include "engine/anim/ClipPlayer.h"
#include "gondel/presentation/table/GondelFreezeCardView.h"
#include "support/FakeDevice.h"

namespace {

using ::testing::ElementsAre;

// Drives the overlay directly, through FreezeCard and UnfreezeCard, and through clicks on the card
// that reach it by the class-wide events of BaseCardPresenter. Freezing subscribes the overlay to
// those events, and unfreezing or destruction drops the subscriptions again. Results are read from
// the frozen flag, the overlay's active state, the playing clip and the recorded sounds and
// haptics. Sounds are checked after a few frames, whereas the flag and the haptic are read right
// after the call.
class GondelFreezeCardViewTest : public GondelCardFixture {
protected:
    static GondelFreezeCardView& FreezeOf(GondelCardPresenter& card) {
        return *card.FreezeCardView();
    }
    // Both events are shared by all cards, so the sum covers the whole test: one frozen card
    // accounts for 2, and two frozen cards for 4.
    static std::size_t Subscriptions() {
        return BaseCardPresenter::OnStaticCardInteractedStatic().Count() +
               BaseCardPresenter::OnCardClick().Count();
    }
    static bool Shaking(GondelCardPresenter& card) {
        return FreezeOf(card)._animation->IsPlaying("FreezeReject");
    }
    static bool OverlayShown(GondelCardPresenter& card) {
        return FreezeOf(card).GameObject().ActiveSelf();
    }
    // None stands for an empty record, so a haptic that did not come fails the comparison instead
    // of reading from an empty list.
    device::HapticKind LastHaptic() {
        const auto& entries = device.Haptics().Entries();
        return entries.empty() ? device::HapticKind::None : entries.back().kind;
    }
};

TEST_F(GondelFreezeCardViewTest, FreezingTwiceShakesTheCardAndSubscribesOnce) {
    GondelCardPresenter& card = MakeGondelCard("R5");
    ASSERT_FALSE(OverlayShown(card));
    FreezeOf(card).FreezeCard();
    EXPECT_TRUE(OverlayShown(card));
    EXPECT_TRUE(FreezeOf(card).IsFrozen());
    EXPECT_EQ(LastHaptic(), device::HapticKind::MediumImpact);
    EXPECT_EQ(Subscriptions(), 2u);
    Step();
    EXPECT_FALSE(Shaking(card));
    // The card is frozen already, so this call takes the reject path: the shake and its sound,
    // with the subscriptions left at 2. A second subscription would make one touch shake the card
    // twice.
    FreezeOf(card).FreezeCard();
    EXPECT_TRUE(Shaking(card));
    EXPECT_EQ(Subscriptions(), 2u);
    StepFrames(2);
    EXPECT_THAT(audio->PlayedClips(), ElementsAre("Freeze_Card_Freeze", "Freeze_Reject"));
}

TEST_F(GondelFreezeCardViewTest, ATouchedStaticCardShakesAloneAndAClickUnfreezesOnlyItsCard) {
    GondelCardPresenter& left = MakeGondelCard("B2", {-150, 0});
    GondelCardPresenter& right = MakeGondelCard("B3", {150, 0});
    FreezeOf(left).FreezeCard();
    FreezeOf(right).FreezeCard();
    StepFrames(2);
    // Drops the sounds of the two freezes, so the lists below hold just what the clicks cause.
    audio->Clear();

    left.SetCardStaticState(true);
    right.SetCardStaticState(true);
    // Both overlays listen to the same event and so both hear this touch. Each has to compare the
    // presenter it is given with its own card, which is why the right one stays still.
    pointer.Click(ViewOf(left).GameObject());
    EXPECT_TRUE(Shaking(left));
    EXPECT_FALSE(Shaking(right));
    StepFrames(2);
    EXPECT_THAT(audio->PlayedClips(), ElementsAre("Freeze_Reject"));

    // A tap on the playable right card unfreezes it, and only it.
    right.SetCardStaticState(false);
    right.SetCardInteraction(true);
    pointer.Click(ViewOf(right).GameObject());
    EXPECT_FALSE(FreezeOf(right).IsFrozen());
    EXPECT_TRUE(FreezeOf(left).IsFrozen());
    EXPECT_EQ(LastHaptic(), device::HapticKind::SoftImpact);
    StepFrames(2);
    EXPECT_THAT(audio->PlayedClips(), ElementsAre("Freeze_Reject", "Freeze_Card_UnFreeze"));
    EXPECT_EQ(Subscriptions(), 2u);  // the left card's
}

TEST_F(GondelFreezeCardViewTest, UnfreezingACardThatIsNotFrozenOnlyUnsubscribes) {
    GondelCardPresenter& card = MakeGondelCard("G1");
    FreezeOf(card).FreezeCard();
    // Clears the flag alone and leaves the subscriptions and the visible overlay of the freeze in
    // place. UnfreezeCard then drops the subscriptions but gives no sound or haptic, and the
    // overlay is still there a second later.
    FreezeOf(card).UpdateIsFrozenState(false);
    const std::size_t haptics = device.Haptics().Entries().size();
    StepFrames(2);
    audio->Clear();
    FreezeOf(card).UnfreezeCard();
    EXPECT_EQ(Subscriptions(), 0u);
    StepFor(engine::Seconds(1));
    EXPECT_TRUE(audio->PlayedClips().empty());
    EXPECT_EQ(device.Haptics().Entries().size(), haptics);
    EXPECT_TRUE(OverlayShown(card));
}

TEST_F(GondelFreezeCardViewTest, TheOverlayHidesOneFramePlusTheUnfreezeStateLater) {
    GondelCardPresenter& card = MakeGondelCard("Y7");
    card.SetCardInteraction(true);
    FreezeOf(card).FreezeCard();
    StepFor(engine::Seconds(1));
    pointer.Click(ViewOf(card).GameObject());  // unfreezes in the release's frame
    ASSERT_FALSE(FreezeOf(card).IsFrozen());
    // The length read next is that of the current state, so a frame has to pass first for the
    // unfreeze state to be the one playing.
    Step();
    // The unfreeze state of the template lasts 0.5 s.
    EXPECT_NEAR(FreezeOf(card).GetCurrentAnimLength(), 0.5, 1e-4);
    // 0.45 s is still inside the 0.5 s state. Another 0.1 s makes 0.55 s, which is past its end.
    StepFor(engine::Seconds(0.45));
    EXPECT_TRUE(OverlayShown(card));
    StepFor(engine::Seconds(0.1));
    EXPECT_FALSE(OverlayShown(card));
}

TEST_F(GondelFreezeCardViewTest, ACardFrozenAgainDuringItsUnfreezeKeepsItsOverlay) {
    GondelCardPresenter& card = MakeGondelCard("Y8");
    FreezeOf(card).FreezeCard();
    StepFor(engine::Seconds(1));
    FreezeOf(card).UnfreezeCard();
    // 0.2 s is inside the 0.5 s unfreeze, so the overlay is still due to be hidden when the card
    // is frozen again. The second that follows runs well past that moment, and the overlay has to
    // outlast it.
    StepFor(engine::Seconds(0.2));
    FreezeOf(card).FreezeCard();
    StepFor(engine::Seconds(1));
    EXPECT_TRUE(FreezeOf(card).IsFrozen());
    EXPECT_TRUE(OverlayShown(card));
}

TEST_F(GondelFreezeCardViewTest, ADestroyedFrozenCardHearsNoLaterTouchOrClick) {
    GondelCardPresenter& card = MakeGondelCard("L3");
    GondelCardPresenter& other = MakeGondelCard("L4", {200, 0});
    FreezeOf(card).FreezeCard();
    engine::Destroy(&card.GameObject());
    Step();
    EXPECT_EQ(Subscriptions(), 0u);
    // Raised by hand, so the events go out although no card was touched. The freeze sound from
    // before the destruction has to remain the single one.
    BaseCardPresenter::OnStaticCardInteractedStatic().Invoke(&other);
    BaseCardPresenter::OnCardClick().Invoke(&other);
    StepFrames(2);
    EXPECT_THAT(audio->PlayedClips(), ElementsAre("Freeze_Card_Freeze"));
}

TEST_F(GondelFreezeCardViewTest, TheCometTargetIsTheTemplatesOrTheOverlaysOwnRect) {
    GondelCardPresenter& card = MakeGondelCard("R9");
    GondelFreezeCardView& freeze = FreezeOf(card);
    EXPECT_EQ(freeze.GetFreezeCometTarget(),
              Child(card, "CardView/Holder/FreezeOverlay/CometTarget")->RectTransformOrNull());
    // Without a target from the template the method falls back to the overlay's own rect, so a
    // caller still gets a place to aim at.
    freeze._freezeCometTarget = nullptr;
    EXPECT_EQ(freeze.GetFreezeCometTarget(), freeze.GameObject().RectTransformOrNull());
    EXPECT_TRUE(freeze.IsCurrentObject(&card));
    EXPECT_FALSE(freeze.IsCurrentObject(&MakeGondelCard("R8")));
    EXPECT_FALSE(freeze.IsCurrentObject(nullptr));
}

}  // namespace
