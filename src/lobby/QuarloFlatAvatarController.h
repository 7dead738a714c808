#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "platform/rest/Response.h"
#include "platform/user/LoginActionRegistration.h"

class QuarloFlatAvatarServerComms;

namespace engine {
class HttpClient;
}

// The flat avatar feature's controller. It exists only once the avatar
// set-up made it and handed it to the locator (QO::C().FlatAvatar(), null
// until then); avatar views are dressed only while it exists.
//
// It fills the model (QO::M().FlatAvatar()) from each login's "plr"."avr",
// falls back to the default avatar on this device when the atlas lacks the
// saved one, and sends a new choice to the "Avatar" host, which it follows
// across environment changes. Main thread only.
class QuarloFlatAvatarController {
public:
    static constexpr uint16_t LOGIN_PRIORITY = 100;

    // http as for QuarloRestClient (null shares the common transport).
    explicit QuarloFlatAvatarController(std::shared_ptr<engine::HttpClient> http = nullptr);
    ~QuarloFlatAvatarController();
    QuarloFlatAvatarController(const QuarloFlatAvatarController&) = delete;
    QuarloFlatAvatarController& operator=(const QuarloFlatAvatarController&) = delete;

    // Sends the choice; on success the model takes it. Yields the answer's
    // status (Unknown without an answer); a failure leaves the model as it
    // was and logs an Error line.
    engine::Task<ResponseStatus> TryUpdateAvatar(std::string newSpriteId, std::string newGender);

    // The login answer's avatar: "F"/"1" without a "plr"."avr" object, else
    // its "id" and "gEr" texts, either absent when its key is.
    static std::pair<std::optional<std::string>, std::optional<std::string>> AvatarOfLogin(
        const engine::Json* loginAnswer);

private:
    void HandleLogin(const Response& response);
    engine::Task<void> ValidateModelData();

    std::unique_ptr<QuarloFlatAvatarServerComms> serverComms;
    engine::ScopedSubscription m_envChange;
    LoginActionRegistration m_onLogin;
};
