#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "album/model/AlbumItemState.h"
#include "album/model/QuarloAlbumCardModel.h"
#include "goods/QuarloGoodsList.h"

// One set of an album: its cards in answer order, its state and its prize.
// Owns its cards (shared with the copies GetSetsCards hands out).
class QuarloAlbumSetModel {
public:
    using Cards = std::vector<std::shared_ptr<QuarloAlbumCardModel>>;

    QuarloAlbumSetModel(int32_t id, int32_t orderId, int32_t clientAssetIndex, std::string setName,
                        AlbumItemState state, QuarloGoodsList prizes, Cards setCards);

    int32_t ID() const { return m_id; }
    // The server's order number; the album keeps its sets in answer order.
    int32_t OrderId() const { return m_orderId; }
    // From 1: the set number of its pictures.
    int32_t ClientAssetIndex() const { return m_clientAssetIndex; }
    const std::string& SetName() const { return m_setName; }
    AlbumItemState State() const { return m_state; }
    const QuarloGoodsList& Prizes() const { return m_prizes; }

    void UpdateSetState(AlbumItemState state) { m_state = state; }

    // The cards with a counter above 0.
    int32_t SetCounter() const;
    // The cards not owned: the number of cards minus SetCounter.
    int32_t CardsLeft() const;
    // The cards of exactly that rarity not owned; 0 once the set is Awarded.
    int32_t CardsLeftWithRarity(int32_t rarity) const;
    // CardsLeftWithRarity summed over the rarities below MaxRarity (1 up to
    // MaxRarity - 1); 0 when MaxRarity is below 2.
    int32_t CardsLeftUnderRarity(int32_t MaxRarity) const;
    // Whether any card is new.
    bool HasNewCard() const;
    // A new list over the same card objects.
    Cards GetSetsCards() const { return m_setCards; }

private:
    Cards m_setCards;
    int32_t m_id;
    int32_t m_orderId;
    int32_t m_clientAssetIndex;
    std::string m_setName;
    AlbumItemState m_state;
    QuarloGoodsList m_prizes;
};
