#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cardgame/boosters/BoosterStepsFixture.h"
#include "cardgame/services/AssetsService.h"
#include "cardgame/services/GameAssetsProvider.h"
#include "cardgame/services/ServiceProvider.h"
#include "engine/assets/DataAsset.h"
#include "engine/data/AssetResolver.h"
#include "gondel/flow/match/RegisterGondelTypes.h"
#include "gondel/lobby/RegisterGondelLobbyTypes.h"
#include "goods/views/RegisterGoodsViewTypes.h"

// The booster steps' match of BoosterStepsFixture (the seats, the table and
// its booster container, the socket to the loopback peer that answers "B5")
// with the game's shipped catalogue and types, the table's asset service on
// the shipped card art, and a stand-in for the play-card handling: a card
// played (BaseCardPresenter::OnCardPlayed) is kept by its text and moved to
// the table, as the play-card handling moves it to the pile.
class InGameBoosterMatchFixture : public BoosterStepsFixture {
protected:
    void SetUp() override {
        BoosterStepsFixture::SetUp();
        if (HasFatalFailure())
            return;
        // The start of play's own catalogue has its music first.
        ExpectErrors({"key 'GameplayMusic' is already taken"});
        engine::Assets::AddCatalogFile(std::filesystem::path(GONDEL_SOURCE_DIR) / "assets" /
                                       "catalog.json");
        RegisterGoodsViewTypes(engine::Types::Global());
        RegisterGondelTypes(engine::Types::Global());
        RegisterGondelLobbyTypes(engine::Types::Global());
        auto art = engine::AssetResolver::Resolve<engine::DataAsset>("GondelCardArt");
        ASSERT_NE(art, nullptr);
        ServiceProvider* services = ServiceProvider::Instance();
        ASSERT_NE(services, nullptr);
        auto& assets = services->GameObject().AddComponent<AssetsService>();
        assets._gameAssetsProvider = GameAssetsProvider::FromDataAsset(*art);
        services->AssetsService = engine::Ref<AssetsService>(&assets);
        // The play-card handling's part: the played card goes to the table.
        playedCards = BaseCardPresenter::OnCardPlayed().AddScoped([this](BaseCardPresenter* card) {
            const ::Card* shown = card->Card();
            played.push_back(shown != nullptr ? shown->ToString() : "?");
            card->Transform().SetParent(&viewDirector->Table()->Transform(),
                                        engine::KeepWorld::Yes);
            playedCard = engine::Ref<BaseCardPresenter>(card);
        });
    }

    std::vector<std::string> played;
    engine::Ref<BaseCardPresenter> playedCard;
    engine::ScopedSubscription playedCards;
};
