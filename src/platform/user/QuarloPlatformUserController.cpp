/*
 * Adds social sign-in, whole-login retries and once-per-scene statistics to the base user
 * controller. A login runs from AttemptLoginMultipleTimes through LogInWithSocials, which collects
 * the optional data from m_sources and passes it to the base Login. The two statistics calls share
 * m_statsFetched, which a scene load or Clear sets back to false. Callers reach the controller
 * through PlatformInstance, which yields null until Initialize has installed one.
 */
#include "platform/user/QuarloPlatformUserController.h"

#include <chrono>

#include "device/Services.h"
#include "engine/core/SceneManager.h"
#include "engine/tasks/Waits.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/locator/QuarloModels.h"
#include "platform/logging/QuarloLogger.h"

namespace {
constexpr int32_t SOCIAL_LOGIN_RETRIES = 3;

// Calls a source when it is set, and otherwise returns the empty value of its result type: a null
// pointer for the social data, no text for the ids.
template <typename F>
auto Ask(const F& source) -> std::invoke_result_t<F> {
    if (source)
        return source();
    return {};
}

// A link counts only when its provider signed the player in during this run
// and gave a token for the server to verify: an id alone (remembered from an
// earlier run, or claimed by anyone) is not sent.
struct SocialLink {
    std::optional<std::string> id;
    std::optional<std::string> token;
};

// Gives both the id and the token or neither, so an id cannot reach the login without its token.
// Null data, as Ask returns for an unset source, counts as signed out.
SocialLink LinkOf(const QuarloExternalUserData* data) {
    if (data == nullptr || !data->SignedIn ||
        GeneralUtilities::IsMissingOrWhiteSpace(data->UserID) ||
        GeneralUtilities::IsMissingOrWhiteSpace(data->Token))
        return {};
    return {data->UserID, data->Token};
}
}  // namespace

QuarloPlatformUserController& QuarloPlatformUserController::Initialize(
    std::optional<std::string> userHostUrl, int32_t storeID, std::optional<std::string> gameHostUrl,
    bool fetchUserStatsFromGameServer, std::shared_ptr<engine::HttpClient> http) {
    if (QuarloPlatformUserController* existing = PlatformInstance()) {
        QuarloLogger::Debug("Quarlo user system already initialized. Changing host URL to " +
                            userHostUrl.value_or(""));
        // Only the two hosts are taken over. The store id, the statistics flag and the HTTP client
        // of this later call are ignored.
        existing->SetHostURL(std::move(userHostUrl), std::move(gameHostUrl));
        return *existing;
    }
    auto controller = std::make_unique<QuarloPlatformUserController>(
        std::move(userHostUrl), storeID, std::move(gameHostUrl), fetchUserStatsFromGameServer,
        std::move(http));
    // Taken before the pointer is moved away. Moving a unique_ptr does not move the object, so the
    // reference still holds after SetInstance.
    QuarloPlatformUserController& made = *controller;
    SetInstance(std::move(controller));
    return made;
}

QuarloPlatformUserController* QuarloPlatformUserController::PlatformInstance() {
    // The cast of a null Instance is null too, so one check by the caller covers both cases.
    return dynamic_cast<QuarloPlatformUserController*>(Instance());
}

QuarloPlatformUserController::QuarloPlatformUserController(std::optional<std::string> userHostUrl,
                                                           int32_t storeID,
                                                           std::optional<std::string> gameHostUrl,
                                                           bool fetchUserStatsFromGameServer,
                                                           std::shared_ptr<engine::HttpClient> http)
    : QuarloUserController(std::move(userHostUrl), storeID, std::move(gameHostUrl),
                           fetchUserStatsFromGameServer, std::move(http)) {
    // The callback captures this, so the subscription is kept in a member and ends with the
    // controller.
    m_sceneLoaded = engine::SceneManager::SceneLoaded().AddScoped(
        [this](engine::Scene&, engine::LoadMode) { m_statsFetched = false; });
}

QuarloPlatformUserController::~QuarloPlatformUserController() = default;

engine::Task<std::pair<bool, std::optional<Response>>>
QuarloPlatformUserController::AttemptLoginMultipleTimes(int32_t loginAttemptsCap) {
    std::optional<Response> last;
    for (int32_t attempt = 0; attempt < loginAttemptsCap; ++attempt) {
        last = co_await LogInWithSocials({});
        if (last && last->Success())
            co_return std::pair{true, last};
        // The wait also follows the last failure: with a cap of 3 and no success, the waits alone
        // add up to 1500 ms before the result is returned.
        co_await engine::Delay(std::chrono::milliseconds(RETRY_DELAY_MS), {},
                               engine::TimeSource::Realtime);
    }
    co_return std::pair{false, last};
}

