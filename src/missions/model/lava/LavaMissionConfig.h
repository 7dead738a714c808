#pragma once

#include <cstdint>
#include <optional>
#include <string>

class QuarloGoodsList;

// The lava challenge's configuration numbers travel as fake goods in its
// goods list, picked by id; they are not rewards.
struct LavaMissionConfig {
    static constexpr int32_t NUMBER_OF_WINNERS_ID = 143;
    static constexpr int32_t GRAND_PRIZE_GOOD_ID = 152;

    // The quantity of the first fake good of the id, or nullopt.
    static std::optional<int64_t> FakeGoodQuantity(const QuarloGoodsList& goods, int32_t id);

    // The signed-in user's id in decimal, as the lava keys hold it; "0"
    // without a mission controller or its general adapter.
    static std::string UserIdText();
};
