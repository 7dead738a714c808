#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "cardgame/BaseCardPresenter.h"
#include "cardgame/PlayCardCommandDTO.h"
#include "engine/core/Ref.h"
#include "gondel/rules/CardTablePlacementData.h"

class IGameDataProvider;
class IPlayer;

// What a special-card behaviour knows of its play. The provider and the
// seat belong to the match and outlive the behaviour; the card is held
// weakly.
struct SpecialCardDataContainer {
    SpecialCardDataContainer() = default;
    SpecialCardDataContainer(IGameDataProvider* gameDataProvider,
                             std::shared_ptr<PlayCardCommandDTO> playCardCommandDto,
                             IPlayer* player, BaseCardPresenter* card, int32_t accumulatedDraw)
        : Card(card),
          accumulatedDraw(accumulatedDraw),
          GameDataProvider(gameDataProvider),
          PlayCardCommandDto(std::move(playCardCommandDto)),
          Player(player) {}

    engine::Ref<BaseCardPresenter> Card;
    // The accumulated draw when the card was played; -1 without a turn record.
    int32_t accumulatedDraw = -1;
    IGameDataProvider* GameDataProvider = nullptr;
    // The server's answer to the play; null on the player's side until it came.
    std::shared_ptr<PlayCardCommandDTO> PlayCardCommandDto;
    IPlayer* Player = nullptr;
    bool ResetsAccumulated = false;
    // How the player's card was thrown; set before the player's pre step.
    std::optional<CardTablePlacementData> TablePlacementData;
};
