#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LobbyPlatformFixture.h"
#include "cardgame/records/BoosterBarData.h"
#include "cardgame/services/AssetsService.h"
#include "cardgame/services/GameAssetsProvider.h"
#include "cardgame/services/ServiceProvider.h"
#include "cardgame/table/RegisterCardgameTypes.h"
#include "engine/assets/Assets.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TextSpriteSet.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/data/AssetResolver.h"
#include "engine/data/Types.h"
#include "engine/ui/Text.h"
#include "gondel/flow/match/RegisterGondelTypes.h"
#include "gondel/lobby/RegisterGondelLobbyTypes.h"
#include "gondel/lobby/boosters/GondelSuperCubeButtonView.h"
#include "gondel/lobby/boosters/SuperCubeInventoryView.h"
#include "goods/QuarloGoodsJsonParser.h"
#include "lobby/model/QuarloBonusController.h"
#include "messaging/platform/QuarloPlatformIMSController.h"
#include "platform/analytics/QuarloPellixAdManager.h"
#include "platform/config/QuarloConfig.h"
#include "platform/config/QuarloConfigManager.h"
#include "platform/goods/QuarloGoodsController.h"
#include "support/FakeDevice.h"
#include "support/ImsFixtures.h"
#include "support/TestZones.h"

// The booster bar's button and inventory from the shipped template
// "SuperCubeButton" on a table's services (the asset service on the shipped
// card art "GondelCardArt"), with the platform behind them: the real popups
// manager and goods controller, the real in-app-message controller and the
// bonus claims on the fake game server ("IMS", "Goods", "Bonuses" hosts), a
// signed-in player, the publisher SDK's ads through the fake device, and the
// remote settings from the fake device's cloud values.
class BoosterButtonFixture : public LobbyPlatformFixture {
protected:
    static constexpr const char* LOCATION = "L201";

    void SetUp() override {
        LobbyPlatformFixture::SetUp();
        QuarloAdapter& adapter = Adapter();
        QO::C().Bonus().SetGameAdapters(&adapter, &adapter);
        ASSERT_TRUE(QO::C().HoldAds(std::make_shared<QuarloPellixAdManager>()));
        FetchShared();

        // The table's services, as its scene has them.
        engine::GameObject* services = CardArtServices("Services", assets);
        ASSERT_NE(services, nullptr);
        auto& provider = services->AddComponent<ServiceProvider>();
        provider.AssetsService = engine::Ref<AssetsService>(assets);
        services->SetActive(true);

        engine::GameObject* object = engine::Instantiate("SuperCubeButton", ui.rect);
        ASSERT_NE(object, nullptr);
        button = object->GetComponent<GondelSuperCubeButtonView>();
        ASSERT_NE(button, nullptr);
        inventory = button->_superCubeInventoryView.Get();
        ASSERT_NE(inventory, nullptr);
        inventory->_directExchangePanelText->SetSpriteSet(PriceIcons());
        Step();
    }

    // A status as "B1" gives it: the price, when given, as goods items.
    static std::shared_ptr<BoosterBarData> Status(int32_t goodBalance, int32_t numStages,
                                                  int32_t currentStage,
                                                  std::string generatedBooster = "",
                                                  int64_t duration = 0,
                                                  std::vector<engine::Json> price = {}) {
        return std::make_shared<BoosterBarData>(
            1, 0, goodBalance, numStages, currentStage, 1, std::move(generatedBooster), 0, duration,
            BoosterActivationType::Overlay, 0,
            QuarloGoodsJsonParser::ParseGoodsList(engine::Json(price)));
    }
    // A status with the ring full and no super cube, priced.
    static std::shared_ptr<BoosterBarData> OutOfStock(std::vector<engine::Json> price,
                                                      int32_t stages = 4) {
        return Status(0, stages, stages, "LD4", 0, std::move(price));
    }

    // The in-app-message document of tests/fixtures/ims/ as the login gives it.
    void UseIms(const std::string& fixture) {
        QO::C().IMS().UpdateModel(ImsFixture(fixture), true);
    }
    // Hands the status to the button as the bar's view does, and lets the
    // fill run out.
    void Show(const std::shared_ptr<BoosterBarData>& status) {
        auto shown = button->SetButtonView(status);
        StepFor(engine::Seconds(1.5));
    }

    void SetLevel(int32_t level) { User().SetLevel(level, 0, 0, false); }
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object && object->ActiveInHierarchy();
    }
    std::string CountText() const { return inventory->_superCubeInventoryText->GetText(); }
    // Which of the inventory's panels show, in the order count, offer,
    // video, exchange.
    std::vector<bool> Panels() const {
        return {Shown(inventory->_superCubeInventory), Shown(inventory->_superCubePurchasePanel),
                Shown(inventory->_superCubeRvPanel), Shown(inventory->_directExchangePanel)};
    }
    // The price line's own state (its panel may be hidden).
    bool PriceLineShown() const {
        return inventory->_directExchangePanelText->GameObject().ActiveSelf();
    }
    bool WaitingLookShown() const { return Shown(inventory->_loadingGemHolder); }

    AssetsService* assets = nullptr;
    GondelSuperCubeButtonView* button = nullptr;
    SuperCubeInventoryView* inventory = nullptr;
};
