#include "platform/user/QuarloUserController.h"

#include <algorithm>
#include <charconv>
#include <chrono>

#include "device/UrlPolicy.h"
#include "engine/core/WorldScoped.h"
#include "engine/events/ExceptionText.h"
#include "engine/tasks/Waits.h"
#include "platform/common/ActionUtilities.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/common/LenientJson.h"
#include "platform/logging/LogRedaction.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/rest/QuarloRestClient.h"

namespace {

using InstanceSlot = engine::WorldScoped<QuarloUserController>;

// A whole number of digits only, or nullopt. Very long numbers read as the
// largest value so that they are capped like any other large part.
std::optional<int64_t> WholeNumber(std::string_view text) {
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range)
        return std::numeric_limits<int64_t>::max();
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

}  // namespace

QuarloUserController::QuarloUserController(std::optional<std::string> userHostUrl, int32_t storeID,
                                           std::optional<std::string> gameHostUrl,
                                           bool statsFromGameHost,
                                           std::shared_ptr<engine::HttpClient> http)
    : m_comms(std::make_unique<UserCommsManager>(std::move(userHostUrl), storeID,
                                                 std::move(gameHostUrl), statsFromGameHost,
                                                 std::move(http))) {}

QuarloUserController::~QuarloUserController() = default;

QuarloUserController* QuarloUserController::Instance() {
    return InstanceSlot::Get();
}

engine::Event<QuarloUserController&>& QuarloUserController::OnInstanceMade() {
    return engine::WorldScoped<engine::Event<QuarloUserController&>,
                               QuarloUserController>::GetOrCreate();
}

void QuarloUserController::SetInstance(std::unique_ptr<QuarloUserController> controller) {
    InstanceSlot::Set(std::move(controller));
    if (QuarloUserController* made = Instance())
        OnInstanceMade().Invoke(*made);
}

engine::Task<std::optional<Response>> QuarloUserController::Login(
    int32_t retriesAmount, std::optional<OptionalLoginDataModel> optionalData,
    std::optional<QuarloSyncData> syncData, ResponseDelegate callback) {
    m_loginResponse.reset();
    if (retriesAmount < 0) {
        QuarloLogger::Error("Cannot have negative amount of retries. Skipping login attempt.");
        co_return std::nullopt;
    }
    const std::string host = m_comms->UserClient().URL();
    if (!device::UrlPolicy::IsWebUrl(host)) {
        QuarloLogger::Error("User host URL " + device::UrlPolicy::ForLog(host) +
                            " is not a valid URL. Skipping login attempt.");
        co_return std::nullopt;
    }

    int32_t attempts = 0;
    while (true) {
        engine::Json body = BuildLoginBody(optionalData ? &*optionalData : nullptr,
                                           syncData ? &*syncData : nullptr);
        QuarloLogger::Debug("Login request: " + LogRedaction::Redact(body.dump()));
        Response response = co_await m_comms->Login(std::move(body), callback);
        if (response.JsonNode() != nullptr)
            QuarloLogger::Debug("Login answer: " +
                                LogRedaction::Redact(response.JsonNode()->dump()));

        if (response.Success()) {
            if (LenientJson::Member(response.JsonNode(), "mae") != nullptr) {
                OnMaintenance(response);
                co_return response;
            }
            CompleteLogin(response);
            co_return response;
        }
        ++attempts;
        co_await engine::Delay(std::chrono::milliseconds(RETRY_DELAY_MS), {},
                               engine::TimeSource::Realtime);
        if (attempts > retriesAmount)
            co_return response;
    }
}

void QuarloUserController::CompleteLogin(const Response& response) {
    m_userModel = CreateUserModel(*response.JsonNode());
    const engine::Json* player = LenientJson::Member(response.JsonNode(), "plr");
    QuarloRestClient::SetLoginToken(LenientJson::Text(player, "lTn"));
    m_loginResponse = response;
    RunLoginActions(response);
}

void QuarloUserController::RunLoginActions(const Response& response) {
    std::stable_sort(m_actions.begin(), m_actions.end(),
                     [](const auto& a, const auto& b) { return a->priority < b->priority; });
    // A snapshot, so that an action may register or remove others; one
    // removed during the pass is skipped.
    const auto pass = m_actions;
    for (const auto& registration : pass) {
        if (registration->removed)
            continue;
        if (registration->once)
            RemoveRunOnLogin(registration->id);
        ActionUtilities::SafeCall(registration->action, response);
    }
}

