#pragma once

#include <cstdint>
#include <string>

// One card of an album set. Card ids run on through the album, so a card's
// place in its set is (ID - 1) mod 10. Counter and IsNew change as packs are
// opened; the rest is fixed. Shared by the set and every copy of its card
// list, so a counter change is seen by all.
class QuarloAlbumCardModel {
public:
    QuarloAlbumCardModel(int32_t id, std::string cardName, int32_t rarity, int32_t counter,
                         bool isNew)
        : m_id(id),
          m_cardName(std::move(cardName)),
          m_rarity(rarity),
          m_counter(counter),
          m_isNew(isNew) {}

    int32_t ID() const { return m_id; }
    const std::string& CardName() const { return m_cardName; }
    // Stars, from 1.
    int32_t Rarity() const { return m_rarity; }
    // Copies owned; 0 = not owned.
    int32_t Counter() const { return m_counter; }
    void SetCounter(int32_t counter) { m_counter = counter; }
    bool IsNew() const { return m_isNew; }
    void SetIsNew(bool isNew) { m_isNew = isNew; }

private:
    int32_t m_id;
    std::string m_cardName;
    int32_t m_rarity;
    int32_t m_counter;
    bool m_isNew;
};
