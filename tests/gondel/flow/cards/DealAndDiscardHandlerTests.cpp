// The self-contained deal-and-discard animation from its shipped template
// ("GondelDealAndDiscard") on a table, on the manual clock: the deal's seats
// and pauses, a reconnect's kill, and a whole run driven by the template's
// clip events; sounds reach the recording backend.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "cardgame/services/TaskService.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "gondel/FeltSnapshot.h"
#include "gondel/GondelCardFixture.h"
#include "gondel/flow/cards/GondelDealAndDiscardAnimationHandler.h"

namespace {

using Handler = GondelDealAndDiscardAnimationHandler;
constexpr engine::Duration kStep = engine::Milliseconds(50);

class DealAndDiscardTest : public GondelCardFixture {
protected:
    void SetUp() override {
        GondelCardFixture::SetUp();
        if (HasFatalFailure())
            return;
        // The table's task registry, where the pauses are Delay tasks.
        engine::GameObject* services = engine::GameObject::Create("TableTasks");
        auto& tasks = services->AddComponent<TaskService>();
        tasks.Register();
        ServiceProvider::Instance()->TaskService = engine::Ref<TaskService>(&tasks);
    }
    // The shipped handler on the Default canvas. Without autoStart its start
    // clip is held, so that a test calls the operations itself.
    Handler& Make(bool autoStart = false) {
        engine::GameObject* root =
            engine::Instantiate("GondelDealAndDiscard", &DefaultCanvas().Transform());
        EXPECT_NE(root, nullptr);
        handler = root != nullptr ? root->GetComponent<Handler>() : nullptr;
        EXPECT_NE(handler, nullptr);
        if (!autoStart)
            handler->_discardIndicatorAnimComponent->SetPlayAutomatically(false);
        self = engine::Ref<Handler>(handler);
        return *handler;
    }
    // A rectangle of the table outside the handler (a seat, the deck, the
    // pile as a table would hand them over).
    engine::RectTransform* TableRect(const std::string& name, engine::Vector2 at) {
        engine::GameObject* object =
            engine::GameObject::Create(name, &DefaultCanvas().Transform(), true);
        object->RectTransformOrNull()->SetAnchoredPosition(at);
        object->RectTransformOrNull()->SetSizeDelta({112, 160});
        return object->RectTransformOrNull();
    }
    static std::vector<engine::GameObject*> Cards(const engine::RectTransform& deck) {
        std::vector<engine::GameObject*> cards;
        for (engine::Transform* child : deck.Children())
            cards.push_back(&child->GameObject());
        return cards;
    }
    static bool RunningTask(const std::string& prefix) {
        for (const auto& [id, data] : TaskService::RunningTasksData())
            if (data.Name.rfind(prefix, 0) == 0)
                return true;
        return false;
    }
    int Plays(const std::string& clip) const {
        const std::vector<std::string> played = audio->PlayedClips();
        return static_cast<int>(std::count(played.begin(), played.end(), clip));
    }

