#pragma once

#include <memory>
#include <string>

#include "cardgame/table/GameDataProvider.h"
#include "cardgame/table/ViewDirector.h"
#include "gondel/flow/cards/OverlayFixture.h"
#include "gondel/presentation/table/GondelTableObjectPlacementController.h"
#include "gondel/rules/cards/DrawPileFixture.h"
#include "gondel/rules/cards/GondelConsumeCard.h"

// A seat whose hand text the test sets.
class HandPlayer : public TablePlayer {
public:
    HandPlayer(bool isClient, std::string handText)
        : TablePlayer(isClient, nullptr), hand(std::move(handText)) {}
    std::string GetPlayerHand() override { return hand; }
    std::string hand;
};

// The shipped Gondel table ("GondelTable") built by the match's view
// director on the Back canvas, with its placement controller, discard and
// special spots and the shipped draw pile, and cards of the shipped card
// template to place on it.
class TablePlacementFixture : public OverlayFixture {
protected:
    void SetUp() override {
        OverlayFixture::SetUp();
        viewDirector = &engine::GameObject::Create("Directors")->AddComponent<ViewDirector>();
        viewDirector->_tableAsset = engine::AssetRef<engine::Template>("GondelTable");
        engine::Task<void> built = viewDirector->InitTable(777, nullptr);
        ASSERT_TRUE(StepUntil([&] { return built.Completed(); }, engine::Seconds(5)));
        const TableParts parts = PartsOf(*viewDirector);
        table = parts.table;
        pile = parts.pile;
        ASSERT_NE(table, nullptr);
        ASSERT_NE(pile, nullptr);
        pile->MitigateDeckSize();
        provider = std::make_unique<GameDataProvider>(nullptr, viewDirector, nullptr, nullptr);
        Step();
    }

    // Places the card and steps until it has landed.
    void Land(const std::any& obj, IPlayer* player) {
        engine::Task<void> placed = table->PlaceObjectOnTable(obj, player, true, nullptr);
        ASSERT_TRUE(StepUntil([&] { return placed.Completed(); }, engine::Seconds(5)));
        ASSERT_FALSE(placed.IsFaulted());
    }
    static CardTablePlacementData Request(BaseCardPresenter& card, const std::string& throwId = "",
                                          int accumulatedDraw = -1, bool skipThrow = false) {
        CardTablePlacementData data(throwId, &card, accumulatedDraw, true, {}, true);
        data.ShouldSkipThrow = skipThrow;
        return data;
    }
    // The texts of the discard pile's living cards, oldest first.
    std::vector<std::string> PileTexts() const {
        std::vector<std::string> texts;
        for (const auto& card : table->Cards())
            if (card)
                texts.push_back(card->Card()->ToString());
        return texts;
    }
    int Floating() const { return pile->_floatingCardDeck->GetCardAmountInDeck(); }
    std::string Counter() const { return PenaltyCounter(*pile); }
    void WaitForPile() {
        StepUntil([] { return !ConsumeCard::IsAnimating(); }, engine::Seconds(10));
        StepFor(engine::Seconds(2));
    }

    ViewDirector* viewDirector = nullptr;
    GondelTableObjectPlacementController* table = nullptr;
    GondelConsumeCard* pile = nullptr;
    std::unique_ptr<GameDataProvider> provider;
    HandPlayer client{true, "R5|"};
    HandPlayer opponent{false, "|"};
};
