#pragma once

#include <cstdint>
#include <map>

#include "engine/data/Json.h"
#include "gondel/rules/phases/GondelPlayerFreezeCardData.h"

// The freeze block of the turn messages (the value of "fCd"): the freeze
// state of every seat that has any, keyed by seat position. Built once per
// message and only read afterwards; shared by the records that carry it.
class GondelFreezeCardsData {
public:
    // An empty map.
    GondelFreezeCardsData() = default;
    // Reads the "fPd" object of token property by property: the name is the
    // seat position, the value its entry. A null token, one without content
    // or without an "fPd" object gives an empty map; a name that is not a
    // decimal integer is skipped with a Warn line naming it.
    explicit GondelFreezeCardsData(const engine::Json* token);

    // Never absent: empty when there is no data.
    std::map<int32_t, GondelPlayerFreezeCardData> PlayersFreezeCardData;

    // The seat's entry, or null; valid while this record lives.
    const GondelPlayerFreezeCardData* GetPlayerFreezeCardData(int32_t playerPos) const;
};
