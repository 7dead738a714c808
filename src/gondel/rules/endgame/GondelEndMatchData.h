#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "cardgame/records/DTO.h"
#include "engine/data/Json.h"
#include "gondel/rules/endgame/EndMatchLevelUpdateData.h"

class QuarloBonus;

// What the end of a match ("F2") tells the end-game screens. Missing or
// unreadable keys keep their defaults.
class GondelEndMatchData : public DTO {
public:
    // The level-up bonus; null without one or for a kind the bonus parser
    // does not know.
    std::shared_ptr<QuarloBonus> BonusData;
    bool DidLevelUp = false;
    // Present when DidLevelUp.
    std::optional<EndMatchLevelUpdateData> EndMatchLevelData;
    // "uId"; 64-bit like every user id.
    int64_t UserId = 0;
    // The experience good ("X") of the level-up bonus; the last one wins.
    int32_t xpFromLevelUp = 0;

    // Reads the document in this order: "uId"; the whole document to the
    // missions model; "lDa"; the first "bos" item and its "gLt"
    // experience; "eny" to UpdateEnergyModel. The missions and energy
    // updates run here, before any subscriber sees the record.
    static GondelEndMatchData FromJson(const engine::Json& document);

    // Hands "eny" (present with content) to the energy controller.
    static void UpdateEnergyModel(const engine::Json& energy);
};
