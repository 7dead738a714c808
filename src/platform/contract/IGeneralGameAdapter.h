#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/data/Json.h"
#include "platform/contract/QuarloFeatureUserData.h"

namespace engine {
class GameObject;
}

// What a feature module asks of its host about the session and the user:
// the login token and content host, avatars, who the user is, analytics
// events, issue reports, and the reaction to a missing good. Called on the
// main thread; nothing here fails back to the caller.
class IGeneralGameAdapter {
public:
    virtual ~IGeneralGameAdapter() = default;

    // 1. The current REST login token; none before a login.
    virtual std::optional<std::string> GetLoginToken() = 0;
    // 2. The content host's base URL; none when the host knows no content host.
    virtual std::optional<std::string> GetCdnBasePath() = 0;
    // 3. Dresses the avatar scene object as the current player.
    virtual void InitializePlayerAvatar(engine::GameObject* playerAvatarObject) = 0;
    // 4. Dresses an avatar scene object from an avatar description text.
    virtual void InitializeAvatar(engine::GameObject* avatarObject,
                                  const std::string& avatarData) = 0;
    // 5. What the module may know of the signed-in user.
    virtual QuarloFeatureUserData GetUserData() = 0;
    // 6. Sends an analytics event; eventData is a JSON object of parameters
    // of any kind.
    virtual void ReportEvent(const std::string& eventName, const engine::Json& eventData,
                             std::optional<int32_t> eventId) = 0;
    // 7. Files an issue report.
    virtual void TryReportIssue(const std::string& title, const std::string& message,
                                const std::string& description) = 0;
    // 8. The player lacks a good; the host reacts, as a rule by offering a
    // way to get it.
    virtual void InsufficientGoods(int64_t currentQuantity, int64_t requiredQuantity,
                                   const std::string& goodTypeCode, int32_t goodId) = 0;

protected:
    IGeneralGameAdapter() = default;
};
