// The match's lucky-draw overlay owner over the shipped overlay template on
// the Default canvas: opening for either seat, a reopening, the client's tap,
// the opponent's revealed pick reaching the table, stopped reveals, and
// offscreen pictures of both spreads.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Destroy.h"
#include "gondel/FeltSnapshot.h"
#include "gondel/flow/cards/OverlayFixture.h"
#include "gondel/presentation/animations/LuckyDrawView.h"
#include "gondel/rules/specialcards/ILuckyDrawHandler.h"
#include "gondel/rules/specialcards/LuckyDraw.h"

namespace {

// Each pick is kept as an engine::Ref rather than a raw pointer, so a test can ask long after the
// callback whether the picked card still exists.
class RecordingDrawHandler : public ILuckyDrawHandler {
public:
    void LuckyDrawSelected(BaseCardPresenter* cardPresenter) override {
        picked.emplace_back(cardPresenter);
    }
    std::vector<engine::Ref<BaseCardPresenter>> picked;
};

// The base is a parameter so that the same helpers serve the plain fixture and the snapshot one.
// Since the base is dependent, its members have to be reached through this->.
template <typename Base>
class LuckyDrawOn : public Base {
protected:
    // The first character is the colour and the rest the value, the reverse of Card's argument
    // order: "R3" becomes Card("3", "R"). An empty text would make substr(1) throw
    // std::out_of_range, so each text needs at least its colour.
    static std::vector<Card> Cards(const std::vector<std::string>& texts) {
        std::vector<Card> cards;
        for (const std::string& t : texts)
            cards.emplace_back(t.substr(1), t.substr(0, 1));
        return cards;
    }
    // A card counts as face up when the object of its back image is inactive; the front is not
    // looked at.
    static bool FaceUp(GondelCardPresenter& card) {
        return !card.CardView()->_backImage->GameObject().ActiveSelf();
    }

    // A lucky draw whose template has loaded, as the turn's own is by the
    // time a lucky-draw card is played.
    LuckyDraw& Draw() {
        // Created on first use and kept afterwards, so a test that resets draw gets a fresh,
        // loaded one from the next call.
        if (!draw) {
            draw = std::make_unique<LuckyDraw>();
            this->StepFrames(2);
        }
        return *draw;
    }
    // Opens the overlay and returns its view (null when none opened).
    LuckyDrawView* Open(IPlayer& player, const std::vector<std::string>& cards) {
        // The task is stepped for at most one second of engine time. A timeout is only a non-fatal
        // failure here, so callers assert on the returned view before using it.
        engine::Task<void> open = Draw().OpenLuckyDraw(&player, Cards(cards), &handler);
        EXPECT_TRUE(this->StepUntil([&] { return open.Completed(); }, engine::Seconds(1)));
        open.Result();
        return this->DefaultCanvas().GameObject().template GetComponentInChildren<LuckyDrawView>();
    }

    // Members are destroyed in reverse order, so draw goes first, while the players and the
    // handler it was given pointers to still exist. Keep it declared last.
    TablePlayer client{true, nullptr};
    TablePlayer opponent{false, nullptr};
    RecordingDrawHandler handler;
    std::unique_ptr<LuckyDraw> draw;
};

using LuckyDrawTest = LuckyDrawOn<OverlayFixture>;

TEST_F(LuckyDrawTest, TheClientsTapPicksOnceAndTheOverlayCloses) {
    LuckyDrawView* view = Open(client, {"R3", "G7", "B1"});
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Draw().IsOpen());
    EXPECT_EQ(view->GameObject().Transform().Parent(), &DefaultCanvas().Transform());
    // A copy of the list, because it is still read after the overlay has closed.
    auto cards = view->_clientCards;
    EXPECT_EQ(Texts(cards), (std::vector<std::string>{"R3", "G7", "B1"}));
    for (auto& card : cards)
        EXPECT_TRUE(FaceUp(*card));
    Step();

    // Both taps come before the next step. Only the first may count, so G7 at index 1 is expected
    // and R3 at index 0 must leave no trace.
    pointer.Click(ViewOf(*cards[1]).GameObject());
    pointer.Click(ViewOf(*cards[0]).GameObject());
    EXPECT_TRUE(StepUntil([&] { return !handler.picked.empty(); }, engine::Seconds(1)));
    EXPECT_FALSE(Draw().IsOpen());
    // Gives a late second pick time to arrive before the picks are counted.
    StepFor(engine::Seconds(1));
    ASSERT_EQ(handler.picked.size(), 1u);
    EXPECT_EQ(handler.picked[0].Get(), static_cast<BaseCardPresenter*>(cards[1].Get()));
    EXPECT_TRUE(handler.picked[0]);
}

TEST_F(LuckyDrawTest, OpeningWhileOpenReusesTheOverlayWithTheNewCards) {
    LuckyDrawView* first = Open(client, {"R3", "G7", "B1"});
    ASSERT_NE(first, nullptr);
    // Equal addresses alone could also come from a new view placed where a destroyed one was; the
    // Ref shows that the first view never went away.
    engine::Ref<LuckyDrawView> kept(first);
    LuckyDrawView* second = Open(client, {"Y4", "B8", "G2"});
    EXPECT_EQ(second, first);
    EXPECT_TRUE(kept);
    EXPECT_EQ(Texts(first->_clientCards), (std::vector<std::string>{"Y4", "B8", "G2"}));
    EXPECT_EQ(DefaultCanvas().GameObject().GetComponentsInChildren<LuckyDrawView>().size(), 1u);
}

