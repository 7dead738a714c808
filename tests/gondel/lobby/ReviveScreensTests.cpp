// The revive screens from their shipped templates on a match record: the
// stars of the match's phases, the opponent's extra cards, the price with
// its currency sprite and goods list, the loading look, the close with the
// price's trail, the entry animation, and the opponent's avatar.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ReviveScreenFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/Destroy.h"
#include "engine/core/Find.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "goods/views/QuarloGoodView.h"
#include "goods/views/QuarloGoodsListView.h"
#include "lobby/views/FlatAvatarView.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"

namespace {

using namespace std::chrono_literals;

// Builds the price screen and the avatar screen from their templates, feeds them a match through
// InitView and reads the result from their fields. A match joins a start-of-game record, which
// supplies the phases and players, with a revive offer, which supplies the extra cards and the
// price; either may be null. Most tests run a table of such matches and destroy the screens
// between cases, while the card test reuses one screen on purpose. Looks that depend on animators
// or loading are read only after some frames have passed.
class ReviveScreensTest : public ReviveScreenFixture {
protected:
    // The stars under the stars' parent, "*" for the flashing one.
    static std::string Stars(const ReviveAboutToLoseScreenView& screen) {
        // The string follows the order of the children, so "ooo*" also proves that the flashing
        // star is the last. A star without an animator reads as "o".
        std::string stars;
        for (engine::Transform* star : screen._phasesStarsParent->Children()) {
            auto* animator = star->GameObject().GetComponent<engine::Animator>();
            const bool flashing =
                animator != nullptr && animator->GetCurrentStateInfo(0).IsName(
                                           ReviveAboutToLoseScreenView::FLASHING_ANIMATION_TRIGGER);
            stars += flashing ? "*" : "o";
        }
        return stars;
    }
    // Compared with the length of the star string, since each star needs a shadow of its own.
    static int Shadows(const ReviveAboutToLoseScreenView& screen) {
        return screen._phasesStarsShadowParent->ChildCount();
    }
    // Which of the four card pictures show, "1" for shown; shadows alike.
    static std::string Pictures(const std::vector<engine::Ref<engine::Image>>& pictures) {
        // Looks at each picture's own active flag, so the result does not depend on whether its
        // parents are shown.
        std::string shown;
        for (const auto& picture : pictures)
            shown += picture->GameObject().ActiveSelf() ? "1" : "0";
        return shown;
    }
};

}  // namespace

// Four and six phases give that many stars. The counts 7 and 0 fall back to three, "oo*", while a
// record without a phase model, or no record at all, gives none and hides the holder.
TEST_F(ReviveScreensTest, EachPhaseOfTheMatchIsAStarAndTheLastOneFlashes) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<StartGameCommandDTO>()> record;
        std::string stars;  // "" for none
        bool holderShown;   // the price screen's stars' holder
    };
    // A record rebuilt with every value, as the start-game step does on a
    // reconnect, may carry a phase model of any count.
    const auto rebuilt = [](int32_t phases) {
        // StartRecord leaves the phase model out for a single phase, so unusual counts are put in
        // by replacing the model of an ordinary record.
        auto start = StartRecord(4);
        start->PhaseDataModel = std::make_shared<PhaseDataModel>(phases);
        return start;
    };
    // Records are made by functions, so each case builds its own when it runs.
    const Case cases[] = {
        {"four phases", [] { return StartRecord(4); }, "ooo*", true},
        {"six phases, the most shown", [] { return StartRecord(6); }, "ooooo*", true},
        {"seven phases", [] { return StartRecord(7); }, "oo*", true},
        {"a phase model of 0", [&] { return rebuilt(0); }, "oo*", true},
        {"one phase has no phase model", [] { return StartRecord(1); }, "", false},
        {"no start-of-game record", [] { return nullptr; }, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReviveAboutToLoseScreenViewV2* price = MakeV2();
        ReviveAboutToLoseScreenWithAvatarView* avatar = MakeWithAvatar();
        ASSERT_TRUE(price != nullptr && avatar != nullptr);
        const auto match = Match(c.record(), Offer(2, {Good("G", 25)}));
        // Shown twice: the second showing replaces the stars of the first.
        for (int shown = 0; shown < 2; ++shown) {
            price->InitView(match.get());
            avatar->InitView(match.get());
            // Gives the replaced stars and the new animators a frame before the children are
            // counted.
            Step();
        }
        EXPECT_EQ(Stars(*price), c.stars);
        // For "ooo*" this is 4 and for "" it is 0. Shadows left over from the first showing would
        // make it too high.
        EXPECT_EQ(Shadows(*price), static_cast<int>(c.stars.size()));
        EXPECT_EQ(price->_phasesParent->ActiveSelf(), c.holderShown);
        EXPECT_EQ(Stars(*avatar), c.stars);
        EXPECT_EQ(Shadows(*avatar), static_cast<int>(c.stars.size()));
        engine::Destroy(&price->GameObject());
        engine::Destroy(&avatar->GameObject());
        Step();
    }
}

