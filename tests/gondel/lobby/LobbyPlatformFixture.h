#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cardgame/services/AssetsService.h"
#include "cardgame/services/GameAssetsProvider.h"
#include "cardgame/table/RegisterCardgameTypes.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TextSpriteSet.h"
#include "engine/core/GameObject.h"
#include "engine/data/AssetResolver.h"
#include "engine/data/Types.h"
#include "gondel/flow/match/RegisterGondelTypes.h"
#include "gondel/lobby/RegisterGondelLobbyTypes.h"
#include "messaging/platform/QuarloPlatformIMSController.h"
#include "platform/adapter/GoodsFlowFixture.h"
#include "platform/config/QuarloConfig.h"
#include "platform/config/QuarloConfigManager.h"
#include "support/FakeDevice.h"

// The game's lobby views on the platform behind them: the goods flows of
// GoodsFlowFixture (the real popups manager and goods controller, a signed-in
// player, the fake game server on loopback), the game's types, the real
// in-app-message controller on the fake server ("IMS") and the remote
// settings from the fake device's cloud values.
class LobbyPlatformFixture : public GoodsFlowFixture {
protected:
    // The recording in-app-message controller of the goods tests is not
    // wanted: the real one is made on the peer below.
    void BeforeCanvas() override {}

    void SetUp() override {
        GoodsFlowFixture::SetUp();
        RegisterCardgameTypes(engine::Types::Global());
        RegisterGondelTypes(engine::Types::Global());
        RegisterGondelLobbyTypes(engine::Types::Global());
        QuarloConfig config = *QO::Config();
        config.remote.sharedAssetsRemoteConfigProviderConfig = "CLOUD";
        ConfigureMore(config);
        QuarloConfigManager::Store(config);
        device.SetRemoteValues(FakeDevice::Remote::Cloud, engine::Json::object());

        QuarloAdapter& adapter = Adapter();
        ASSERT_TRUE(
            QO::C().Hold<QuarloPlatformIMSController>(std::make_shared<QuarloPlatformIMSController>(
                &adapter, &adapter, &adapter, &adapter, &adapter, peer.BaseUrl())));
    }
    // Changes to the configuration before it is stored.
    virtual void ConfigureMore(QuarloConfig& /*config*/) {}

    // An inactive object named name with an asset service on the shipped
    // card art ("GondelCardArt") in assets; the caller adds what publishes
    // it, then activates the object. Null when the card art is missing.
    static engine::GameObject* CardArtServices(const char* name, AssetsService*& assets) {
        auto art = engine::AssetResolver::Resolve<engine::DataAsset>("GondelCardArt");
        if (art == nullptr)
            return nullptr;
        engine::GameObject* services = engine::GameObject::Create(name);
        services->SetActive(false);
        assets = &services->AddComponent<AssetsService>();
        assets->_gameAssetsProvider = GameAssetsProvider::FromDataAsset(*art);
        return services;
    }
    // The price texts' icons (0 coins, 2 gems), as the screens that host
    // them give their texts.
    static std::shared_ptr<engine::TextSpriteSet> PriceIcons() {
        auto icons = std::make_shared<engine::TextSpriteSet>();
        for (const char* name : {"CoinIcon", "GemIcon", "GemIcon"})
            icons->sprites.push_back({name, engine::AssetResolver::Resolve<engine::Sprite>(
                                                std::string("SuperCube/") + name)});
        return icons;
    }
};
