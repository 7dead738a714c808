#include "platform/user/UserCommsManager.h"

#include "engine/core/Application.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/user/DeviceIdentity.h"

UserCommsManager::UserCommsManager(std::optional<std::string> userHostUrl, int32_t storeID,
                                   std::optional<std::string> gameHostUrl, bool statsFromGameHost,
                                   std::shared_ptr<engine::HttpClient> http)
    : m_http(std::move(http)), m_storeID(storeID), m_statsFromGameHost(statsFromGameHost) {
    m_userClient = MakeClient(std::move(userHostUrl));
    if (!GeneralUtilities::IsMissingOrWhiteSpace(gameHostUrl))
        m_gameClient = MakeClient(std::move(gameHostUrl));
}

UserCommsManager::~UserCommsManager() = default;

std::unique_ptr<QuarloRestClient> UserCommsManager::MakeClient(std::optional<std::string> url) {
    auto client = std::make_unique<QuarloRestClient>(std::move(url), m_http);
    client->LogIgnoreCommands().insert("login");
    return client;
}

std::string UserCommsManager::GetApplicationVersionString() const {
    return engine::Application::Version();
}

const std::string& UserCommsManager::GetDeviceId() {
    if (m_deviceId.empty())
        m_deviceId = DeviceIdentity::ReadOrCreate();
    return m_deviceId;
}

void UserCommsManager::SetHostURL(std::optional<std::string> userHostUrl,
                                  std::optional<std::string> gameHostUrl) {
    m_userClient->SetURL(std::move(userHostUrl));
    if (GeneralUtilities::IsMissingOrWhiteSpace(gameHostUrl))
        return;
    if (m_gameClient)
        m_gameClient->SetURL(std::move(gameHostUrl));
    else
        m_gameClient = MakeClient(std::move(gameHostUrl));
}

engine::Task<Response> UserCommsManager::Login(engine::Json body, ResponseDelegate callback) {
    return m_userClient->SendRequest("login", std::move(body), std::move(callback));
}

engine::Task<Response> UserCommsManager::GetPlayerStats() {
    if (m_statsFromGameHost && m_gameClient)
        return m_gameClient->SendRequest("getPlayerStats", nullptr, {}, true, "game/playerstats");
    return m_userClient->SendRequest("getPlayerStats", nullptr, {}, true);
}

engine::Task<Response> UserCommsManager::GetActiveGame() {
    if (!m_gameClient)
        return engine::Task<Response>::FromResult(Response(ResponseStatus::FailedSanityCheck));
    return m_gameClient->SendRequest("getActiveGame", nullptr, {}, true, "game/status", nullptr, {},
                                     std::nullopt, std::nullopt, GAME_HOST_TIMEOUT_SECONDS);
}

engine::Task<Response> UserCommsManager::UpdateUserInfo(std::string newNickname) {
    engine::Json body;
    body["nie"] = std::move(newNickname);
    return m_userClient->SendRequest("updateUserInfo", std::move(body), {}, true);
}
