/*
 * Answers a comet run's questions from three authored tables: what flies in a screen, from which
 * offsets, how long to pause and which sound to play. The lookups go through find, so asking for
 * an unknown key adds no entry and gives none, null or 0 instead.
 */
#include "gondel/lobby/comets/GondelCometGoodsConfigMap.h"

int32_t GondelCometGoodsConfigMap::GetNumOfScreens() const {
    return static_cast<int32_t>(cometScreensMap.size());
}

std::optional<QuarloGoodsList> GondelCometGoodsConfigMap::GetGoodsToShowInScreen(
    int32_t screenIndex, const QuarloGoodsList& allGoods) const {
    const auto screen = cometScreensMap.find(screenIndex);
    if (screen == cometScreensMap.end())
        return std::nullopt;
    QuarloGoodsList shown;
    // The codes drive the outer loop, so the screen's order wins over that of allGoods: codes gem,
    // coin over goods coin 5, gem 1, coin 2 give gem 1, coin 5, coin 2. A code without a matching
    // good adds nothing, so a configured screen can give an empty list, which differs from none.
    for (const std::string& code : screen->second._goodsCodeToShowInScreen)
        for (const auto& good : allGoods.Goods)
            if (good->TypeCode() == code)
                shown.Goods.push_back(good->DeepCopy());
    return shown;
}

const std::vector<engine::Vector2>* GondelCometGoodsConfigMap::GetCometInstantiateOffSet(
    int32_t screenIndex, int32_t numOfGoods) const {
    const auto screen = cometScreensMap.find(screenIndex);
    if (screen == cometScreensMap.end())
        return nullptr;
    const auto& offsets = screen->second._cometInstantiationOffsets;
    const auto forCount = offsets.find(numOfGoods);
    // Points into the table itself, so don't keep it across a change to the map.
    return forCount != offsets.end() ? &forCount->second._instantiationOffsets : nullptr;
}

float GondelCometGoodsConfigMap::GetGoodCometDelay(const std::string& goodCode) const {
    const auto good = cometGoodsMap.find(goodCode);
    return good != cometGoodsMap.end() ? good->second._delayUntilNextGoodCometStart : 0.0f;
}

float GondelCometGoodsConfigMap::GetScreenCometDelay(int32_t screenIndex) const {
    const auto screen = cometScreensMap.find(screenIndex);
    return screen != cometScreensMap.end() ? screen->second._delayUntilNextScreenStart : 0.0f;
}

std::optional<std::string> GondelCometGoodsConfigMap::GetGoodCometSoundKey(
    const std::string& goodCode) const {
    const auto sound = _cometGoodSoundMap.find(goodCode);
    if (sound == _cometGoodSoundMap.end())
        return std::nullopt;
    return sound->second;
}
