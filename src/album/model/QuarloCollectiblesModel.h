#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "album/model/QuarloAlbumLobbyModel.h"
#include "album/model/QuarloAlbumModel.h"

// The root of the album's models for the app's run: the active albums in
// the order of the album list, the reactivation albums and the lobby
// configuration (each of the last two absent when the answer has none).
// Lives in memory only; owned by the album controller. Main thread only.
class QuarloCollectiblesModel {
public:
    using Albums = std::vector<std::shared_ptr<QuarloAlbumModel>>;
    using LobbyConfigs = std::vector<QuarloAlbumLobbyModel>;

    // Three empty lists, until the album list arrives.
    QuarloCollectiblesModel();
    QuarloCollectiblesModel(std::optional<LobbyConfigs> lobbyConfigs, Albums albums,
                            std::optional<Albums> reactivationAlbums);

    // The number of active albums, or of reactivation albums (0 while absent).
    int32_t GetNumOfAlbums(bool isItReactivation) const;
    // The first album of the chosen list with that id; null when none or the
    // list is absent.
    std::shared_ptr<QuarloAlbumModel> GetAlbum(int32_t albumId, bool isItReactivation) const;
    // Null for the reactivation list or an empty one. Otherwise the active
    // album with the highest id of at least 1, the last one among equal ids;
    // the first album when none has an id of 1 or more.
    std::shared_ptr<QuarloAlbumModel> GetCurrentAlbum(bool isItReactivation) const;

    const Albums& AlbumsList() const { return m_albums; }
    const std::optional<Albums>& ReactivationAlbums() const { return m_reactivationAlbums; }
    const std::optional<LobbyConfigs>& LobbyConfigsList() const { return m_lobbyConfigs; }

private:
    Albums m_albums;
    std::optional<Albums> m_reactivationAlbums;
    std::optional<LobbyConfigs> m_lobbyConfigs;
};
