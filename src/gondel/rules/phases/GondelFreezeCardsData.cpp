#include "gondel/rules/phases/GondelFreezeCardsData.h"

#include <charconv>
#include <string>

#include "engine/net/PeerText.h"
#include "platform/common/LenientJson.h"
#include "platform/logging/QuarloLogger.h"

namespace {

bool ParsePosition(const std::string& name, int32_t& position) {
    const char* end = name.data() + name.size();
    const auto [at, error] = std::from_chars(name.data(), end, position);
    return error == std::errc() && at == end && !name.empty();
}

}  // namespace

GondelFreezeCardsData::GondelFreezeCardsData(const engine::Json* token) {
    const engine::Json* players = LenientJson::Member(token, "fPd");
    if (players == nullptr || !players->is_object())
        return;
    for (const auto& [name, entry] : players->items()) {
        int32_t position = 0;
        if (!ParsePosition(name, position)) {
            QuarloLogger::WarnFormat("Freeze data of \"{0}\" skipped: not a seat position",
                                     engine::PeerText::ForLog(name));
            continue;
        }
        PlayersFreezeCardData.insert_or_assign(position, GondelPlayerFreezeCardData(entry));
    }
}

const GondelPlayerFreezeCardData* GondelFreezeCardsData::GetPlayerFreezeCardData(
    int32_t playerPos) const {
    const auto it = PlayersFreezeCardData.find(playerPos);
    return it == PlayersFreezeCardData.end() ? nullptr : &it->second;
}