engine::Task<std::optional<Response>> QuarloPlatformUserController::LogInWithSocials(
    ResponseDelegate onLoginResponse) {
    // Has to finish before the data is built, because LinkOf reads the sign-in state and the
    // tokens as they are at that moment.
    if (m_startupSocialLogins)
        co_await m_startupSocialLogins();
    OptionalLoginDataModel optionalData = BuildOptionalLoginDataModel(true);
    co_return co_await Login(SOCIAL_LOGIN_RETRIES, std::move(optionalData), std::nullopt,
                             std::move(onLoginResponse));
}

OptionalLoginDataModel QuarloPlatformUserController::BuildOptionalLoginDataModel(
    bool useExternalService) {
    // These stay empty without useExternalService; the other optional data is collected either
    // way.
    SocialLink google, apple, facebook;
    if (useExternalService) {
        google = LinkOf(Ask(m_sources.GoogleData));
        apple = LinkOf(Ask(m_sources.AppleData));
        facebook = LinkOf(Ask(m_sources.FacebookData));
    }
    std::string vendorId;
    // A source that is set decides alone, even when it returns an empty text. Only an unset one
    // falls back to the device, whose "n/a" is turned into an empty text so that it is not sent as
    // an id.
    if (m_sources.VendorId) {
        vendorId = m_sources.VendorId();
    } else {
        vendorId = device::Services::Current().System->DeviceUniqueId();
        if (vendorId == "n/a")
            vendorId.clear();
    }
    const QuarloTrackingStatus tracking = m_sources.TrackingStatus
                                              ? m_sources.TrackingStatus()
                                              : QuarloTrackingStatus::NOT_DETERMINED;
    // The arguments go by position and most share one type, so two swapped ones would still
    // compile. The two fixed nullopt values are the tracking info and the bonus token.
    return OptionalLoginDataModel(std::move(google.id), std::move(apple.id), std::move(facebook.id),
                                  std::nullopt, std::nullopt, Ask(m_sources.MessengerId), tracking,
                                  std::move(vendorId), Ask(m_sources.PXANUserId),
                                  Ask(m_sources.AttributionId), std::move(google.token),
                                  std::move(apple.token), std::move(facebook.token));
}

std::unique_ptr<QuarloUserModel> QuarloPlatformUserController::CreateUserModel(
    const engine::Json& loginJson) {
    // PlatformUserModel casts the base's model back to this type, so it relies on the model being
    // made here.
    return std::make_unique<QuarloPlatformUserModel>(loginJson);
}

void QuarloPlatformUserController::OnMaintenance(const Response& response) {
    // The base handles the answer only when nobody is subscribed, so a maintenance answer is not
    // dropped silently.
    if (OnShowMaintenancePopup.Empty()) {
        QuarloUserController::OnMaintenance(response);
        return;
    }
    OnShowMaintenancePopup.Invoke(response);
}

engine::Task<ResponseStatus> QuarloPlatformUserController::TryGetUserStats() {
    if (m_statsFetched)
        co_return ResponseStatus::Success;
    auto base = QuarloUserController::TryGetUserStats();
    const ResponseStatus status = co_await base;
    // Only a success sets the flag, so after a failure the next call asks again.
    if (status == ResponseStatus::Success)
        m_statsFetched = true;
    co_return status;
}

// Uses the same flag as TryGetUserStats: a success of either one spares the other its request
// until the flag is cleared.
engine::Task<bool> QuarloPlatformUserController::GetUserStats() {
    if (m_statsFetched)
        co_return true;
    auto base = QuarloUserController::GetUserStats();
    const bool fetched = co_await base;
    if (fetched)
        m_statsFetched = true;
    co_return fetched;
}

void QuarloPlatformUserController::Clear() {
    // The member is emptied before the function runs, so it runs once even if it leads back into
    // Clear.
    if (auto detach = std::exchange(m_detachFromReload, {}))
        detach();
    QuarloUserController::Clear();
    // Otherwise a player signing in later in the same scene would be taken to have statistics
    // already.
    m_statsFetched = false;
}

void QuarloPlatformUserController::SetGamesStats(int32_t gamesPlayed, int32_t gamesWon) {
    if (QuarloUserModel* model = UserModel()) {
        model->SetGamesStats(gamesPlayed, gamesWon);
        return;
    }
    QuarloLogger::Warn("Cannot set games stats before a user signed in. Skipping.");
}

// Looks the user up anew on each call. The result is null without a platform controller and also
// while that controller has no platform user model.
QuarloPlatformUserModel* QuarloModels::User() {
    QuarloPlatformUserController* users = QuarloPlatformUserController::PlatformInstance();
    return users != nullptr ? users->PlatformUserModel() : nullptr;
}

QuarloPlatformUserModel* QuarloPlatformUserController::PlatformUserModel() {
    return dynamic_cast<QuarloPlatformUserModel*>(UserModel());
}
