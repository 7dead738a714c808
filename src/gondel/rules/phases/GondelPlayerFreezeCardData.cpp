/*
 * Reads one seat's freeze entry from JSON, accepting two spellings for the count and for the card
 * text.
 */
#include "gondel/rules/phases/GondelPlayerFreezeCardData.h"

#include "cardgame/records/GondelHand.h"
#include "platform/common/LenientJson.h"

namespace {

// The member key, or else the member fallback when key is absent.
const engine::Json* MemberOr(const engine::Json& entry, const char* key, const char* fallback) {
    // The fallback depends on Member giving null, not on the value's kind.
    const engine::Json* member = LenientJson::Member(&entry, key);
    return member != nullptr ? member : LenientJson::Member(&entry, fallback);
}

}  // namespace

GondelPlayerFreezeCardData::GondelPlayerFreezeCardData(const engine::Json& entry) {
    if (!entry.is_object())
        return;
    const engine::Json* frozenOut = LenientJson::Member(&entry, "ifo");
    // The kind is checked before get<bool>, which throws on others; a number 1 reads as false.
    IsFrozenOut = frozenOut != nullptr && frozenOut->is_boolean() && frozenOut->get<bool>();
    FrozenOutTurnAmount = LenientJson::Int32(&entry, "fotl");
    AmountOfCardsFrozen = LenientJson::Int32(MemberOr(entry, "ct", "cct")).value_or(0);
    const auto cards = LenientJson::Text(MemberOr(entry, "fc", "cFc"));
    if (cards)
        FrozenCards = GondelHand(*cards).Cards;
}
