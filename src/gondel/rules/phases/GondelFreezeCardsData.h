#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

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

    // The block under the top-level "fCd" of a socket JSON object text ("~",
    // "(", ")" for ",", "{", "}"), read while the text is parsed, without a
    // document; what the constructor gives for that member of the parsed
    // text. Null when the text is not JSON, not an object or has no "fCd",
    // and where the reading would depend on a parsed object's order of keys
    // (a key or seat given twice) or warn (a name that is not a seat): the
    // caller parses the document then.
    static std::shared_ptr<GondelFreezeCardsData> ReadSocketJsonBlock(std::string_view text);

    // Never absent: empty when there is no data.
    std::map<int32_t, GondelPlayerFreezeCardData> PlayersFreezeCardData;

    // The seat's entry, or null; valid while this record lives.
    const GondelPlayerFreezeCardData* GetPlayerFreezeCardData(int32_t playerPos) const;
};
