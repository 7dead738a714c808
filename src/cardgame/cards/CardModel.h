#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}  // namespace engine

// One card of a card-deck content asset, as the editor sets it.
struct CardModel {
    std::string Description;
    std::string Name;
    int32_t NumericValue = 0;
    std::vector<std::shared_ptr<engine::Sprite>> SpriteFront;
};
