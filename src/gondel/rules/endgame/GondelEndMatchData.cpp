/*
 * Turns the end-of-match document into a record for the end-game screens and passes parts of it on
 * to shared state along the way. The missions model receives the whole document and the energy
 * controller the energy part, so each call to FromJson has effects beyond the record it returns.
 * Fields are read leniently: an absent or unsuitable part leaves the record's default in place and
 * reading goes on.
 */
#include "gondel/rules/endgame/GondelEndMatchData.h"

#include "gondel/rules/match/GondelCompressedJson.h"
#include "gondel/rules/match/GondelParamReader.h"
#include "lobby/EnergyRechargeController.h"
#include "lobby/model/QuarloBonus.h"
#include "lobby/model/QuarloBonusModelParser.h"
#include "missions/model/QuarloMissionsModel.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// The result points into the document, so it is valid only while that document lives unchanged. A
// key holding JSON null still gives a non-null pointer.
const engine::Json* Member(const engine::Json& document, const char* key) {
    if (!document.is_object())
        return nullptr;
    const auto found = document.find(key);
    return found == document.end() ? nullptr : &*found;
}

// The experience of a goods array: every "X" good's quantity, the last one
// winning. Goods carry their quantity under "quy"; "qty" is still read when
// an item has no "quy".
int32_t ExperienceOf(const engine::Json& goods) {
    int32_t experience = 0;
    for (const engine::Json& good : goods) {
        const engine::Json* type = Member(good, "gTe");
        if (type == nullptr || !type->is_string() || type->get<std::string>() != "X")
            continue;
        // The choice rests on the presence of "quy", not on its value: an unreadable "quy" gives 0
        // even beside a good "qty". Two "X" goods with "quy" 50 and then "qty" 20 give 20, not 70.
        experience = Member(good, "quy") != nullptr ? GondelCompressedJson::Int(good, "quy")
                                                    : GondelCompressedJson::Int(good, "qty");
    }
    return experience;
}

}  // namespace

GondelEndMatchData GondelEndMatchData::FromJson(const engine::Json& document) {
    GondelEndMatchData data;
    data.UserId = GondelCompressedJson::Long(document, "uId");
    QuarloMissionsModel::Instance().UpdateMissionProgress(&document);

    if (const engine::Json* level = Member(document, "lDa")) {
        // An "lDa" without content counts as no level-up, and EndMatchLevelData then stays empty.
        data.DidLevelUp = GondelParamReader::HasContent(*level);
        if (data.DidLevelUp)
            data.EndMatchLevelData = EndMatchLevelUpdateData{
                GondelCompressedJson::Long(*level, "xp"), GondelCompressedJson::Long(*level, "xTd"),
                GondelCompressedJson::Int(*level, "lel")};
    }

    const engine::Json* bonuses = Member(document, "bos");
    // front() needs a non-empty array; later bonuses are ignored.
    if (bonuses != nullptr && bonuses->is_array() && !bonuses->empty()) {
        const engine::Json& first = bonuses->front();
        data.BonusData = QuarloBonusModelParser::ParseBonus(first);
        const engine::Json* goods = Member(first, "gLt");
        if (goods != nullptr && goods->is_array())
            data.xpFromLevelUp = ExperienceOf(*goods);
    }

    if (const engine::Json* energy = Member(document, "eny");
        energy != nullptr && GondelParamReader::HasContent(*energy))
        UpdateEnergyModel(*energy);
    return data;
}

void GondelEndMatchData::UpdateEnergyModel(const engine::Json& energy) {
    EnergyRechargeController* controller = EnergyRechargeController::Instance();
    if (controller == nullptr) {
        // The login gave no usable energy settings, so no recharge runs.
        QuarloLogger::Debug("No energy recharge controller for the end of match's energy");
        return;
    }
    controller->UpdateEnergyModel(energy);
}
