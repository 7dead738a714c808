// The freeze effect as a player sees it, drawn offscreen into build/ for a
// look: comets in flight to three of five cards laid side by side, and after
// they landed (three overlays on, the bursts) beside a seat's frozen-out
// indicator showing 2.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FeltSnapshot.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Image.h"
#include "gondel/flow/cards/OverlayFixture.h"
#include "gondel/presentation/animations/GondelFreezeComet.h"
#include "gondel/presentation/animations/GondelPlayerFreezeView.h"
#include "gondel/presentation/animations/SpecialCardFreezePresenter.h"
#include "gondel/presentation/table/GondelFreezeCardView.h"
#include "support/UiTestHelpers.h"

namespace {

// Draws two pictures of one freeze effect and checks the state behind each, so a wrong picture can
// be told from a wrong state. Five cards and a frozen seat are laid out, the effect is started on
// cards 0, 2 and 4, and the clock is stepped to a moment in flight and then to one after landing.
// The base supplies the renderer and Snapshot.
class FreezeSnapshotTest : public FeltSnapshot<OverlayFixture> {
protected:
};

TEST_F(FreezeSnapshotTest, CometsFlyToThreeOfFiveCardsAndFreezeThem) {
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    std::vector<GondelCardPresenter*> cards;
    const std::vector<std::string> faces = {"R2", "B5", "G7", "Y9", "R4"};
    for (int i = 0; i < 5; ++i) {
        // The centres run from -200 to 200 in steps of 100, so card 2 sits in the middle.
        cards.push_back(
            &MakeGondelCard(faces[static_cast<std::size_t>(i)], {-200.0f + 100 * i, 250}));
        cards.back()->RevealCard();
    }
    GondelPlayerFreezeView& seat = Load<GondelPlayerFreezeView>("GondelPlayerFreezeIndicator");
    if (auto* rect = seat.GameObject().RectTransformOrNull())
        rect->SetAnchoredPosition({0, 420});
    seat.FreezePlayer(2);
    auto& effect = Load<SpecialCardFreezePresenter>("FreezeSpecialCardMVP");
    Step();
    auto animation = effect.PlayFreezeAnimation({engine::Ref<BaseCardPresenter>(cards[0]),
                                                 engine::Ref<BaseCardPresenter>(cards[2]),
                                                 engine::Ref<BaseCardPresenter>(cards[4])});
    // By now the third comet has to be launched and the first not yet destroyed, or the count of
    // three fails.
    StepFor(engine::Seconds(0.45));
    EXPECT_EQ(effect._cometsContainer->ChildCount(), 3);
    Snapshot("gondel-freeze-comets.png");

    StepFor(engine::Seconds(0.45));
    for (int i : {0, 2, 4})
        EXPECT_TRUE(cards[static_cast<std::size_t>(i)]->FreezeCardView()->IsFrozen());
    // The two cards between the targets must stay clear.
    for (int i : {1, 3})
        EXPECT_FALSE(cards[static_cast<std::size_t>(i)]->FreezeCardView()->IsFrozen());
    EXPECT_EQ(seat._freezeIndicatorText->GetText(), "2");
    Snapshot("gondel-freeze-landed.png");
    // The effect may still be running at 0.9 seconds, so it is brought to its end here.
    Finish(std::move(animation));
}

}  // namespace
