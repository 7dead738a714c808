/*
 * Looks up albums in two separate lists, the active one and the optional reactivation one, chosen
 * by a flag. Lookups hand out shared pointers to the listed albums themselves, so a change made
 * through a result is seen by later lookups.
 */
#include "album/model/QuarloCollectiblesModel.h"

#include <utility>

// Both optional lists start present but empty, so a model made this way differs from one whose
// answer left them out.
QuarloCollectiblesModel::QuarloCollectiblesModel()
    : m_reactivationAlbums(Albums{}), m_lobbyConfigs(LobbyConfigs{}) {}

QuarloCollectiblesModel::QuarloCollectiblesModel(std::optional<LobbyConfigs> lobbyConfigs,
                                                 Albums albums,
                                                 std::optional<Albums> reactivationAlbums)
    : m_albums(std::move(albums)),
      m_reactivationAlbums(std::move(reactivationAlbums)),
      m_lobbyConfigs(std::move(lobbyConfigs)) {}

int32_t QuarloCollectiblesModel::GetNumOfAlbums(bool isItReactivation) const {
    if (isItReactivation)
        return m_reactivationAlbums ? static_cast<int32_t>(m_reactivationAlbums->size()) : 0;
    return static_cast<int32_t>(m_albums.size());
}

std::shared_ptr<QuarloAlbumModel> QuarloCollectiblesModel::GetAlbum(int32_t albumId,
                                                                    bool isItReactivation) const {
    // A pointer avoids copying the chosen list; null stands for absent reactivation albums.
    const Albums* list =
        isItReactivation ? (m_reactivationAlbums ? &*m_reactivationAlbums : nullptr) : &m_albums;
    if (list == nullptr)
        return nullptr;
    for (const auto& album : *list)
        if (album->Id() == albumId)
            return album;
    return nullptr;
}

std::shared_ptr<QuarloAlbumModel> QuarloCollectiblesModel::GetCurrentAlbum(
    bool isItReactivation) const {
    if (isItReactivation || m_albums.empty())
        return nullptr;
    int32_t bestId = 1;
    size_t index = 0;
    for (size_t i = 0; i < m_albums.size(); ++i) {
        // Using >= lets a later equal id win: ids 3, 7, 7 end at index 2. With ids 0 and -1 no
        // entry passes the starting bestId of 1, and index stays 0.
        if (m_albums[i]->Id() >= bestId) {
            index = i;
            bestId = m_albums[i]->Id();
        }
    }
    return m_albums[index];
}
