/*
 * Implements a goods item that carries a challenge kind besides its quantity and id. JSON is the
 * working route in: ParseFromJson checks the item and builds the token, the JSON overload of
 * ParseIntoQuarloGoodsList hands the result to a list, and ParseFromGood writes the same keys
 * back. Equality and ordering add the kind to what the base compares.
 */
#include "missions/model/GoodMissionToken.h"

#include "goods/GoodJsonReader.h"
#include "goods/QuarloGoodsList.h"
#include "platform/logging/QuarloLogger.h"

std::string GoodMissionToken::ToString() const {
    // A default-constructed token has kind 0, so its text ends in "Challenge Type: 0".
    return DefaultText() + " Challenge Type: " + ChallengeTypesText(ChallengeType);
}

void GoodMissionToken::ParseIntoQuarloGoodsList(const CompositeParam& /*param*/,
                                                QuarloGoodsList& /*qoGoodsList*/) const {
    QuarloLogger::Error("GoodMissionToken do not implement ParseIntoQuarloGoodsList");
}

std::unique_ptr<QuarloGood> GoodMissionToken::ParseFromParam(
    const CompositeParam& /*param*/) const {
    QuarloLogger::Error("GoodMissionToken do not implement ParseFromParam");
    return nullptr;
}

void GoodMissionToken::ParseIntoQuarloGoodsList(const engine::Json& goodsItemJson,
                                                QuarloGoodsList& qoGoodsList) const {
    const std::unique_ptr<QuarloGood> token = ParseFromJson(goodsItemJson);
    // The list gets a raw pointer; the local unique_ptr keeps ownership and destroys the token on
    // return.
    qoGoodsList.AddGood(token.get());
}

std::unique_ptr<QuarloGood> GoodMissionToken::ParseFromJson(
    const engine::Json& goodsItemJson) const {
    if (goodsItemJson.is_null())
        return nullptr;
    GoodJsonReader read(goodsItemJson, TypeCode());
    const auto id = read.Int32("id");
    const auto quantity = read.Int64("quy");
    const int32_t kindNumber = read.Int32Or("chlTyp", 0);
    // Must come before the dereferences of id and quantity below.
    if (!read.Ok())
        return nullptr;
    const std::optional<ChallengeTypes> kind = ChallengeTypesFromNumber(kindNumber);
    if (!kind) {
        QuarloLogger::WarnFormat("Challenge type {0} is not defined in the Enum {1}", kindNumber,
                                 "ChallengeTypes");
        return nullptr;
    }
    // Quantity comes before id; both are integers, so swapped arguments would still compile.
    return std::make_unique<GoodMissionToken>(*quantity, *id, *kind);
}

std::unique_ptr<QuarloGood> GoodMissionToken::DeepCopy() const {
    return std::make_unique<GoodMissionToken>(Quantity, ID, ChallengeType);
}

bool GoodMissionToken::EqualsType(const QuarloGood& otherGood) const {
    const auto* token = dynamic_cast<const GoodMissionToken*>(&otherGood);
    return token != nullptr && DefaultEqualsType(otherGood) &&
           token->ChallengeType == ChallengeType;
}

std::string GoodMissionToken::GoodName() const {
    return std::string(CODE);
}

std::optional<engine::Json> GoodMissionToken::ParseFromGood(const QuarloGood& good) const {
    const auto* token = dynamic_cast<const GoodMissionToken*>(&good);
    if (token == nullptr)
        return std::nullopt;
    // The kind is written as its number, which ParseFromJson reads back: WinXGames becomes 2.
    return engine::Json{{"gTe", token->TypeCode()},
                        {"quy", token->Quantity},
                        {"id", token->ID},
                        {"chlTyp", static_cast<int32_t>(token->ChallengeType)}};
}

std::string_view GoodMissionToken::TypeCode() const {
    return CODE;
}

int GoodMissionToken::CompareTo(const QuarloGood* other) const {
    if (other == nullptr)
        return 1;
    // A differing code decides the order at once, so kinds are compared only between goods whose
    // codes match.
    if (const auto order = CompareCodes(*other))
        return *order;
    const auto* token = dynamic_cast<const GoodMissionToken*>(other);
    if (token == nullptr)
        return DefaultCompareTo(other);
    const auto mine = static_cast<int32_t>(ChallengeType);
    const auto theirs = static_cast<int32_t>(token->ChallengeType);
    // Compares instead of subtracting, which cannot overflow: 3 against 46 gives -1. Equal kinds
    // give 0 even when EqualsType is false because the ids differ.
    return mine < theirs ? -1 : (mine > theirs ? 1 : 0);
}
