/*
 * Sends the album commands to the server through one REST client. Each public method builds a JSON
 * body with its own keys and passes it to Send, which adds the user's id and starts the request.
 * The client's host is set at construction and replaced whenever the environment changes.
 */
#include "album/comms/QuarloCollectiblesComms.h"

#include <string>
#include <utility>

#include "platform/config/QuarloEnvController.h"
#include "platform/locator/QO.h"
#include "platform/user/QuarloPlatformUserModel.h"

namespace {

// The signed-in user's id; 0 before the first login.
int64_t UserId() {
    const QuarloPlatformUserModel* user = QO::M().User();
    return user == nullptr ? 0 : user->GetID();
}

}  // namespace

QuarloCollectiblesComms::QuarloCollectiblesComms()
    : collectiblesRestClient(QO::C().Env().GetServerHost(COLLECTIBLES_END_POINT)) {
    // The handler captures this, so the subscription is a member. It is declared after the client
    // and therefore destroyed before it.
    m_envChange = QO::C().Env().OnEnvChange.AddScoped([this] {
        collectiblesRestClient.SetURL(QO::C().Env().GetServerHost(COLLECTIBLES_END_POINT));
    });
}

engine::Task<Response> QuarloCollectiblesComms::Send(const char* command, engine::Json body) {
    // The id is read at each send, so a login between two commands takes effect with the second.
    body["uId"] = UserId();
    return collectiblesRestClient.SendRequest(std::string(command), std::move(body), {}, true,
                                              std::string(COLLECTIBLES_END_POINT));
}

engine::Task<Response> QuarloCollectiblesComms::GetActiveAlbums() {
    // Starts from an explicit empty object, to which Send adds "uId".
    return Send(GET_ALBUM_LIST, engine::Json::object());
}

engine::Task<Response> QuarloCollectiblesComms::GetAlbumData(int32_t albumId) {
    engine::Json body = engine::Json::object();
    body["aId"] = albumId;
    return Send(GET_ALBUM_DATA, std::move(body));
}

engine::Task<Response> QuarloCollectiblesComms::GetOpenPackData(int32_t albumId, int32_t packId) {
    engine::Json body = engine::Json::object();
    body["pId"] = packId;
    body["aId"] = albumId;
    return Send(CLAIM_OPEN_PACK, std::move(body));
}

engine::Task<Response> QuarloCollectiblesComms::GetClaimAlbumGoods(int32_t albumId) {
    engine::Json body = engine::Json::object();
    body["aId"] = albumId;
    return Send(CLAIM_ALBUM_GOODS, std::move(body));
}

engine::Task<Response> QuarloCollectiblesComms::GetClaimSetGoods(int32_t albumId, int32_t setId) {
    engine::Json body = engine::Json::object();
    body["sId"] = setId;
    body["aId"] = albumId;
    return Send(CLAIM_SET_GOODS, std::move(body));
}

engine::Task<Response> QuarloCollectiblesComms::GetUseJoker(int32_t cardId, int32_t setId,
                                                            int32_t packId, int32_t albumId) {
    engine::Json body = engine::Json::object();
    body["aId"] = albumId;
    body["cId"] = cardId;
    // The joker is named by its pack id, not by a card id.
    body["jId"] = packId;
    body["sId"] = setId;
    return Send(CLAIM_JOKER_SWAP, std::move(body));
}
