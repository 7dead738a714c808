/*
 * Holds one album's data and keeps its two coin totals in step with the states and prizes.
 * UpdateAlbumData replaces the packs, sets and figures in one go; UpdateAlbumState and
 * UpdateSetState change a single state afterwards. All three end in UpdateAlbumPrizesCollected,
 * which starts again from zero, so running it twice gives the same totals.
 */
#include "album/model/QuarloAlbumModel.h"

#include <algorithm>

#include "goods/kinds/GoodCoinsExtensions.h"

QuarloAlbumModel::QuarloAlbumModel(ListFields fields) : m_list(std::move(fields)) {}

void QuarloAlbumModel::UpdateAlbumData(Packs packs, Sets sets, AlbumItemState state,
                                       int32_t disposedStars, int32_t starsThreshold,
                                       int64_t cooldownEndDate, int32_t giftLevel,
                                       int32_t currentGiftPoints, int32_t targetGiftPoints,
                                       int64_t maxPrize, QuarloGoodsList giftGoodsPrize,
                                       QuarloGoodsList totalAlbumAndSetsGoods,
                                       QuarloGoodsList albumGoods) {
    m_packs = std::move(packs);
    m_sets = std::move(sets);
    m_list.State = state;
    m_disposedStars = disposedStars;
    m_starsThreshold = starsThreshold;
    m_cooldownEndDate = cooldownEndDate;
    m_giftLevel = giftLevel;
    m_currentGiftPoints = currentGiftPoints;
    m_targetGiftPoints = targetGiftPoints;
    m_maxPrize = maxPrize;
    m_giftGoodsPrize = std::move(giftGoodsPrize);
    m_totalAlbumAndSetsGoods = std::move(totalAlbumAndSetsGoods);
    m_albumGoods = std::move(albumGoods);
    // Must come last: it reads the state, sets and album prize stored above, and run earlier it
    // would total the old ones.
    UpdateAlbumPrizesCollected();
}

void QuarloAlbumModel::UpdateAlbumPrizesCollected() {
    // Example: an Awarded set worth 100, a Completed set worth 200 and an InProgress album worth
    // 1000 give 100 awarded and 1200 remaining.
    m_awardedCoins = 0;
    m_remainingCoins = 0;
    const auto add = [this](AlbumItemState state, const QuarloGoodsList& prize) {
        const int64_t coins = GoodCoinsExtensions::GetGoodsCoinsValue(prize);
        (state == AlbumItemState::Awarded ? m_awardedCoins : m_remainingCoins) += coins;
    };
    if (m_sets)
        for (const auto& set : *m_sets)
            add(set->State(), set->Prizes());
    // Stands outside the check on m_sets, so the album prize is counted even while the sets are
    // absent.
    add(m_list.State, m_albumGoods);
}

void QuarloAlbumModel::UpdateAlbumState(AlbumItemState state) {
    m_list.State = state;
    UpdateAlbumPrizesCollected();
}

void QuarloAlbumModel::UpdateSetState(AlbumItemState state, int32_t setId) {
    if (m_sets) {
        auto it = std::find_if(m_sets->begin(), m_sets->end(),
                               [setId](const auto& set) { return set->ID() == setId; });
        if (it != m_sets->end())
            (*it)->UpdateSetState(state);
    }
    UpdateAlbumPrizesCollected();
}

QuarloAlbumModel::Packs QuarloAlbumModel::GetJokersPacksByRarity(int32_t rarity) const {
    Packs jokers;
    if (m_packs)
        for (const auto& pack : *m_packs)
            if (pack->IsJoker && pack->MaxRarity == rarity)
                jokers.push_back(pack);
    return jokers;
}

void QuarloAlbumModel::RemovePack(const GoodCollectiblePack* pack) {
    if (!m_packs)
        return;
    // Compares object addresses, not pack contents, so an equal pack held as another object stays.
    // The erase keeps the order of the rest, and a list handed out earlier by GetPacks still holds
    // the pack.
    auto it = std::find_if(m_packs->begin(), m_packs->end(),
                           [pack](const auto& held) { return held.get() == pack; });
    if (it != m_packs->end())
        m_packs->erase(it);
}
