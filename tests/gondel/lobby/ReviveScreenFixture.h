#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LobbyPlatformFixture.h"
#include "cardgame/table/GameDataProvider.h"
#include "cardgame/table/ReviveModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Text.h"
#include "gondel/lobby/boosters/ReviveAboutToLoseScreenViewV2.h"
#include "gondel/lobby/boosters/ReviveAboutToLoseScreenWithAvatarView.h"
#include "gondel/rules/messages/GondelStartGameCommandDTO.h"
#include "gondel/rules/messages/StartGameCommandGondelExtension.h"
#include "goods/QuarloGoodsJsonParser.h"
#include "platform/socket/Decoder.h"
#include "platform/socket/MMessage.h"
#include "support/fake_server/FakeTurnMessages.h"

// The revive screens from their shipped templates on the platform of
// LobbyPlatformFixture (the signed-in player is 4242), with a match record
// made as a match makes it: a GameDataProvider holding the start-of-game
// record that the Gondel "G1" command reads from its message, and a revive
// model. The screen's show event is the revive flow's; the tests call
// InitView as its binding will. Gems are text sprite 2, coins 0.
class ReviveScreenFixture : public LobbyPlatformFixture {
protected:
    static constexpr int64_t ME = 4242;

    void ConfigureMore(QuarloConfig& config) override {
        auto& sprites = config.game._goodCodeToTextSpriteIndex;
        sprites.keyData = {"C", "G"};
        sprites.valueData = {0, 2};
        sprites.Rebuild();
    }
    void SetUp() override {
        LobbyPlatformFixture::SetUp();
        FetchShared();
    }

    template <typename Screen>
    Screen* MakeScreen(const char* key) {
        engine::GameObject* object = engine::Instantiate(key, ui.rect);
        EXPECT_NE(object, nullptr) << key;
        return object != nullptr ? object->GetComponent<Screen>() : nullptr;
    }
    ReviveAboutToLoseScreenViewV2* MakeV2() {
        auto* screen = MakeScreen<ReviveAboutToLoseScreenViewV2>("ReviveAboutToLoseScreenV2");
        if (screen != nullptr)
            screen->_gemsReviveText->SetSpriteSet(PriceIcons());
        return screen;
    }
    ReviveAboutToLoseScreenWithAvatarView* MakeWithAvatar() {
        return MakeScreen<ReviveAboutToLoseScreenWithAvatarView>(
            "ReviveAboutToLoseScreenWithAvatar");
    }

    // A player composite of the "G1" users block.
    static std::string Player(int64_t id, const std::string& gender, int32_t avatar) {
        return "{" + std::to_string(id) + ",1,1,(\"gEr\": \"" + gender +
               "\"~ \"id\": " + std::to_string(avatar) + "),P" + std::to_string(id) +
               ",700,5,4,20,0}";
    }
    static std::string Users(const std::vector<std::string>& players) {
        std::string users = "{";
        for (std::size_t i = 0; i < players.size(); ++i)
            users += (i > 0 ? "," : "") + players[i];
        return users + "}";
    }
    // The record the Gondel "G1" command builds from its message.
    static std::shared_ptr<GondelStartGameCommandDTO> StartRecord(
        int32_t phases, std::string users = Users({Player(ME, "M", 2), Player(1002, "F", 3)})) {
        FakeTurnMessages::StartGame start;
        start.phases = phases;
        start.users = std::move(users);
        MMessage message;
        EXPECT_TRUE(Decoder('{', '}', ',').Decode(FakeTurnMessages::Frame(start), message));
        StartGameCommandGondelExtension command;
        command.Execute(message);
        return std::dynamic_pointer_cast<GondelStartGameCommandDTO>(command.Dto);
    }
    // A revive offer of extra cards for the opponent at a price of goods items.
    static std::shared_ptr<ReviveModel> Offer(int32_t extraMoves,
                                              std::vector<engine::Json> price = {}) {
        auto model = std::make_shared<ReviveModel>();
        const QuarloGoodsList cost = QuarloGoodsJsonParser::ParseGoodsList(engine::Json(price));
        model->InitModel(777, 0, extraMoves, 25, 1, &cost);
        return model;
    }
    static engine::Json Good(const char* type, int64_t quantity) {
        return {{"gTe", type}, {"id", 0}, {"quy", quantity}};
    }
    // The match record of the revive flow's show event.
    std::unique_ptr<GameDataProvider> Match(std::shared_ptr<StartGameCommandDTO> start,
                                            std::shared_ptr<ReviveModel> revive) {
        auto provider = std::make_unique<GameDataProvider>(nullptr, nullptr, nullptr, nullptr);
        provider->SetGameData(std::move(start));
        provider->SetReviveModel(std::move(revive));
        return provider;
    }
};
