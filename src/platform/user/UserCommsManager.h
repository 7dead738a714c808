#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/data/Json.h"

#include "engine/tasks/Task.h"
#include "platform/rest/QuarloRestClient.h"
#include "platform/rest/Response.h"
#include "platform/rest/ResponseDelegate.h"

namespace engine {
class HttpClient;
}

// The user controller's requests: "login", "getPlayerStats", "getActiveGame"
// and "updateUserInfo" on the user host and, when one is configured, the
// game host. Owns one REST client per host and the device id the logins
// carry.
//
// The REST clients do not log "login" themselves (its body carries the
// device id and its answer the login token); the user controller logs both
// with those values masked. Main thread only; not copyable.
class UserCommsManager {
public:
    static constexpr int32_t GAME_HOST_TIMEOUT_SECONDS = 5;

    // A blank gameHostUrl creates no game client. http: the transport for
    // both clients (null shares the default one).
    UserCommsManager(std::optional<std::string> userHostUrl, int32_t storeID,
                     std::optional<std::string> gameHostUrl, bool statsFromGameHost,
                     std::shared_ptr<engine::HttpClient> http = nullptr);
    virtual ~UserCommsManager();
    UserCommsManager(const UserCommsManager&) = delete;
    UserCommsManager& operator=(const UserCommsManager&) = delete;

    // The application's version text as the engine reports it.
    virtual std::string GetApplicationVersionString() const;

    // The device id: held in memory after the first use, else read from the
    // stored settings, else made and stored (see DeviceIdentity).
    const std::string& GetDeviceId();

    int32_t StoreID() const { return m_storeID; }
    bool StatsFromGameHost() const { return m_statsFromGameHost; }
    QuarloRestClient& UserClient() { return *m_userClient; }
    // Null while no game host is set.
    QuarloRestClient* GameClient() { return m_gameClient.get(); }

    // The user client takes userHostUrl; a non-blank gameHostUrl becomes the
    // game client's (creating it when missing); a blank one changes nothing.
    void SetHostURL(std::optional<std::string> userHostUrl, std::optional<std::string> gameHostUrl);

    // The requests; each completes as QuarloRestClient::SendRequest does.
    engine::Task<Response> Login(engine::Json body, ResponseDelegate callback);
    // On the game host when statistics come from it (the caller checks that
    // a game client exists), else on the user host.
    engine::Task<Response> GetPlayerStats();
    // Needs a game client (checked by the caller).
    engine::Task<Response> GetActiveGame();
    engine::Task<Response> UpdateUserInfo(std::string newNickname);

private:
    std::unique_ptr<QuarloRestClient> MakeClient(std::optional<std::string> url);

    std::shared_ptr<engine::HttpClient> m_http;
    std::unique_ptr<QuarloRestClient> m_userClient;
    std::unique_ptr<QuarloRestClient> m_gameClient;
    int32_t m_storeID = 0;
    std::string m_deviceId;
    bool m_statsFromGameHost = false;
};
