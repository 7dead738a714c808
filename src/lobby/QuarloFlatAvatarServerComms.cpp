/*
 * Wraps the avatar choice in JSON and sends it through the base class's REST client. Id "1" and
 * gender "F" give {"avr": {"id": "1", "gEr": "F"}}, the same key names that
 * QuarloFlatAvatarController::AvatarOfLogin reads back from a login answer.
 */
#include "lobby/QuarloFlatAvatarServerComms.h"

engine::Json QuarloFlatAvatarServerComms::UpdateAvatarBody(const std::string& newAvatarId,
                                                           const std::string& newAvatarGender) {
    engine::Json avatar = engine::Json::object();
    avatar["id"] = newAvatarId;
    avatar["gEr"] = newAvatarGender;
    engine::Json body = engine::Json::object();
    body["avr"] = std::move(avatar);
    return body;
}

engine::Task<Response> QuarloFlatAvatarServerComms::UpdateAvatarData(std::string newAvatarId,
                                                                     std::string newAvatarGender) {
    return restClient.SendRequest(std::string(UPDATE_USER_INFO_COMMAND),
                                  UpdateAvatarBody(newAvatarId, newAvatarGender), {}, true);
}
