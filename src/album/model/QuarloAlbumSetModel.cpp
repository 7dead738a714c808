/*
 * Answers questions about a set by going through its cards at each call. No count is stored, so a
 * counter or new flag changed through a shared card object shows in the next result.
 */
#include "album/model/QuarloAlbumSetModel.h"

#include <algorithm>
#include <utility>

QuarloAlbumSetModel::QuarloAlbumSetModel(int32_t id, int32_t orderId, int32_t clientAssetIndex,
                                         std::string setName, AlbumItemState state,
                                         QuarloGoodsList prizes, Cards setCards)
    : m_setCards(std::move(setCards)),
      m_id(id),
      m_orderId(orderId),
      m_clientAssetIndex(clientAssetIndex),
      m_setName(std::move(setName)),
      m_state(state),
      m_prizes(std::move(prizes)) {}

int32_t QuarloAlbumSetModel::SetCounter() const {
    return static_cast<int32_t>(
        std::count_if(m_setCards.begin(), m_setCards.end(),
                      [](const auto& card) { return card->Counter() > 0; }));
}

int32_t QuarloAlbumSetModel::CardsLeft() const {
    // Ignores the set's state, unlike CardsLeftWithRarity: an Awarded set with 9 of its 10 cards
    // owned gives 1 here and 0 there.
    return static_cast<int32_t>(m_setCards.size()) - SetCounter();
}

int32_t QuarloAlbumSetModel::CardsLeftWithRarity(int32_t rarity) const {
    if (m_state == AlbumItemState::Awarded)
        return 0;
    return static_cast<int32_t>(std::count_if(
        m_setCards.begin(), m_setCards.end(),
        [rarity](const auto& card) { return card->Rarity() == rarity && card->Counter() == 0; }));
}

int32_t QuarloAlbumSetModel::CardsLeftUnderRarity(int32_t MaxRarity) const {
    int32_t left = 0;
    // MaxRarity itself is left out: 4 sums the rarities 1, 2 and 3. Each step walks the whole card
    // list again, and an Awarded set sums to 0.
    for (int32_t rarity = 1; rarity < MaxRarity; ++rarity)
        left += CardsLeftWithRarity(rarity);
    return left;
}

bool QuarloAlbumSetModel::HasNewCard() const {
    return std::any_of(m_setCards.begin(), m_setCards.end(),
                       [](const auto& card) { return card->IsNew(); });
}
