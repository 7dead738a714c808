#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "cardgame/cards/BaseCardPresenter.h"
#include "cardgame/records/PlayCardCommandDTO.h"
#include "engine/core/Ref.h"
#include "gondel/rules/cards/CardTablePlacementData.h"

class IGameDataProvider;
#include "cardgame/players/IPlayer.h"

// What a special-card behaviour knows of its play. The provider belongs to
// the match and outlives the behaviour; the seat and the card are held
// weakly (a reconnect rebuilds them).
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
    // Weak: the seats are rebuilt on a reconnect while a behaviour may wait.
    engine::Ref<IPlayer> Player;
    bool ResetsAccumulated = false;
    // How the player's card was thrown; set before the player's pre step.
    std::optional<CardTablePlacementData> TablePlacementData;
};
