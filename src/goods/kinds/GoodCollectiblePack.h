#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "goods/QuarloGood.h"

// A pack of album cards. Code "K".
//
// JSON goods item: "id", "quy" (required); "cQy", "cMRy", "qCMRy", "nCb",
// "rMb" (0 when missing); "iJr", "iBo" (flags, true when 1). The pack id is
// the id; the album id is 1 for a non-zero id, else 0. Written back without
// album id, pack id and expiry. Socket composite: quantity at 1, then the
// PARAM_ positions, every one optional. Equal and stacking only with a pack
// of the same pack, album, maximum rarity and joker flag; packs sort by
// maximum rarity.
class GoodCollectiblePack : public QuarloGood {
public:
    static constexpr std::string_view CODE = "K";
    static constexpr std::string_view NAME = "pack";
    static constexpr std::string_view NAME_JOKER = "packJoker";

    static constexpr int PARAM_NUM_CARDS_IN_PACK = 2;
    static constexpr int PARAM_MAX_RARITY = 3;
    static constexpr int PARAM_MAX_RARITY_NUM_CARDS = 4;
    static constexpr int PARAM_ALBUM_ID = 5;
    static constexpr int PARAM_PACK_ID = 6;
    static constexpr int PARAM_NUM_BONUS_CARDS = 7;
    static constexpr int PARAM_RARITY_MANIA_BONUS = 8;
    static constexpr int PARAM_IS_JOKER = 9;

    int32_t NumCardInPack = 0;
    int32_t MaxRarity = 0;
    int32_t MaxRarityNumCards = 0;
    int32_t AlbumId = 0;
    int32_t PackId = 0;
    int32_t NumberOfBonusCards = 0;
    int32_t RarityManiaBonus = 0;
    bool IsJoker = false;
    bool IsBingo = false;
    // Local date and time; unset until SetPackExpiration.
    std::optional<std::chrono::system_clock::time_point> PackExpirationDateTime;

    GoodCollectiblePack() = default;
    GoodCollectiblePack(int64_t quantity, int32_t id) : QuarloGood(quantity, id) {}
    GoodCollectiblePack(int64_t quantity, int32_t id, int32_t packId, int32_t albumId,
                        int32_t numCardInPack, int32_t maxRarity, int32_t maxRarityNumCards,
                        int32_t numberOfBonusCards, bool isJoker, int32_t rarityManiaBonus);

    // The expiry becomes now plus packExpiration seconds.
    void SetPackExpiration(double packExpiration);

    // The default text, then " PackID={0} AlbumID={1} MaxRarity={2} IsJoker={3}".
    std::string ToString() const override;
    std::unique_ptr<QuarloGood> ParseFromParam(const CompositeParam& param) const override;
    std::unique_ptr<QuarloGood> ParseFromJson(const engine::Json& goodsItemJson) const override;
    // Copies every field but the expiry, which stays unset in the copy.
    std::unique_ptr<QuarloGood> DeepCopy() const override;
    bool Equals(const QuarloGood& otherGood) const override;
    bool EqualsType(const QuarloGood& otherGood) const override;
    // "pack" or "packJoker" followed by MaxRarity ("pack3").
    std::string GoodName() const override;
    // nullopt for a good of another kind.
    std::optional<engine::Json> ParseFromGood(const QuarloGood& good) const override;
    std::string_view TypeCode() const override;
    // Codes first; between packs MaxRarity ascending.
    int CompareTo(const QuarloGood* other) const override;

private:
    bool SamePack(const GoodCollectiblePack& other) const;
};
