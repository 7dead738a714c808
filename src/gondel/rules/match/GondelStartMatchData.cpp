/*
 * Builds the "F1" record from an already unpacked document, key by key.
 */
#include "gondel/rules/match/GondelStartMatchData.h"

#include "gondel/rules/match/GondelCompressedJson.h"
#include "gondel/rules/match/GondelParamReader.h"

GondelStartMatchData GondelStartMatchData::FromJson(const engine::Json& document) {
    GondelStartMatchData data;
    data.UserId = GondelCompressedJson::Long(document, "uId");
    if (document.is_object()) {
        // An absent "mCs", an empty {} or [] and a plain number all leave the optional unset; [5]
        // is copied into it.
        const auto missions = document.find("mCs");
        if (missions != document.end() && GondelParamReader::HasContent(*missions))
            data._missionContributionCollection = *missions;
    }
    data._extraData = GondelCompressedJson::Int(document, "sMUGDa");
    return data;
}