    Handler* handler = nullptr;
    engine::Ref<Handler> self;
};

TEST_F(DealAndDiscardTest, TheSeatsAlternateWithThePauseBetweenThemAndNoCardsMeansNoWait) {
    struct Case {
        int cardsToDeal;
        // Per frame at which new cards appeared, their seats in order.
        std::map<int, std::string> seatsByFrame;
    };
    // 50 ms frames, a 100 ms pause: a pair's opponent card two frames after
    // its player card, and the next player card in the same frame.
    const Case cases[] = {
        {0, {}}, {1, {{0, "P"}, {2, "O"}}}, {3, {{0, "P"}, {2, "OP"}, {4, "OP"}, {6, "O"}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cardsToDeal);
        audio->Clear();
        Handler& deal = Make();
        Step(kStep);
        deal.cardsToDeal = c.cardsToDeal;
        deal.delayBetweenPlayers = 0.1f;
        engine::RectTransform& deck = *deal.deckPosition;
        std::set<engine::GameObject*> seen;
        std::map<int, std::vector<engine::GameObject*>> made;
        auto collect = [&](int frame) {
            for (engine::GameObject* card : Cards(deck))
                if (seen.insert(card).second)
                    made[frame].push_back(card);
        };
        deal.DealCards();
        collect(0);
        EXPECT_EQ(RunningTask("delay "), c.cardsToDeal > 0) << "the pause is a Delay task";
        if (c.cardsToDeal > 0) {
            EXPECT_TRUE(RunningTask("delay 100"));
        }
        for (int frame = 1; frame <= 40; ++frame) {
            Step(kStep);
            collect(frame);
        }
        // Each card's seat from where it landed: the player's seat is below
        // the deck, the opponent's above.
        const float playerY = deal.playerPosition->Position().y;
        std::map<int, std::string> seats;
        for (auto& [frame, cards] : made) {
            // Made cards go first among their siblings: the newest is first.
            std::reverse(cards.begin(), cards.end());
            for (engine::GameObject* card : cards)
                seats[frame] += card->Transform().Position().y < playerY + 40 ? "P" : "O";
        }
        EXPECT_EQ(seats, c.seatsByFrame);
        EXPECT_EQ(Plays(Handler::DEAL_SINGLE_SOUND), c.cardsToDeal) << "one per player card";
        EXPECT_TRUE(deal.CardsAnimated().empty()) << "every fade has completed";
        engine::Destroy(&deal.GameObject());
        Step(kStep);
    }
}

TEST_F(DealAndDiscardTest, AKillDuringTheDealStopsItAndLeavesThePilesPulse) {
    Handler& deal = Make();
    Step(kStep);
    // The table's deck and pile: what the kill leaves stays visible.
    engine::RectTransform* deck = TableRect("TableDeck", {0, 0});
    engine::RectTransform* pile = TableRect("TablePile", {260, 0});
    deal.deckPosition = engine::Ref<engine::RectTransform>(deck);
    deal.discardPile = engine::Ref<engine::RectTransform>(pile);
    deal.cardsToDiscard = 1;
    deal.delayBetweenDiscardCards = 0.8f;  // a pulse of 0.4 s each way
    deal.cardsToDeal = 4;
    deal.delayBetweenPlayers = 1.0f;
    deal.Init(nullptr, nullptr);

    deal.DiscardCards();
    StepFor(engine::Seconds(deal.cardAnimationLenght) + kStep);
    ASSERT_TRUE(deal.CardsAnimated().empty()) << "the discard has landed";
    ASSERT_EQ(Cards(*deck).size(), 1u);
    engine::GameObject* discarded = Cards(*deck).front();

    deal.DealCards();
    Step(kStep);
    ASSERT_EQ(deal.CardsAnimated().size(), 1u) << "the first player card flies";
    ASSERT_TRUE(RunningTask("delay 1000"));
    const float pulseAtKill = pile->LocalScale().x;

    deal.KillAnimationsOnReconnect();
    EXPECT_TRUE(deal.CardsAnimated().empty());
    EXPECT_EQ(engine::Tweens::KillById(Handler::TWEENS_ANIMATIONS_ID), 0)
        << "no card tween is left";
    Step(kStep);
    EXPECT_FALSE(self) << "the handler's object is gone";
    EXPECT_FALSE(RunningTask("delay ")) << "the pause ended at the kill, not after its second";

    std::vector<float> pulse{pulseAtKill};
    for (int frame = 0; frame < 40; ++frame) {
        Step(kStep);
        pulse.push_back(pile->LocalScale().x);
    }
    EXPECT_EQ(Cards(*deck), std::vector<engine::GameObject*>{discarded})
        << "no card was dealt after the kill; the landed discard stays";
    EXPECT_LT(*std::min_element(pulse.begin(), pulse.end()), pulseAtKill - 0.01f)
        << "the pile's pulse goes on after the kill";
    EXPECT_NEAR(pulse.back(), 1.f, 1e-4) << "and returns the pile to its size";
}

TEST_F(DealAndDiscardTest, ARunDrivenByItsClipEventsDealsDiscardsAndRemovesItself) {
    Handler& run = Make(true);
    engine::RectTransform& deck = *run.deckPosition;
    engine::CanvasGroup* indicator = run.GameObject()
                                         .Transform()
                                         .FindByPath("DiscardIndicator")
                                         ->GameObject()
                                         .GetComponent<engine::CanvasGroup>();
    ASSERT_NE(indicator, nullptr);
    std::set<engine::GameObject*> cards;
    float indicatorMax = 0;
    engine::Duration elapsed{0};
    engine::Duration gone{0};
    while (self && elapsed < engine::Seconds(8)) {
        Step(kStep);
        elapsed += kStep;
        if (!self) {
            gone = elapsed;
            break;
        }
        for (engine::GameObject* card : Cards(deck))
            cards.insert(card);
        indicatorMax = std::max(indicatorMax, indicator->Alpha());
    }
    EXPECT_FALSE(self) << "the base clip's end destroys the handler's object";
    EXPECT_GE(gone, engine::Seconds(3.6f)) << "not before the base clip's length";
    EXPECT_LE(gone, engine::Seconds(3.8f));
    EXPECT_EQ(cards.size(), 13u) << "five pairs dealt and three discards";
    EXPECT_FLOAT_EQ(indicatorMax, 1.f) << "the indicator entered";

    const std::vector<std::string> played = audio->PlayedClips();
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(played.front(), Handler::SLIDE_IN_SOUND);
    EXPECT_EQ(Plays(Handler::SHUFFLE_SOUND), 1);
    EXPECT_EQ(Plays(Handler::DEAL_SINGLE_SOUND), 5);
    EXPECT_EQ(Plays(Handler::DISCARD_SINGLE_SOUND), 6) << "each discard: thrown, then moving";
}

class DealAndDiscardSnapshotTest : public FeltSnapshot<DealAndDiscardTest> {};

TEST_F(DealAndDiscardSnapshotTest, MidDeal) {
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    Make(true);
    // 0.7 s in the deal starts; a second later the seats hold cards and
    // more are in flight, the indicator shown.
    StepFor(engine::Seconds(1.75f), kStep);
    engine::FrameImage image = Snapshot("deal-discard.png");
    EXPECT_GT(image.width, 0);
}

}  // namespace
