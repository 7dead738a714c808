#pragma once

#include <cstdint>
#include <string>

class QuarloGoodsList;

// The lava mission's screen. For now it holds the grand prize label, which
// its claim overlay shares.
class LavaMissionView {
public:
    static constexpr const char* GRAND_PRIZE_ERROR_TEXT = "Gems";
    static constexpr int32_t MINIMUM_GRAND_PRIZE_ABBREVIATION_VALUE_100K = 100000;

    // The grand prize amount of a challenge's goods (the fake good that
    // carries it), abbreviated from 100,000; "Gems" with an error line when
    // the list or the good is missing.
    static std::string GetGrandPrizeText(const QuarloGoodsList* goodsList);
};
