// The Gondel card presenter and its view's looks on the shipped template:
// browse and push moves, reveal, colour change, the face from the card art,
// the logo, the outline and the not-playable overlay.
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/RectTransform.h"
#include "gondel/GondelCardFixture.h"
#include "gondel/flow/match/GondelAssetResponseData.h"

namespace {

// Drives cards made from the template through their presenter and checks the result on the view
// and its rect. Animated changes are checked by stepping time, often once before the change is due
// and once after it. Tests that go through several cases make new cards for each case and destroy
// them at its end, so no state is carried over.
class GondelCardPresenterTest : public GondelCardFixture {
protected:
    // Takes the colour letter first, as in ToString: "BD2" becomes the value "D2" and the colour
    // "B". If there is no art, the expectation fails and an empty record is returned, since a
    // value must come back.
    GondelAssetResponseData ArtOf(const std::string& text) {
        std::any answer = assets->GetGameAssets(Card(text.substr(1), text.substr(0, 1)));
        EXPECT_TRUE(answer.has_value()) << text;
        return answer.has_value() ? std::any_cast<GondelAssetResponseData>(answer)
                                  : GondelAssetResponseData{};
    }
    // Returns the bare address, so the tests check for the very same sprite object and not a
    // similar one.
    static const engine::Sprite* MainSprite(GondelCardPresenter& card) {
        return ViewOf(card)._mainImage->Sprite().get();
    }
    static engine::RectTransform& RectOf(GondelCardPresenter& card) { return *card.Rect(); }
    static bool Active(engine::GameObject* object) {
        return object != nullptr && object->ActiveSelf();
    }
};

TEST_F(GondelCardPresenterTest, BrowseAndPushMoveTheCardFromItsRestPlace) {
    struct Case {
        const char* name;
        bool push;
        int dir;
        float dx;  // from the rest place
    };
    // The template: _superHighlightHeightAddition.x 45, _pushValue 60.
    const Case cases[] = {{"browse the pressed card", false, 0, 0},
                          {"browse the neighbour before", false, 1, -45},
                          {"browse the neighbour after", false, -1, 45},
                          {"push right", true, 1, 60},
                          {"push left", true, -1, -60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GondelCardPresenter& first = MakeGondelCard("R1", {100, -500});
        GondelCardPresenter& card = MakeGondelCard("R2", {100, -500});
        first.SetSorting(1);
        // The other card takes sorting 1, so the sibling index 0 checked after a push has a second
        // card to be ordered against.
        card.SetSorting(0);
        // The card starts away from its rest place, turned and enlarged. This shows that the
        // target is counted from rest: a push to the right ends at 100 + 60 = 160, not at 130 + 60
        // = 190.
        RectOf(card).SetAnchoredPosition({130, -480});
        RectOf(card).SetLocalEulerAngles({0, 0, 20});
        RectOf(card).SetLocalScale({1.3f, 1.3f, 1.3f});
        if (c.push)
            card.PushCard(c.dir);
        else
            card.BrowseCard(c.dir);
        StepFor(engine::Seconds(0.3));
        EXPECT_NEAR(RectOf(card).AnchoredPosition().x, 100 + c.dx, 0.01);
        EXPECT_NEAR(RectOf(card).AnchoredPosition().y, -500, 0.01);
        EXPECT_EQ(card.IsBeingBrowsed, !c.push);
        if (c.push) {
            EXPECT_NEAR(RectOf(card).LocalEulerAngles().z, 0, 0.01);
            EXPECT_NEAR(RectOf(card).LocalScale().x, 1, 0.001);
            EXPECT_EQ(RectOf(card).SiblingIndex(), 0);
        } else {
            // A browse leaves rotation and scale alone.
            EXPECT_NEAR(RectOf(card).LocalEulerAngles().z, 20, 0.01);
            EXPECT_NEAR(RectOf(card).LocalScale().x, 1.3, 0.001);
        }
        engine::Destroy(&first.GameObject());
        engine::Destroy(&card.GameObject());
        // A step after the destruction lets it take effect before the next case makes its cards.
        Step();
    }
}

TEST_F(GondelCardPresenterTest, ALaterMoveReplacesAnEarlierOneAndUnHighlightEndsTheBrowse) {
    GondelCardPresenter& card = MakeGondelCard("B3", {0, -500});
    card.BrowseCard(1);
    Step();
    // The browse, begun one step earlier, is still on its way to -45 when the push sets out for
    // -60. Ending at -60 shows that the browse no longer pulls on the card.
    card.PushCard(-1);
    StepFor(engine::Seconds(0.3));
    EXPECT_NEAR(RectOf(card).AnchoredPosition().x, -60, 0.01);
    card.UnHighLightCard();
    StepFor(engine::Seconds(0.3));
    EXPECT_FALSE(card.IsBeingBrowsed);
    EXPECT_NEAR(RectOf(card).AnchoredPosition().x, 0, 0.01);
}

// The card is static for the length of the reveal, whatever it was before, and gets its earlier
// state back at the end. Both starting states are tried because a reveal that simply ended as not
// static would pass with one of them.
TEST_F(GondelCardPresenterTest, RevealKeepsTheStaticStateItFound) {
    for (bool wasStatic : {true, false}) {
        SCOPED_TRACE(wasStatic ? "static" : "not static");
        GondelCardPresenter& card = MakeGondelCard("Y8");
        card.SetCardStaticState(wasStatic);
        engine::Task<void> reveal = card.RevealCardWithAnimation();
        EXPECT_TRUE(ViewOf(card).IsStatic);
        EXPECT_TRUE(card._animation->IsPlaying("CardReveal"));
        StepFor(engine::Seconds(0.3));
        EXPECT_FALSE(reveal.Completed());
        EXPECT_TRUE(ViewOf(card).IsStatic);
        // The reveal is still running at 0.3 seconds and done by 0.4, so its end is only pinned
        // down to that span.
        StepFor(engine::Seconds(0.1));
        EXPECT_TRUE(reveal.Completed());
        EXPECT_EQ(ViewOf(card).IsStatic, wasStatic);
        engine::Destroy(&card.GameObject());
        Step();
    }
}

TEST_F(GondelCardPresenterTest, TheColourChangeSwapsTheFaceAfterTheClipStarts) {
    GondelCardPresenter& card = MakeGondelCard("RD2");
    // Both faces are fetched beforehand, so that the sprite shown can be compared with each of
    // them while the clip runs.
    const GondelAssetResponseData red = ArtOf("RD2"), blue = ArtOf("BD2");
    ASSERT_EQ(MainSprite(card), red.MainSprite.get());
    card.PlayCardColorChangeAnimation(Card("D2", "B"));
    EXPECT_TRUE(card._animation->IsPlaying("CardSwitchColor"));
    // The swap is bracketed: the red face still shows after 0.12 seconds and the blue one after
    // 0.17.
    StepFor(engine::Seconds(0.12));
    EXPECT_EQ(MainSprite(card), red.MainSprite.get());
    StepFor(engine::Seconds(0.05));
    EXPECT_EQ(MainSprite(card), blue.MainSprite.get());
    EXPECT_EQ(ViewOf(card)._iconImage->Sprite().get(), blue.IconSprite.get());
    EXPECT_EQ(ViewOf(card)._cornerImage->Sprite().get(), blue.CornerSprite.get());
    EXPECT_EQ(card.Card()->ToString(), "BD2");
    EXPECT_TRUE(Active(Child(card, "CardView/Holder/Vfx/SpecialGlow")));
    card.TurnOffCardVfx();
    EXPECT_FALSE(Active(Child(card, "CardView/Holder/Vfx/SpecialGlow")));
}

TEST_F(GondelCardPresenterTest, TheFaceComesFromTheCardArtAndOtherContextsKeepIt) {
    GondelCardPresenter& card = MakeGondelCard("G6");
    const GondelAssetResponseData green = ArtOf("G6");
    EXPECT_EQ(MainSprite(card), green.MainSprite.get());
    EXPECT_EQ(ViewOf(card)._mainImage->RectTransform()->SizeDelta(), (engine::Vector2{96, 144}));
    EXPECT_FALSE(Active(Child(card, "CardView/Holder/Vfx/SpecialGlow")));  // no effect for 6

    // A card without art still becomes the shown card, while the face keeps its last sprite. A
    // context that is not a card, as in the next call, changes neither.
    ViewOf(card).InitializeView(Card("NOPE", "Q"));  // no art
    EXPECT_EQ(MainSprite(card), green.MainSprite.get());
    EXPECT_EQ(ViewOf(card).ShownCard()->ToString(), "QNOPE");
    ViewOf(card).InitializeView(true);
    EXPECT_EQ(MainSprite(card), green.MainSprite.get());
    EXPECT_EQ(ViewOf(card).ShownCard()->ToString(), "QNOPE");
}

TEST_F(GondelCardPresenterTest, TheLogoIsShownOrHiddenAndACardWithoutOneIgnoresIt) {
    GondelCardPresenter& card = MakeGondelCard("R1");
    card.ShowLogo(false);
    EXPECT_FALSE(card._logo->IsEnabled());
    card.ShowLogo(true);
    EXPECT_TRUE(card._logo->IsEnabled());
    card._logo = nullptr;
    card.ShowLogo(false);  // nothing to do, no fault
}

TEST_F(GondelCardPresenterTest, OutlineAndNotPlayableOverlayFollowInteraction) {
    struct Case {
        const char* name;
        bool interactable;
        AvailableCardGesturesFlag gestures;
        bool outline;
    };
    // The outline needs both an interactable card and the highlight gesture, so Click alone gives
    // none. The overlay depends on interaction only, so the second case shows neither.
    const Case cases[] = {
        {"playable", true, BaseCardView::kAllGestures, true},
        {"playable without highlight", true, AvailableCardGesturesFlag::Click, false},
        {"not playable", false, BaseCardView::kAllGestures, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GondelCardPresenter& card = MakeGondelCard("L9");
        card.SetCardsGesturesFlag(c.gestures);
        card.SetCardInteraction(c.interactable);
        EXPECT_EQ(Active(Child(card, "CardView/Holder/Outline")), c.outline);
        // The overlay is looked at after a browse of zero, which leaves the card at its rest
        // place.
        card.BrowseCard(0);
        EXPECT_EQ(Active(Child(card, "CardView/Holder/Unplayable")), !c.interactable);
        engine::Destroy(&card.GameObject());
        Step();
    }
}

}  // namespace

namespace {

// Covers the two ways in which something under way is cut short: a card destroyed during its fade
// and a drag ended by a forced reset.
class GondelCardFadeTest : public GondelCardFixture {
protected:
    static engine::CanvasGroup& FadeGroup(GondelCardPresenter& card) {
        return *ViewOf(card)._cardImagesToFade.Get();
    }
};

TEST_F(GondelCardFadeTest, TheFadeStartsAfterItsDelayAndDestroyingTheCardStopsIt) {
    GondelCardPresenter& fading = MakeGondelCard("R2");
    GondelCardPresenter& destroyed = MakeGondelCard("R3", {200, 0});
    fading.FadeCard();
    destroyed.FadeCard();
    // At 0.14 seconds the delay is still running, so the first card is fully opaque. By 0.49
    // seconds it must have reached its final fade value.
    StepFor(engine::Seconds(0.14));
    EXPECT_FLOAT_EQ(FadeGroup(fading).Alpha(), 1);
    destroyed.DestroyCard();
    // Read straight after the destroy call as the baseline: the alpha must not move from here
    // while the other card's fade completes.
    const float stoppedAt = FadeGroup(destroyed).Alpha();
    StepFor(engine::Seconds(0.35));
    EXPECT_FLOAT_EQ(FadeGroup(fading).Alpha(), GondelCardView::CARD_FADE_VALUE);
    EXPECT_FLOAT_EQ(FadeGroup(destroyed).Alpha(), stoppedAt);
    EXPECT_TRUE(ViewOf(destroyed).IsDestroyCandidate());
}

TEST_F(GondelCardFadeTest, AForcedResetPutsADraggedCardBackAtRest) {
    GondelCardPresenter& card = MakeGondelCard("B4");
    card.SetCardInteraction(true);
    const engine::Vector3 rest = card.Transform().Position();
    const engine::Vector2 at = CentreOf(card);
    pointer.Down(at);
    Step();
    pointer.Move(at + engine::Vector2{0, 300});
    StepFrames(10);
    // Makes sure that the drag really lifted the card; otherwise the check for the rest place
    // below would pass without a reset having done anything.
    ASSERT_GT(card.Transform().Position().y, rest.y + 100);
    card.ForceResetCard();
    EXPECT_EQ(card.Transform().Position(), rest);
    EXPECT_FALSE(ViewOf(card).IsDragging);
    // The reset also has to give up the pointer-up subscription. The pointer is still held down
    // here, and its release below should find no listener left.
    EXPECT_EQ(InputService::OnPointerUp().Count(), 0u);
    pointer.Up(at);
    Step();
}

}  // namespace