QuarloUserController::LoginActionId QuarloUserController::RunOnLogin(LoginAction action,
                                                                     uint16_t priority) {
    return AddLoginAction(std::move(action), priority, false);
}

QuarloUserController::LoginActionId QuarloUserController::RunOnceOnLogin(LoginAction action,
                                                                         uint16_t priority) {
    return AddLoginAction(std::move(action), priority, true);
}

QuarloUserController::LoginActionId QuarloUserController::AddLoginAction(LoginAction action,
                                                                         uint16_t priority,
                                                                         bool once) {
    if (!action) {
        QuarloLogger::Warn("Trying to add a null login action. Skipping.");
        return 0;
    }
    auto registration = std::make_shared<Registration>();
    registration->id = m_nextActionId++;
    registration->priority = priority;
    registration->action = std::move(action);
    registration->once = once;
    if (once && m_loginResponse) {
        const Response kept = *m_loginResponse;
        registration->action(kept);
        return registration->id;
    }
    m_actions.push_back(registration);
    if (m_loginResponse) {
        const Response kept = *m_loginResponse;
        registration->action(kept);
    }
    return registration->id;
}

void QuarloUserController::RemoveRunOnLogin(LoginActionId id) {
    std::erase_if(m_actions, [id](const std::shared_ptr<Registration>& r) {
        if (r->id != id)
            return false;
        r->removed = true;
        return true;
    });
}

engine::Task<ResponseStatus> QuarloUserController::TryGetUserStats() {
    if (m_comms->StatsFromGameHost() && m_comms->GameClient() == nullptr) {
        QuarloLogger::Error("Command getPlayerStats failed. Game host URL was not set.");
        co_return ResponseStatus::FailedSanityCheck;
    }
    const Response response = co_await m_comms->GetPlayerStats();
    if (response.Success() && response.JsonNode() != nullptr) {
        const engine::Json* answer = response.JsonNode();
        std::array<int32_t, 5> lastFive{};
        if (const engine::Json* results = LenientJson::Member(answer, "lFGs");
            results != nullptr && results->is_array()) {
            if (results->size() > lastFive.size())
                QuarloLogger::Warn("The statistics hold " + std::to_string(results->size()) +
                                   " last game results; keeping the first five.");
            for (size_t i = 0; i < lastFive.size() && i < results->size(); ++i)
                lastFive[i] = LenientJson::Int32(&(*results)[i]).value_or(-1);
        }
        UserStatsModel stats(LenientJson::Int32(answer, "cWSk"), LenientJson::Int32(answer, "lWSk"),
                             LenientJson::Int32(answer, "nGs"), LenientJson::Int32(answer, "wGs"),
                             LenientJson::Int32(answer, "mPGp"), lastFive);
        if (m_userModel)
            m_userModel->SetStats(stats);
        else
            QuarloLogger::Warn(
                "Player statistics arrived while nobody is signed in. Dropping them.");
    }
    co_return response.ResponseStatus();
}

engine::Task<bool> QuarloUserController::GetUserStats() {
    const ResponseStatus status = co_await TryGetUserStats();
    co_return status == ResponseStatus::Success;
}

engine::Task<ResponseStatus> QuarloUserController::TryUpdateNickname(std::string newNickname) {
    if (GeneralUtilities::IsEmptyOrWhiteSpace(newNickname)) {
        QuarloLogger::Error("Cannot update nickname to null or empty string. Skipping update.");
        co_return ResponseStatus::FailedSanityCheck;
    }
    const Response response = co_await m_comms->UpdateUserInfo(newNickname);
    bool valid = false;
    if (response.JsonNode() == nullptr) {
        QuarloLogger::Error("Returned null response.");
    } else if (response.Success()) {
        valid = true;
    } else {
        const engine::Json* answer = response.JsonNode();
        QuarloLogger::ErrorFormat("Server returned error num {0}. Error message reads: {1}",
                                  LenientJson::Int64(answer, "eNr"),
                                  LenientJson::Text(answer, "msg").value_or(""));
    }
    if (valid && m_userModel)
        m_userModel->SetNickname(newNickname);
    co_return response.ResponseStatus();
}

engine::Task<std::optional<Response>> QuarloUserController::CheckForActiveGame() {
    if (m_comms->GameClient() == nullptr) {
        QuarloLogger::Error("Command getActiveGame failed. Game host URL was not set.");
        co_return std::nullopt;
    }
    co_return co_await m_comms->GetActiveGame();
}

