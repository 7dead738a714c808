#pragma once

#include <cstdint>

#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "platform/rest/QuarloRestClient.h"
#include "platform/rest/Response.h"

// The album server's six commands on the host "Collectibles", under the
// prefix "Collectibles", each signed, with the REST client's defaults for
// everything else. Every body ends with "uId", the signed-in user's 64-bit
// id (0 before a login); its other values are 32-bit. Each command completes
// with the client's Response as it is: the comms neither parse nor show
// anything, and keep no request state, so commands may overlap.
//
// The client follows the environment: on OnEnvChange its URL becomes the new
// environment's "Collectibles" host. Made by the album controller and kept
// as long as it; not copyable (calls in flight refer to its client). Main
// thread only.
class QuarloCollectiblesComms {
public:
    static constexpr const char* COLLECTIBLES_END_POINT = "Collectibles";
    static constexpr const char* GET_ALBUM_LIST = "getAlbumsList";
    static constexpr const char* GET_ALBUM_DATA = "getAlbumData";
    static constexpr const char* CLAIM_OPEN_PACK = "openPack";
    static constexpr const char* CLAIM_JOKER_SWAP = "useJoker";
    static constexpr const char* CLAIM_ALBUM_GOODS = "claimAlbumGoods";
    static constexpr const char* CLAIM_SET_GOODS = "claimSetGoods";

    // A client on the current environment's "Collectibles" host.
    QuarloCollectiblesComms();
    QuarloCollectiblesComms(const QuarloCollectiblesComms&) = delete;
    QuarloCollectiblesComms& operator=(const QuarloCollectiblesComms&) = delete;

    // {"uId"}.
    engine::Task<Response> GetActiveAlbums();
    // {"aId", "uId"}.
    engine::Task<Response> GetAlbumData(int32_t albumId);
    // {"pId", "aId", "uId"}.
    engine::Task<Response> GetOpenPackData(int32_t albumId, int32_t packId);
    // {"aId", "uId"}.
    engine::Task<Response> GetClaimAlbumGoods(int32_t albumId);
    // {"sId", "aId", "uId"}.
    engine::Task<Response> GetClaimSetGoods(int32_t albumId, int32_t setId);
    // {"aId", "cId", "jId" the joker's pack id, "sId", "uId"}.
    engine::Task<Response> GetUseJoker(int32_t cardId, int32_t setId, int32_t packId,
                                       int32_t albumId);

    // The client's base URL (empty when the environment has no such host).
    std::string URL() const { return collectiblesRestClient.URL(); }

private:
    engine::Task<Response> Send(const char* command, engine::Json body);

    QuarloRestClient collectiblesRestClient;
    engine::ScopedSubscription m_envChange;
};
