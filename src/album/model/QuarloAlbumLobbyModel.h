#pragma once

#include <cstdint>
#include <utility>
#include <vector>

// One entry of the album's lobby configuration: lobby table ids and, at the
// same positions, the highest card rarity of each table. Kept as the server
// sends it; no album operation reads it yet.
class QuarloAlbumLobbyModel {
public:
    QuarloAlbumLobbyModel(std::vector<int32_t> tableList, std::vector<int32_t> maxRarity,
                          float chanceToWin)
        : m_tableList(std::move(tableList)),
          m_maxRarity(std::move(maxRarity)),
          m_chanceToWin(chanceToWin) {}

    const std::vector<int32_t>& TableList() const { return m_tableList; }
    const std::vector<int32_t>& MaxRarity() const { return m_maxRarity; }
    float ChanceToWin() const { return m_chanceToWin; }

private:
    std::vector<int32_t> m_tableList;
    std::vector<int32_t> m_maxRarity;
    float m_chanceToWin;
};