// The price is the first good of the offer: with G 25 and C 900 only the 25 gems appear. The text
// needs a sprite for the currency but the goods list does not, so EG 4 is listed while the text
// stays as it was. A missing price or a quantity of 0 changes neither and logs one error.
TEST_F(ReviveScreensTest, ThePriceIsItsCurrencySpriteAndQuantityAndAGoodInTheList) {
    // Announced before the first screen is made, because the last three cases log this line on
    // purpose.
    ExpectErrors({"Cannot set good cost view."});
    struct Case {
        const char* name;
        std::shared_ptr<ReviveModel> revive;
        std::string cards;
        std::string priceText;  // "before": left as it was
        std::string listed;     // the goods list's good, "" for none
        const char* error;
    };
    const Case cases[] = {
        {"25 gems", Offer(2, {Good("G", 25), Good("C", 900)}), "x2", "<sprite=2>25", "G 25",
         nullptr},
        {"coins", Offer(3, {Good("C", 1500)}), "x3", "<sprite=0>1500", "C 1500", nullptr},
        {"a currency without a text sprite", Offer(1, {Good("EG", 4)}), "x1", "before", "EG 4",
         nullptr},
        {"no revive model", nullptr, "x0", "before", "",
         "Cannot set good cost view. Goods cost is null"},
        {"no price", Offer(2), "x2", "before", "", "Cannot set good cost view. Goods cost is null"},
        {"a price of 0", Offer(2, {Good("G", 0)}), "x2", "before", "",
         "Cannot set good cost view. Invalid quantity: 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReviveAboutToLoseScreenViewV2* screen = MakeV2();
        ASSERT_NE(screen, nullptr);
        // A marker that tells a text left untouched from one that was cleared.
        screen->_gemsReviveText->SetText("before");
        // The log grows over all cases, so each case compares against its own starting count.
        const std::size_t errors = CountLines("Cannot set good cost view.");
        const auto match = Match(StartRecord(4), c.revive);
        screen->InitView(match.get());
        StepFor(engine::Seconds(1));
        EXPECT_EQ(screen->_numOfCardsText->GetText(), c.cards);
        EXPECT_EQ(screen->_gemsReviveText->GetText(), c.priceText);
        const QuarloGoodsList* listed = screen->_secondaryTrailGoodsListView->CurrentGoodsList();
        std::string good;
        // Only a list of exactly one good is spelled out. Had the C 900 been listed as well, the
        // first case would read "" and fail.
        if (listed != nullptr && listed->Goods.size() == 1)
            good = std::string(listed->Goods[0]->TypeCode()) + " " +
                   std::to_string(listed->Goods[0]->Quantity);
        EXPECT_EQ(good, c.listed);
        EXPECT_EQ(CountLines("Cannot set good cost view.") - errors, c.error ? 1u : 0u);
        if (c.error != nullptr) {
            // Earlier cases' lines are still in the log, so this checks the wording, and the count
            // above ties the error to this case.
            EXPECT_TRUE(Logs().Contains(c.error));
        }
        engine::Destroy(&screen->GameObject());
        Step();
    }
}

// Switching loading off must bring back exactly the look that InitView left. The request button is
// swapped out as a whole, while give-up only stops being interactable.
TEST_F(ReviveScreensTest, LoadingSwapsTheRequestButtonForTheLoadingLookAndHoldsGiveUp) {
    ReviveAboutToLoseScreenViewV2* screen = MakeV2();
    ASSERT_NE(screen, nullptr);
    const auto match = Match(StartRecord(4), Offer(2, {Good("G", 25)}));
    screen->InitView(match.get());
    EXPECT_NE(
        screen->_requestReviveButton->GameObject().GetComponent<ButtonDoubleClickProtection>(),
        nullptr)
        << "the request is protected against a double press";

    // request shown, loading shown, give-up interactable.
    const auto look = [&] {
        return std::vector<bool>{screen->_requestReviveButton->GameObject().ActiveSelf(),
                                 screen->_loadingButton->ActiveSelf(),
                                 screen->_giveUpButton->Interactable()};
    };
    EXPECT_EQ(look(), (std::vector<bool>{true, false, true}));
    screen->SetLoadingView(true);
    EXPECT_EQ(look(), (std::vector<bool>{false, true, false}));
    screen->SetLoadingView(false);
    EXPECT_EQ(look(), (std::vector<bool>{true, false, true}));

    // These two switches act on one button each, apart from the loading look.
    screen->RequestReviveButtonInteractable(false);
    EXPECT_FALSE(screen->_requestReviveButton->Interactable());
    screen->RequestReviveButtonInteractable(true);
    EXPECT_TRUE(screen->_requestReviveButton->Interactable());
    screen->GiveUpButtonInteractable(false);
    EXPECT_FALSE(screen->_giveUpButton->Interactable());
}

// The delay follows the time scale. At 1.0 it takes 8 frames of 0.1 s, and at 0.5 each frame
// counts 0.05 s, so the same 0.8 s takes 16.
TEST_F(ReviveScreensTest, ClosingPlaysThePricesTrailAndClosesAfterEightTenthsOfGameTime) {
    struct Case {
        double timeScale;
        int frames;  // of 0.1 s until the close action
    };
    for (const Case c : {Case{1.0, 8}, Case{0.5, 16}}) {
        SCOPED_TRACE(c.timeScale);
        ReviveAboutToLoseScreenViewV2* screen = MakeV2();
        ASSERT_NE(screen, nullptr);
        const auto match = Match(StartRecord(4), Offer(2, {Good("G", 25)}));
        screen->InitView(match.get());
        StepFor(engine::Seconds(1));
        int closed = 0;
        screen->_closeAction.AddListener([&] { ++closed; });
        // The screen's own goods list can already hold good views, so the trail is recognised by
        // the number growing.
        const std::size_t views = engine::FindObjectsOfType<QuarloGoodView>().size();

        SetTimeScale(c.timeScale);
        auto closing = screen->CloseRequested();
        Step(engine::Seconds(0.1));
        EXPECT_GT(engine::FindObjectsOfType<QuarloGoodView>().size(), views)
            << "the price's trail plays at once";
        // With the step before and the one after, this makes the full number of frames, 1 + 6 + 1
        // = 8 or 1 + 14 + 1 = 16. The close must not have run one frame early.
        StepFrames(c.frames - 2, engine::Seconds(0.1));
        EXPECT_EQ(closed, 0);
        Step(engine::Seconds(0.1));
        EXPECT_EQ(closed, 1);
        EXPECT_TRUE(closing.Completed());
        // The normal scale returns first, so that the two seconds below pass in full and the
        // trail's views can go before the next case counts them.
        SetTimeScale(1.0);
        engine::Destroy(&screen->GameObject());
        StepFor(engine::Seconds(2));
    }
}

// The animator keeps its state while the screen is off, so being switched on again would leave it
// in "Shown". Each showing therefore has to start the entry itself.
TEST_F(ReviveScreensTest, TheEntryPlaysOnEveryShowingAndTheStateIsHeldWhileHidden) {
    ReviveAboutToLoseScreenViewV2* screen = MakeV2();
    ASSERT_NE(screen, nullptr);
    engine::Animator& animator = *screen->_animator;
    const auto state = [&](const char* name) {
        return animator.GetCurrentStateInfo(0).IsName(name);
    };
    Step();
    EXPECT_TRUE(state("Entry"));
    EXPECT_TRUE(animator.KeepStateOnDisable());
    // Long enough for the entry to run out into "Shown", so that a later "Entry" can only come
    // from the second showing.
    StepFor(engine::Seconds(0.5));
    ASSERT_TRUE(state("Shown"));

    screen->GameObject().SetActive(false);
    Step();
    EXPECT_TRUE(state("Shown")) << "held while hidden";
    screen->GameObject().SetActive(true);
    Step();
    EXPECT_TRUE(state("Entry")) << "shown again";
}

// An offer of n cards shows the first n pictures, up to the four there are. The texts are not
// capped: 6 cards show "1111" but read "x6" and "6 EXTRA".
TEST_F(ReviveScreensTest, TheOpponentsExtraCardsAreTheFirstCardPictures) {
    ReviveAboutToLoseScreenWithAvatarView* screen = MakeWithAvatar();
    ASSERT_NE(screen, nullptr);
    struct Case {
        int32_t extra;
        const char* pictures;
    };
    // In turn on one screen: a later offer with more cards shows them again.
    for (const Case c : {Case{2, "1100"}, Case{0, "0000"}, Case{3, "1110"}, Case{6, "1111"}}) {
        SCOPED_TRACE(c.extra);
        const auto match = Match(StartRecord(4), Offer(c.extra));
        screen->InitView(match.get());
        EXPECT_EQ(Pictures(screen->_cardImage), c.pictures);
        EXPECT_EQ(Pictures(screen->_cardShadowImage), c.pictures);
        EXPECT_EQ(screen->_numOfCardsText->GetText(), "x" + std::to_string(c.extra));
        EXPECT_EQ(screen->_giveOpponentCardText->GetText(), std::to_string(c.extra) + " EXTRA");
    }
    // The match is a temporary that lives until the end of this statement, so its pointer is good
    // for the call and no longer.
    screen->InitView(Match(StartRecord(4), nullptr).get());
    EXPECT_EQ(Pictures(screen->_cardImage), "0000") << "no revive offer: no extra cards";
}

// The id is "Avatar_" with the player's letter and number, so "m" and 12 give "Avatar_m_12". The
// letter's case is kept. The signed-in player is skipped wherever he stands in the list.
TEST_F(ReviveScreensTest, TheAvatarIsTheFirstPlayerOtherThanTheSignedInOne) {
    ReviveAboutToLoseScreenWithAvatarView* screen = MakeWithAvatar();
    ASSERT_NE(screen, nullptr);
    struct Case {
        const char* name;
        std::shared_ptr<StartGameCommandDTO> record;
        std::string avatar;
    };
    const Case cases[] = {
        {"an opponent", StartRecord(4, Users({Player(ME, "M", 2), Player(1002, "m", 12)})),
         "Avatar_m_12"},
        {"the opponent listed first",
         StartRecord(4, Users({Player(1003, "F", 5), Player(ME, "M", 2)})), "Avatar_F_5"},
        {"no other player", StartRecord(4, Users({Player(ME, "M", 2)})), "Avatar"},
        {"no start-of-game record", nullptr, "Avatar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is shared by the cases, so only the increase counts.
        const std::size_t before = CountLines("No user found in GetOpponentAvatarId");
        const auto match = Match(c.record, Offer(2));
        EXPECT_EQ(screen->GetOpponentAvatarId(match.get()), c.avatar);
        // The plain "Avatar" is the fallback, and it must come with exactly one log line; a player
        // who was found logs none.
        EXPECT_EQ(CountLines("No user found in GetOpponentAvatarId") - before,
                  c.avatar == "Avatar" ? 1u : 0u);
    }

    // Through the flat avatar view and the avatar atlas.
    screen->InitView(Match(StartRecord(4), Offer(2)).get());
    FlatAvatarView& avatar = *screen->_opponentFlatAvatarView;
    EXPECT_EQ(avatar.AvatarData(), std::optional<std::string>("Avatar_F_3"));
    // The id is known at once but the sprite arrives later, so the test waits for it before
    // reading its rectangle.
    ASSERT_TRUE(StepUntil([&] { return avatar.FlatAvatarImage()->Sprite() != nullptr; },
                          engine::Seconds(2)));
    EXPECT_EQ(avatar.FlatAvatarImage()->Sprite()->Rect(), engine::Rect(256, 128, 128, 128))
        << "the atlas's Avatar_F_3";
}
