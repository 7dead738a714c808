#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "goods/QuarloGoodsList.h"
#include "goods/views/CometGood.h"
#include "goods/views/CometScreen.h"
#include "platform/common/SerializedDictionary.h"

// The game's plan of the reward comets the lobby flies on a return from a
// match: in which wave ("screen") each kind of good flies, where each comet
// of a wave starts relative to the start point (by the number of goods the
// wave shows), how long to wait after each kind's comet and after each wave,
// and which sound each kind plays. All of it is authored in the Lobby
// scene; the lookups below answer for what is missing without failing.
//
// The entries reuse the goods views' CometGood and CometScreen records, the
// same shape under the same names. Plain data; copy it freely.
class GondelCometGoodsConfigMap {
public:
    using CometGoodsMap = SerializedDictionary<std::string, CometGood>;
    using CometScreensMap = SerializedDictionary<int32_t, CometScreen>;
    using CometGoodSoundMap = SerializedDictionary<std::string, std::string>;

    CometGoodsMap cometGoodsMap;      // by good type code
    CometScreensMap cometScreensMap;  // keyed 0 .. count - 1, played in that order
    CometGoodSoundMap _cometGoodSoundMap;

    // The number of configured screens.
    int32_t GetNumOfScreens() const;
    // A new list: for each code the screen lists, in its order, a copy of
    // every good of allGoods with that type code (in allGoods order, not
    // merged). None when the screen is not configured.
    std::optional<QuarloGoodsList> GetGoodsToShowInScreen(int32_t screenIndex,
                                                          const QuarloGoodsList& allGoods) const;
    // The screen's start offsets for exactly numOfGoods goods, owned by the
    // map; null when the screen or that count is not configured.
    const std::vector<engine::Vector2>* GetCometInstantiateOffSet(int32_t screenIndex,
                                                                  int32_t numOfGoods) const;
    // Seconds to wait after a comet of the code started; 0 for an unknown
    // code.
    float GetGoodCometDelay(const std::string& goodCode) const;
    // Seconds to wait after the screen; 0 for an unknown screen.
    float GetScreenCometDelay(int32_t screenIndex) const;
    // The kind's sound key; none when the code has none.
    std::optional<std::string> GetGoodCometSoundKey(const std::string& goodCode) const;
};
