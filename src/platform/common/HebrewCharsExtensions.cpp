/*
 * Looks a character up in a constant table that pairs each single flag with its code ranges,
 * skipping kinds the caller did not ask for and stopping at the first hit.
 */
#include "platform/common/HebrewCharsExtensions.h"

#include <array>
#include <span>

namespace {

// Both ends belong to the range. Codes in the gaps between ranges, such as 1466, are refused even
// for All.
struct Range {
    char32_t first;
    char32_t last;
};

constexpr Range kLetter[] = {{1488, 1514}};
constexpr Range kVowel[] = {{1456, 1465},   {1467, 1476},   {64298, 64310}, {64312, 64316},
                            {64318, 64318}, {64320, 64321}, {64323, 64324}, {64326, 64334}};
constexpr Range kBiblical[] = {{1425, 1441}, {1443, 1455}, {64286, 64286}, {64335, 64335}};
constexpr Range kYiddish[] = {{1520, 1522}, {64287, 64287}};
constexpr Range kSpecial[] = {{1523, 1524}, {64288, 64297}};

struct Kind {
    HebrewCharTypes flag;
    std::span<const Range> ranges;
};

constexpr std::array<Kind, 5> kKinds{{
    {HebrewCharTypes::Letter, kLetter},
    {HebrewCharTypes::Vowel, kVowel},
    {HebrewCharTypes::Biblical, kBiblical},
    {HebrewCharTypes::Yiddish, kYiddish},
    {HebrewCharTypes::Special, kSpecial},
}};

}  // namespace

bool HebrewCharsExtensions::IsHebrew(char32_t c, HebrewCharTypes charTypes) {
    const int32_t allowed = static_cast<int32_t>(charTypes);
    for (const Kind& kind : kKinds) {
        // Every bit of the kind must be allowed: for Letter | Vowel (3), Vowel gives 2 & ~3 = 0
        // and is searched, while Biblical gives 4 and is skipped.
        if ((static_cast<int32_t>(kind.flag) & ~allowed) != 0)
            continue;
        for (const Range& range : kind.ranges) {
            if (c >= range.first && c <= range.last)
                return true;
        }
    }
    return false;
}
