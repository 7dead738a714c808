#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "album/model/AlbumItemState.h"
#include "album/model/QuarloAlbumSetModel.h"
#include "goods/QuarloGoodsList.h"
#include "goods/kinds/GoodCollectiblePack.h"

// One album: what the album list says of it, and once its data has arrived
// its sets, the packs the player owns for it (jokers included), its prizes
// and gifts. The derived AwardedCoins and RemainingCoins are recomputed after
// every change of a state or of the prizes.
//
// Before the album data has arrived Packs() and Sets() are absent and only
// the list fields may be read. The album owns its sets and packs; the copies
// GetSets and GetPacks hand out are new lists over the same objects. Main
// thread only.
class QuarloAlbumModel {
public:
    using Packs = std::vector<std::shared_ptr<GoodCollectiblePack>>;
    using Sets = std::vector<std::shared_ptr<QuarloAlbumSetModel>>;

    // What the album list gives of an album.
    struct ListFields {
        int32_t NumberOfPacks = 0;
        int32_t Id = 0;
        int32_t NumberOfSets = 0;
        int64_t StartDate = 0;
        int64_t EndDate = 0;
        bool IsAssignedByClientAlbum = false;
        int64_t PreviewDate = 0;
        int64_t PostViewDate = 0;
        std::string AlbumName;
        int32_t ClientAsset = 0;
        AlbumItemState State = AlbumItemState::NotFound;
        int32_t TotalNumberOfCards = 0;
        int32_t CollectedNumberOfCards = 0;
        bool ShouldRefreshAlbumData = false;
    };

    explicit QuarloAlbumModel(ListFields fields);

    // Stores every argument in its field, then UpdateAlbumPrizesCollected.
    void UpdateAlbumData(Packs packs, Sets sets, AlbumItemState state, int32_t disposedStars,
                         int32_t starsThreshold, int64_t cooldownEndDate, int32_t giftLevel,
                         int32_t currentGiftPoints, int32_t targetGiftPoints, int64_t maxPrize,
                         QuarloGoodsList giftGoodsPrize, QuarloGoodsList totalAlbumAndSetsGoods,
                         QuarloGoodsList albumGoods);
    // Recomputes AwardedCoins and RemainingCoins: each set prize's coins and
    // then the album prize's go to the awarded total when their owner is
    // Awarded, else to the remaining one (a Completed set still remains).
    void UpdateAlbumPrizesCollected();
    // (DisposedStars, StarsThreshold).
    std::pair<int32_t, int32_t> GetGiftsCount() const {
        return {m_disposedStars, m_starsThreshold};
    }
    // Sets State, then recomputes the coins.
    void UpdateAlbumState(AlbumItemState state);
    // Sets the state of the set whose ID is setId (none: nothing), then
    // recomputes the coins.
    void UpdateSetState(AlbumItemState state, int32_t setId);
    // New lists over the same objects; empty before the album data.
    Sets GetSets() const { return m_sets.value_or(Sets{}); }
    Packs GetPacks() const { return m_packs.value_or(Packs{}); }
    // The jokers whose MaxRarity equals rarity exactly, in pack order.
    Packs GetJokersPacksByRarity(int32_t rarity) const;
    // Removes the first occurrence of that pack object; nothing when absent.
    void RemovePack(const GoodCollectiblePack* pack);

    // The owned lists themselves; absent before the album data.
    const std::optional<Packs>& PacksList() const { return m_packs; }
    const std::optional<Sets>& SetsList() const { return m_sets; }

    int32_t NumberOfPacks() const { return m_list.NumberOfPacks; }
    void SetNumberOfPacks(int32_t value) { m_list.NumberOfPacks = value; }
    int32_t Id() const { return m_list.Id; }
    int32_t NumberOfSets() const { return m_list.NumberOfSets; }
    int64_t StartDate() const { return m_list.StartDate; }
    int64_t EndDate() const { return m_list.EndDate; }
    bool IsAssignedByClientAlbum() const { return m_list.IsAssignedByClientAlbum; }
    int64_t PreviewDate() const { return m_list.PreviewDate; }
    int64_t PostViewDate() const { return m_list.PostViewDate; }
    const std::string& AlbumName() const { return m_list.AlbumName; }
    int32_t ClientAsset() const { return m_list.ClientAsset; }
    AlbumItemState State() const { return m_list.State; }
    void SetState(AlbumItemState value) { m_list.State = value; }
    int32_t TotalNumberOfCards() const { return m_list.TotalNumberOfCards; }
    int32_t CollectedNumberOfCards() const { return m_list.CollectedNumberOfCards; }
    bool ShouldRefreshAlbumData() const { return m_list.ShouldRefreshAlbumData; }
    void SetShouldRefreshAlbumData(bool value) { m_list.ShouldRefreshAlbumData = value; }

    const QuarloGoodsList& TotalAlbumAndSetsGoods() const { return m_totalAlbumAndSetsGoods; }
    void SetTotalAlbumAndSetsGoods(QuarloGoodsList value) {
        m_totalAlbumAndSetsGoods = std::move(value);
    }
    const QuarloGoodsList& AlbumGoods() const { return m_albumGoods; }
    void SetAlbumGoods(QuarloGoodsList value) { m_albumGoods = std::move(value); }
    int32_t DisposedStars() const { return m_disposedStars; }
    void SetDisposedStars(int32_t value) { m_disposedStars = value; }
    int32_t StarsThreshold() const { return m_starsThreshold; }
    void SetStarsThreshold(int32_t value) { m_starsThreshold = value; }
    // Unix seconds at which the gift cool-down ends.
    int64_t CooldownEndDate() const { return m_cooldownEndDate; }
    void SetCooldownEndDate(int64_t value) { m_cooldownEndDate = value; }
    int32_t GiftLevel() const { return m_giftLevel; }
    void SetGiftLevel(int32_t value) { m_giftLevel = value; }
    int32_t CurrentGiftPoints() const { return m_currentGiftPoints; }
    void SetCurrentGiftPoints(int32_t value) { m_currentGiftPoints = value; }
    int32_t TargetGiftPoints() const { return m_targetGiftPoints; }
    void SetTargetGiftPoints(int32_t value) { m_targetGiftPoints = value; }
    int64_t MaxPrize() const { return m_maxPrize; }
    void SetMaxPrize(int64_t value) { m_maxPrize = value; }
    const QuarloGoodsList& GiftGoodsPrize() const { return m_giftGoodsPrize; }
    void SetGiftGoodsPrize(QuarloGoodsList value) { m_giftGoodsPrize = std::move(value); }
    int64_t AwardedCoins() const { return m_awardedCoins; }
    void SetAwardedCoins(int64_t value) { m_awardedCoins = value; }
    int64_t RemainingCoins() const { return m_remainingCoins; }
    void SetRemainingCoins(int64_t value) { m_remainingCoins = value; }

private:
    std::optional<Packs> m_packs;
    std::optional<Sets> m_sets;
    ListFields m_list;
    QuarloGoodsList m_totalAlbumAndSetsGoods;
    QuarloGoodsList m_albumGoods;
    int32_t m_disposedStars = 0;
    int32_t m_starsThreshold = 0;
    int64_t m_cooldownEndDate = 0;
    int32_t m_giftLevel = 0;
    int32_t m_currentGiftPoints = 0;
    int32_t m_targetGiftPoints = 0;
    int64_t m_maxPrize = 0;
    QuarloGoodsList m_giftGoodsPrize;
    int64_t m_awardedCoins = 0;
    int64_t m_remainingCoins = 0;
};
