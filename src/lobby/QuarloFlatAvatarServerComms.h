#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/data/Json.h"
#include "engine/tasks/Task.h"
#include "platform/rest/QuarloGenericServerCommunicator.h"
#include "platform/rest/Response.h"

// The avatar choice on the host "Avatar": "updateUserInfo", signed, without
// a prefix, with the REST client's default retries and time-out. Owned by
// QuarloFlatAvatarController, which follows environment changes through
// ChangeHost. Main thread only.
class QuarloFlatAvatarServerComms : public QuarloGenericServerCommunicator {
public:
    static constexpr const char* AVATAR_SERVER_NAME = "Avatar";
    static constexpr const char* UPDATE_USER_INFO_COMMAND = "updateUserInfo";

    explicit QuarloFlatAvatarServerComms(std::optional<std::string> host,
                                         std::shared_ptr<engine::HttpClient> http = nullptr)
        : QuarloGenericServerCommunicator(std::move(host), std::move(http)) {}

    virtual engine::Task<Response> UpdateAvatarData(std::string newAvatarId,
                                                    std::string newAvatarGender);

    // {"avr": {"id", "gEr"}}.
    static engine::Json UpdateAvatarBody(const std::string& newAvatarId,
                                         const std::string& newAvatarGender);
};
