// The pre-game booster deal of the shipped booster-deal template on the
// match's table: the layout made for the number of cards, the cards face up
// in its slots, their flights 0.5 s apart into the client's hand, each handed
// on as it lands, and a deal that stops early still handing on every card;
// an offscreen snapshot of a deal of two cards in flight
// (build/booster-card-deal.png, for a look).
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "InGameBoosterMatchFixture.h"
#include "cardgame/records/Card.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/render/SdlRenderer.h"
#include "gondel/lobby/boosters/BoosterCardDealView.h"
#include "gondel/lobby/boosters/InGameBoostersView.h"
#include "gondel/presentation/table/GondelCardPresenter.h"
#include "support/UiTestHelpers.h"

namespace {

constexpr const char* kHandSeat = "DealTest/HandSeat";

// The client's seat as far as the deal needs it: a hand rectangle, and the
// places of the sorted hand one card after another, 60 px and 6 degrees
// apart (the game's seat computes them from its hand).
class HandSeat : public BoosterSeat {
public:
    engine::RectTransform* GetDeckRect() override { return hand.Get(); }
    std::pair<engine::Vector3, engine::Vector3> GetObjectSortedPosition(
        BaseCardPresenter* /*cardObject*/) override {
        const float n = static_cast<float>(placed++);
        return {{-60 + 60 * n, 0, 0}, {0, 0, 6 - 6 * n}};
    }
    engine::Ref<engine::RectTransform> hand;
    int placed = 0;
};

class BoosterCardDealTest : public InGameBoosterMatchFixture {
protected:
    void SetUp() override {
        InGameBoosterMatchFixture::SetUp();
        if (HasFatalFailure())
            return;
        engine::Templates::Register(kHandSeat, [] {
            auto object = engine::GameObject::CreateDetached("HandSeat", true);
            object->AddComponent<HandSeat>()._playerAsset =
                engine::AssetRef<engine::Template>("SeatsTest/SeatView");
            return object;
        });
        director->DestroyPlayers();
        director->_player = kHandSeat;
        Finish(director->SetupPlayers(provider.get()));
        auto* seat = dynamic_cast<HandSeat*>(Client());
        ASSERT_NE(seat, nullptr);
        engine::GameObject* hand =
            engine::GameObject::Create("Hand", viewDirector->GetTableRect(), true);
        hand->RectTransformOrNull()->SetAnchoredPosition({0, -700});
        seat->hand = engine::Ref<engine::RectTransform>(hand->RectTransformOrNull());
        engine::GameObject* made =
            engine::Instantiate("GondelBoosterCardsDeal", viewDirector->GetTableRect());
        ASSERT_NE(made, nullptr);
        deal = made->GetComponent<InGameBoostersView>();
        ASSERT_NE(deal, nullptr);
        ASSERT_EQ(deal->boostersHolder.size(), 3u);
    }

    static std::vector<Card> Boosters(std::size_t n) {
        const std::vector<Card> all = {Card("D4", "L"), Card("FR", "L"), Card("KP", "L")};
        return {all.begin(), all.begin() + static_cast<std::ptrdiff_t>(n)};
    }
    // Starts the deal; each card handed on is timed from the start.
    engine::Task<void> Deal(std::vector<Card> cards) {
        start = engine::Time::Time();
        return deal->InitBoosterCardsDeal(Client(), std::move(cards), [this] {
            arrivals.push_back(engine::Time::Time() - start);
        });
    }
    std::vector<bool> LayoutsShown() const {
        std::vector<bool> shown;
        for (const auto& layout : deal->boostersHolder)
            shown.push_back(layout->GameObject().ActiveSelf());
        return shown;
    }
    BaseCardPresenter* CardIn(BoosterCardDealView& layout, std::size_t slot) {
        return layout._cardsHolder[slot]->GameObject().GetComponentInChildren<BaseCardPresenter>();
    }

    InGameBoostersView* deal = nullptr;
    double start = 0;
    std::vector<double> arrivals;
};

constexpr double kFrameSeconds = 1.0 / 60;

}  // namespace

TEST_F(BoosterCardDealTest, TwoCardsUseTheSecondLayoutAndLand05sApart) {
    engine::Task<void> dealing = Deal(Boosters(2));
    StepFrames(2);
    EXPECT_EQ(LayoutsShown(), (std::vector<bool>{false, true, false}));
    BoosterCardDealView& layout = *deal->boostersHolder[1];
    for (std::size_t slot = 0; slot < 2; ++slot) {
        SCOPED_TRACE(slot);
        auto* card = dynamic_cast<GondelCardPresenter*>(CardIn(layout, slot));
        ASSERT_NE(card, nullptr);
        ASSERT_NE(card->Card(), nullptr);
        EXPECT_EQ(card->Card()->ToString(), slot == 0 ? "LD4" : "LFR");
    }

    ASSERT_TRUE(StepUntil([&] { return dealing.Completed(); }, engine::Seconds(5)));
    ASSERT_EQ(arrivals.size(), 2u);
    // The layout's 0.4 s entry, then a 0.5 s flight each, departures 0.5 s apart.
    EXPECT_NEAR(arrivals[0], 0.4 + 0.5, 4 * kFrameSeconds)
        << "a frame each for the load and the entry";
    EXPECT_NEAR(arrivals[1] - arrivals[0], 0.5, 2 * kFrameSeconds);
    EXPECT_EQ(CardIn(layout, 0), nullptr) << "the stand-ins are gone";
}

TEST_F(BoosterCardDealTest, NoCardsEndAtOnceAndADealThatStopsEarlyHandsOnEveryCard) {
    EXPECT_TRUE(Deal({}).Completed()) << "no cards";
    EXPECT_TRUE(arrivals.empty());

    // Three cards, two layouts: no show, every card in at once.
    deal->boostersHolder.pop_back();
    engine::Task<void> three = Deal(Boosters(3));
    EXPECT_TRUE(three.Completed());
    EXPECT_EQ(arrivals.size(), 3u);

    // The card art missing: the deal ends, the cards go in all the same.
    ExpectErrors({"NoSuchCard"});
    arrivals.clear();
    deal->boostersHolder[1]->_cardAsset = engine::AssetRef<engine::Template>("NoSuchCard");
    engine::Task<void> missing = Deal(Boosters(2));
    ASSERT_TRUE(StepUntil([&] { return missing.Completed(); }, engine::Seconds(2)));
    EXPECT_EQ(arrivals.size(), 2u);
}

TEST_F(BoosterCardDealTest, SnapshotOfTwoCardsInFlight) {
    engine::SdlRenderer* renderer = UseOffscreenRenderer(540, 960);
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    engine::Task<void> dealing = Deal(Boosters(2));
    // Mid-flight of the first card, the second still in its slot.
    StepFor(engine::Seconds(0.4 + 0.25));
    EXPECT_TRUE(arrivals.empty());
    const auto path = std::filesystem::path(GONDEL_SOURCE_DIR) / "build" / "booster-card-deal.png";
    EXPECT_TRUE(renderer->Snapshot(path));
    ASSERT_TRUE(StepUntil([&] { return dealing.Completed(); }, engine::Seconds(5)));
}
