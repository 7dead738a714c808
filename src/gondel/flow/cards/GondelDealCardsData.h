#pragma once

#include <memory>
#include <utility>

#include "gondel/rules/messages/GondelReconnectCommandDTO.h"

class IGameDataProvider;

// The context of one deal of a round: the match record, and the reconnect
// answer "G8" when the deal rebuilds the hands after a reconnect (null for
// a round's normal deal). Passed to GondelDealCards::StartDealCards as the
// std::any context.
struct GondelDealCardsData {
    GondelDealCardsData() = default;
    GondelDealCardsData(IGameDataProvider* gameDataProvider,
                        std::shared_ptr<GondelReconnectCommandDTO> reconnectCommandDto = nullptr)
        : GameDataProvider(gameDataProvider), ReconnectCommandDto(std::move(reconnectCommandDto)) {}

    IGameDataProvider* GameDataProvider = nullptr;
    std::shared_ptr<GondelReconnectCommandDTO> ReconnectCommandDto;
};