TEST_F(LuckyDrawTest, WithoutACardTheOpponentsPickIsNullAtOnce) {
    ASSERT_NE(Open(opponent, {}), nullptr);
    // No frame is stepped between the call and the check, so the task has to be complete on
    // return.
    engine::Task<BaseCardPresenter*> pick = Draw().ShowOpponentSelect(std::nullopt);
    ASSERT_TRUE(pick.Completed());
    EXPECT_EQ(pick.Result(), nullptr);
    EXPECT_TRUE(Draw().IsOpen());
}

TEST_F(LuckyDrawTest, TheOpponentsPickOutlivesTheOverlayAtItsScreenPlace) {
    LuckyDrawView* view = Open(opponent, {});
    ASSERT_NE(view, nullptr);
    // The cards and their positions are taken before the reveal, since the overlay is gone by the
    // time they are compared.
    auto backs = view->_opponentCards;
    std::vector<engine::Vector3> places;
    for (auto& card : backs)
        places.push_back(card->Transform().Position());

    engine::Task<BaseCardPresenter*> pick = Draw().ShowOpponentSelect(Card("5", "G"));
    ASSERT_TRUE(StepUntil([&] { return pick.Completed(); }, engine::Seconds(1)));
    EXPECT_FALSE(Draw().IsOpen());
    engine::Ref<BaseCardPresenter> picked(pick.Result());
    ASSERT_TRUE(picked);
    // The destroy phase of the frame in which the overlay closed.
    StepFrames(2);
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->Card()->ToString(), "G5");
    EXPECT_EQ(picked->Transform().Parent(), &DefaultCanvas().Transform());
    // The test does not presume which back gets turned, so it searches for it. An index equal to
    // the size means the pick was none of the dealt backs.
    std::size_t index = 0;
    while (index < backs.size() && backs[index].Get() != picked.Get())
        ++index;
    ASSERT_LT(index, backs.size());
    EXPECT_NEAR(picked->Transform().Position().x, places[index].x, 0.01);
    EXPECT_NEAR(picked->Transform().Position().y, places[index].y, 0.01);
    EXPECT_TRUE(FaceUp(*backs[index]));
    // The other backs went with the overlay, so their Refs now read as false.
    for (std::size_t i = 0; i < backs.size(); ++i) {
        if (i != index) {
            EXPECT_FALSE(backs[i]) << i;
        }
    }
}

// A reveal stopped by a reopening, by the step's teardown or by the table's
// gives null; a reopened overlay stays open although the stopped reveal would
// have torn its overlay down.
TEST_F(LuckyDrawTest, AStoppedRevealGivesNull) {
    enum class Stop { Reopen, DestroyLuckDraw, TableTeardown };
    struct Case {
        const char* name;
        Stop stop;
    };
    for (const Case& c :
         {Case{"reopened", Stop::Reopen}, Case{"destroyed by the step", Stop::DestroyLuckDraw},
          Case{"gone with the table", Stop::TableTeardown}}) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new lucky draw, so nothing carries over from the stop before it.
        draw.reset();
        LuckyDrawView* opened = Open(opponent, {});
        ASSERT_NE(opened, nullptr);
        engine::Task<BaseCardPresenter*> pick = Draw().ShowOpponentSelect(Card("5", "G"));
        // Long enough for the reveal to have started, yet short of its end, so the stop lands in
        // the middle.
        StepFor(engine::Milliseconds(100));
        if (c.stop == Stop::Reopen) {
            LuckyDrawView* view = Open(client, {"R3", "G7", "B1"});
            ASSERT_NE(view, nullptr);
            EXPECT_TRUE(view->_clientHolder->ActiveSelf());
        } else if (c.stop == Stop::DestroyLuckDraw) {
            Draw().DestroyLuckDraw();
        } else {
            engine::Destroy(&opened->GameObject());
            StepFrames(2);
        }
        ASSERT_TRUE(pick.Completed());
        EXPECT_EQ(pick.Result(), nullptr);
        // Runs past the time the reveal would have needed, so that anything left of it would show
        // by closing the reopened overlay.
        StepFor(engine::Seconds(1));
        EXPECT_EQ(Draw().IsOpen(), c.stop == Stop::Reopen);
        Draw().DestroyLuckDraw();
        StepFrames(2);
        EXPECT_TRUE(DefaultCanvas().GameObject().GetComponentsInChildren<LuckyDrawView>().empty());
    }
}

class LuckyDrawSnapshotTest : public LuckyDrawOn<FeltSnapshot<OverlayFixture>> {};

TEST_F(LuckyDrawSnapshotTest, TheClientsOfferFaceUpAndTheOpponentsFaceDown) {
    // Pictures need a renderer; without one the test is skipped instead of failing.
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    LuckyDrawView* view = Open(client, {"R3", "G7", "B1"});
    ASSERT_NE(view, nullptr);
    StepFrames(2);
    Snapshot("gondel-lucky-draw-client.png");
    for (auto& card : view->_clientCards)
        EXPECT_TRUE(FaceUp(*card));
    Draw().DestroyLuckDraw();
    StepFrames(2);

    view = Open(opponent, {});
    ASSERT_NE(view, nullptr);
    StepFrames(2);
    Snapshot("gondel-lucky-draw-opponent.png");
    EXPECT_TRUE(view->_opponentHolder->ActiveSelf());
    EXPECT_FALSE(view->_clientHolder->ActiveSelf());
    for (auto& card : view->_opponentCards)
        EXPECT_FALSE(FaceUp(*card));
}

}  // namespace
