#include "goods/kinds/GoodCollectiblePack.h"

#include "goods/GoodJsonReader.h"
#include "goods/GoodParamReader.h"
#include "goods/GoodsClock.h"

GoodCollectiblePack::GoodCollectiblePack(int64_t quantity, int32_t id, int32_t packId,
                                         int32_t albumId, int32_t numCardInPack, int32_t maxRarity,
                                         int32_t maxRarityNumCards, int32_t numberOfBonusCards,
                                         bool isJoker, int32_t rarityManiaBonus)
    : QuarloGood(quantity, id),
      NumCardInPack(numCardInPack),
      MaxRarity(maxRarity),
      MaxRarityNumCards(maxRarityNumCards),
      AlbumId(albumId),
      PackId(packId),
      NumberOfBonusCards(numberOfBonusCards),
      RarityManiaBonus(rarityManiaBonus),
      IsJoker(isJoker) {}

void GoodCollectiblePack::SetPackExpiration(double packExpiration) {
    PackExpirationDateTime = GoodsClock::NowPlusSeconds(packExpiration);
}

std::string GoodCollectiblePack::ToString() const {
    return DefaultText() + " PackID=" + std::to_string(PackId) +
           " AlbumID=" + std::to_string(AlbumId) + " MaxRarity=" + std::to_string(MaxRarity) +
           " IsJoker=" + (IsJoker ? "True" : "False");
}

std::unique_ptr<QuarloGood> GoodCollectiblePack::ParseFromParam(const CompositeParam& param) const {
    const GoodParamReader read(param);
    auto pack = std::make_unique<GoodCollectiblePack>();
    pack->Quantity = read.Int64Or(PARAM_QUANTITY, 0);
    pack->NumCardInPack = read.Int32Or(PARAM_NUM_CARDS_IN_PACK, 0);
    pack->MaxRarity = read.Int32Or(PARAM_MAX_RARITY, 0);
    pack->MaxRarityNumCards = read.Int32Or(PARAM_MAX_RARITY_NUM_CARDS, 0);
    pack->AlbumId = read.Int32Or(PARAM_ALBUM_ID, 0);
    pack->PackId = read.Int32Or(PARAM_PACK_ID, 0);
    pack->ID = pack->PackId;
    pack->NumberOfBonusCards = read.Int32Or(PARAM_NUM_BONUS_CARDS, 0);
    pack->RarityManiaBonus = read.Int32Or(PARAM_RARITY_MANIA_BONUS, 0);
    pack->IsJoker = read.Int32Or(PARAM_IS_JOKER, 0) != 0;
    return pack;
}

std::unique_ptr<QuarloGood> GoodCollectiblePack::ParseFromJson(
    const engine::Json& goodsItemJson) const {
    GoodJsonReader read(goodsItemJson, TypeCode());
    const auto id = read.Int32("id");
    const auto quantity = read.Int64("quy");
    auto pack = std::make_unique<GoodCollectiblePack>();
    pack->NumCardInPack = read.Int32Or("cQy", 0);
    pack->MaxRarity = read.Int32Or("cMRy", 0);
    pack->MaxRarityNumCards = read.Int32Or("qCMRy", 0);
    pack->NumberOfBonusCards = read.Int32Or("nCb", 0);
    pack->RarityManiaBonus = read.Int32Or("rMb", 0);
    pack->IsJoker = read.Flag("iJr");
    pack->IsBingo = read.Flag("iBo");
    if (!read.Ok())
        return nullptr;
    pack->ID = *id;
    pack->Quantity = *quantity;
    pack->PackId = *id;
    pack->AlbumId = *id != 0 ? 1 : 0;
    return pack;
}

std::unique_ptr<QuarloGood> GoodCollectiblePack::DeepCopy() const {
    auto copy = std::make_unique<GoodCollectiblePack>(*this);
    copy->PackExpirationDateTime.reset();
    return copy;
}

bool GoodCollectiblePack::SamePack(const GoodCollectiblePack& other) const {
    return PackId == other.PackId && AlbumId == other.AlbumId && MaxRarity == other.MaxRarity &&
           IsJoker == other.IsJoker;
}

bool GoodCollectiblePack::Equals(const QuarloGood& otherGood) const {
    const auto* pack = dynamic_cast<const GoodCollectiblePack*>(&otherGood);
    return pack != nullptr && DefaultEquals(otherGood) && SamePack(*pack);
}

bool GoodCollectiblePack::EqualsType(const QuarloGood& otherGood) const {
    const auto* pack = dynamic_cast<const GoodCollectiblePack*>(&otherGood);
    return pack != nullptr && DefaultEqualsType(otherGood) && SamePack(*pack);
}

std::string GoodCollectiblePack::GoodName() const {
    return std::string(IsJoker ? NAME_JOKER : NAME) + std::to_string(MaxRarity);
}

std::optional<engine::Json> GoodCollectiblePack::ParseFromGood(const QuarloGood& good) const {
    const auto* pack = dynamic_cast<const GoodCollectiblePack*>(&good);
    if (pack == nullptr)
        return std::nullopt;
    return engine::Json{{"gTe", TypeCode()},
                        {"id", pack->ID},
                        {"quy", pack->Quantity},
                        {"cQy", pack->NumCardInPack},
                        {"cMRy", pack->MaxRarity},
                        {"qCMRy", pack->MaxRarityNumCards},
                        {"nCb", pack->NumberOfBonusCards},
                        {"iJr", pack->IsJoker ? 1 : 0},
                        {"iBo", pack->IsBingo ? 1 : 0},
                        {"rMb", pack->RarityManiaBonus}};
}

std::string_view GoodCollectiblePack::TypeCode() const {
    return CODE;
}

int GoodCollectiblePack::CompareTo(const QuarloGood* other) const {
    if (other == nullptr)
        return 1;
    if (const auto order = CompareCodes(*other))
        return *order;
    if (const auto* pack = dynamic_cast<const GoodCollectiblePack*>(other))
        return MaxRarity < pack->MaxRarity ? -1 : (MaxRarity > pack->MaxRarity ? 1 : 0);
    return DefaultCompareTo(other);
}
