#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LobbyPlatformFixture.h"
#include "cardgame/boosters/InGameBoosterItemView.h"
#include "cardgame/records/InGameBoostersData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Text.h"
#include "gondel/lobby/boosters/InGameBoosterInventoryView.h"
#include "gondel/lobby/boosters/InGameBoostersDirectExchange.h"
#include "gondel/lobby/boosters/PlayerInGameBoosterPresenter.h"
#include "gondel/lobby/boosters/PlayerInGameBoosterView.h"
#include "goods/QuarloGoodsJsonParser.h"
#include "support/ImsFixtures.h"
#include "support/TestZones.h"

// The in-game booster row from the shipped template "GondelInGameBoosters"
// (buttons LD4 at "GI7", LFR at "GI8", LKP at "GI9") on the platform of
// LobbyPlatformFixture: the real in-app-message controller and goods
// controller against the fake game server, a signed-in player. The row is
// driven through its presenter, as the in-game booster step drives it.
class InGameBoosterRowFixture : public LobbyPlatformFixture {
protected:
    void SetUp() override {
        LobbyPlatformFixture::SetUp();
        FetchShared();
        engine::GameObject* made = engine::Instantiate("GondelInGameBoosters", ui.rect);
        ASSERT_NE(made, nullptr);
        presenter = made->GetComponent<PlayerInGameBoosterPresenter>();
        ASSERT_NE(presenter, nullptr);
        view = presenter->View.Get();
        ASSERT_NE(view, nullptr);
        for (const char* card : {"LD4", "LFR", "LKP"})
            Exchange(card)._directExchangeCostTmp->SetSpriteSet(PriceIcons());
        Step();
    }

    // One booster as "B4" gives it; the price as goods items.
    static InGameBoosterData Booster(std::string card, InGameBoosterViewStatus status,
                                     int64_t balance, std::vector<engine::Json> price = {},
                                     int32_t minLevel = 5) {
        InGameBoosterData booster;
        booster.Card = std::move(card);
        booster.BoosterViewStatus = status;
        booster.MinLevel = minLevel;
        booster.Balance = balance;
        booster.DirectExchangeGoodsListCost =
            QuarloGoodsJsonParser::ParseGoodsList(engine::Json(std::move(price)));
        return booster;
    }
    // Hands the list to the row as a "B4" would, and lets a frame run.
    std::shared_ptr<InGameBoostersData> Show(std::vector<InGameBoosterData> boosters) {
        auto data = std::make_shared<InGameBoostersData>();
        data->Boosters = std::move(boosters);
        presenter->UpdateBoosterData(data);
        Step();
        return data;
    }
    void UseIms(const std::string& fixture) {
        QO::C().IMS().UpdateModel(ImsFixture(fixture), true);
    }

    InGameBoosterItemView& Button(const std::string& card) {
        InGameBoosterItemView* item = view->ItemFor(card);
        EXPECT_NE(item, nullptr) << card;
        return *item;
    }
    InGameBoosterInventoryView& Stock(const std::string& card) {
        auto* stock =
            Button(card)._inGameBoosterInventoryView->GetComponent<InGameBoosterInventoryView>();
        EXPECT_NE(stock, nullptr) << card;
        return *stock;
    }
    InGameBoostersDirectExchange& Exchange(const std::string& card) {
        return *Stock(card)._directExchangePanel.Get();
    }
    static bool Shown(const engine::GameObject& object) { return object.ActiveInHierarchy(); }
    bool ButtonShown(const std::string& card) { return Shown(Button(card).GameObject()); }
    bool ExchangeShown(const std::string& card) { return Shown(Exchange(card).GameObject()); }
    bool CountShown(const std::string& card) {
        return Shown(Stock(card)._balanceText->GameObject());
    }
    std::string CountText(const std::string& card) { return Stock(card)._balanceText->GetText(); }
    std::string PriceText(const std::string& card) {
        return Exchange(card)._directExchangeCostTmp->GetText();
    }
    bool PriceLineShown(const std::string& card) {
        return Exchange(card)._directExchangeTextPanel->ActiveSelf();
    }
    bool WaitingLookShown(const std::string& card) {
        return Exchange(card)._loadingGemHolder->ActiveSelf();
    }

    PlayerInGameBoosterPresenter* presenter = nullptr;
    PlayerInGameBoosterView* view = nullptr;
};