void QuarloUserController::SetHostURL(std::optional<std::string> userHostUrl,
                                      std::optional<std::string> gameHostUrl) {
    m_comms->SetHostURL(std::move(userHostUrl), std::move(gameHostUrl));
}

int32_t QuarloUserController::GetVersionCode() {
    return VersionCodeOf(m_comms->GetApplicationVersionString());
}

int32_t QuarloUserController::VersionCodeOf(std::string_view versionText) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t dot = versionText.find('.', start);
        parts.push_back(versionText.substr(start, dot - start));
        if (dot == std::string_view::npos)
            break;
        start = dot + 1;
    }
    const std::string text(versionText);
    if (parts.size() == 1) {
        const auto whole = WholeNumber(parts[0]);
        if (whole && *whole <= std::numeric_limits<int32_t>::max()) {
            QuarloLogger::Warn(
                "Application version is not in the expected format (major.minor.build). Using it "
                "as-is: " +
                text);
            QuarloLogger::Debug("version result is: " + std::to_string(*whole));
            return static_cast<int32_t>(*whole);
        }
    }
    struct Place {
        int64_t multiplier;
        int64_t cap;
    };
    constexpr Place places[] = {{1'000'000, 999'000'000}, {1'000, 999'000}, {1, 999}};
    int64_t code = 0;
    for (size_t i = 0; i < parts.size() && i < std::size(places); ++i) {
        auto value = WholeNumber(parts[i]);
        if (!value) {
            QuarloLogger::Warn("Application version part '" + std::string(parts[i]) + "' of " +
                               text + " is not a whole number. Using 0 instead.");
            value = 0;
        }
        const Place place = places[i];
        int64_t product = 0;
        if (__builtin_mul_overflow(*value, place.multiplier, &product) || product > place.cap) {
            QuarloLogger::WarnFormat(
                "Version code overflow: {0} * {1} exceeds {2}. Using cap value "
                "instead.",
                *value, place.multiplier, place.cap);
            product = place.cap;
        }
        code += product;
    }
    QuarloLogger::Debug("version result is: " + std::to_string(code));
    return static_cast<int32_t>(code);
}

std::unique_ptr<QuarloUserModel> QuarloUserController::CreateUserModel(
    const engine::Json& loginJson) {
    return std::make_unique<QuarloUserModel>(loginJson);
}

void QuarloUserController::OnMaintenance(const Response&) {
    QuarloLogger::Error("Server is currently in maintenance mode. Not invoking login events.");
}

void QuarloUserController::Clear() {
    m_userModel.reset();
    m_loginResponse.reset();
}

engine::Json QuarloUserController::BuildLoginBody(const OptionalLoginDataModel* optionalData,
                                                  const QuarloSyncData* syncData) {
    engine::Json body;
    body["dId"] = m_comms->GetDeviceId();
    body["plm"] = PLATFORM_CODE;
    body["aVn"] = GetVersionCode();
    body["aSId"] = m_comms->StoreID();
    if (optionalData != nullptr) {
        const auto text = [&body](const char* key, const std::optional<std::string>& value) {
            if (!GeneralUtilities::IsMissingOrWhiteSpace(value))
                body[key] = *value;
        };
        text("fvId", optionalData->ForVendorID());
        text("vUId", optionalData->PXANID());
        text("adId", optionalData->AttributionID());
        text("eUy", optionalData->FacebookID());
        text("eTn", optionalData->FacebookToken());
        text("eUy2", optionalData->AppleID());
        text("eTn2", optionalData->AppleToken());
        text("eUy3", optionalData->GoogleID());
        text("eTn3", optionalData->GoogleToken());
        text("bTn", optionalData->BonusToken());
        text("mId", optionalData->FbMessengerId());
        body["eTSs"] = static_cast<int32_t>(optionalData->AttStatus());
        if (optionalData->TrackingInfo())
            body["tIo"] = engine::Json::parse(optionalData->TrackingInfo()->dump());
    }
    if (syncData != nullptr) {
        engine::Json sync;
        sync["lel"] = syncData->UserLevel;
        sync["uTe"] = syncData->IsPayingUser ? 2 : 1;
        sync["nPs"] = syncData->TotalNumberOfPurchases;
        sync["tPs"] = syncData->TotalMoneySpentInPurchases;
        sync["mPe"] = syncData->MostMoneySpentInSinglePurchase;
        sync["lPAs"] = syncData->LastPurchasesMoneySpent.value_or(std::vector<double>{});
        body["cUSe"] = std::move(sync);
    }
    return body;
}
