#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "goods/QuarloGood.h"
#include "missions/model/ChallengeTypes.h"

// A mission token that a match awards towards a challenge of a kind; its ID is
// the mission type. Code "MissionToken".
//
// JSON goods item: "id" (32-bit) and "quy" (64-bit), both required, and
// "chlTyp" the kind's number; a number that is no kind (a missing "chlTyp"
// reads 0) gives no token, with a Warn line. Tokens have no socket form: both
// socket operations log an Error line and read nothing. Added to the goods
// kinds by RegisterMissionsGoodKinds. Main thread only.
class GoodMissionToken : public QuarloGood {
public:
    static constexpr std::string_view CODE = "MissionToken";

    ChallengeTypes ChallengeType = static_cast<ChallengeTypes>(0);

    GoodMissionToken() = default;
    GoodMissionToken(int64_t quantity, int32_t id, ChallengeTypes challengeType)
        : QuarloGood(quantity, id), ChallengeType(challengeType) {}

    // The base's text and " Challenge Type: " with the kind's name.
    std::string ToString() const override;
    // Logs "GoodMissionToken do not implement ParseIntoQuarloGoodsList"; adds
    // nothing.
    void ParseIntoQuarloGoodsList(const CompositeParam& param,
                                  QuarloGoodsList& qoGoodsList) const override;
    // Logs "GoodMissionToken do not implement ParseFromParam"; null.
    std::unique_ptr<QuarloGood> ParseFromParam(const CompositeParam& param) const override;
    // Adds the parsed token without stacking; a failed item reaches the
    // list's own error for a null good.
    void ParseIntoQuarloGoodsList(const engine::Json& goodsItemJson,
                                  QuarloGoodsList& qoGoodsList) const override;
    std::unique_ptr<QuarloGood> ParseFromJson(const engine::Json& goodsItemJson) const override;
    std::unique_ptr<QuarloGood> DeepCopy() const override;
    // The base's test (same id and code) and the same kind.
    bool EqualsType(const QuarloGood& otherGood) const override;
    std::string GoodName() const override;
    // {"gTe", "quy", "id", "chlTyp"} of a token; nullopt for another kind.
    std::optional<engine::Json> ParseFromGood(const QuarloGood& good) const override;
    std::string_view TypeCode() const override;
    // +1 for none; the codes when they differ; the base's order against
    // another kind; else the kinds' numbers (ids not compared).
    int CompareTo(const QuarloGood* other) const override;

protected:
    GoodMissionToken(const GoodMissionToken&) = default;
};
