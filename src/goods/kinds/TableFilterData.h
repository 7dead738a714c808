#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "engine/data/Json.h"

class CompositeParam;
class GoodJsonReader;

// Which tables a voucher pays for: buy-in bounds, special tables only, the
// game variants and sub-variants and the game mode. A plain value; copies
// share nothing.
class TableFilterData {
public:
    int32_t MinBuyIn = 0;
    int32_t MaxBuyIn = 0;
    bool IsSpecialOnly = false;
    std::set<std::string> Variants;
    std::set<std::string> SubVariants;
    // Empty when the filter names no game mode.
    std::string GameModeType;

    TableFilterData() = default;
    TableFilterData(int32_t minBuyIn, int32_t maxBuyIn, bool isSpecialOnly,
                    std::string gameModeType, std::set<std::string> variants,
                    std::set<std::string> subVariants);

    // Reads the filter object "dFr" of a voucher item through a reader of
    // that object: "min", "max", "iSl" (true when 1), "gMe", and the texts of
    // "gVt" and "gSVt". Absent keys keep their defaults; a mistyped key (or
    // an element that is not a text) fails the voucher item.
    static TableFilterData Parse(GoodJsonReader& node);

    // Reads the filter of a voucher's socket composite: the values of the
    // composites at positions 4 (variants) and 5 (sub-variants), and the
    // first value of the one at 6 (game mode); empty values are left out. An
    // empty composite, or a position that holds no composite, gives the
    // defaults; the bounds and the flag have no socket form.
    static TableFilterData Parse(const CompositeParam& param);

    // { "min", "max", "iSl" (0 or 1), "gMe", "gVt": [...], "gSVt": [...] }.
    static engine::Json ParseFromTableFilterData(const TableFilterData& tableFilterData);

    TableFilterData DeepCopy() const { return *this; }
    // Equal bounds, flag and game mode, and the same sets of variants and
    // sub-variants.
    bool Equals(const TableFilterData& other) const;

    // "MinBuyIn={0} MaxBuyIn={1} IsSpecialOnly={2} GameModeType={3}
    // Variants={4} SubVariants={5}" with the sets written by PrintHashSet.
    std::string ToString() const;
    // "{a,b}" (in sorted order); "{}" for an empty set.
    static std::string PrintHashSet(const std::set<std::string>& values);
};
