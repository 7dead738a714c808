/*
 * Holds the one game adapter of the running world and the fallback behaviour of its operations.
 * Created claims the shared slot that Instance reads. Most operations here only log that the
 * game's own adapter has to override them, then give a neutral result such as null, nullopt, false
 * or an empty list, so the caller carries on. GetContentContainer does real work on the adapter's
 * container list.
 */
#include "platform/contract/GameAdapter.h"

#include <utility>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/WorldScoped.h"
#include "platform/logging/QuarloLogger.h"

// The slot is built at first use. The reset lambda needs no capture because the slot is static, so
// it can run long after this call has returned.
engine::InstanceSlot<GameAdapter>& GameAdapter::Slot() {
    static engine::InstanceSlot<GameAdapter> slot;
    // A later world starts without an adapter, as a fresh run of the app would.
    engine::ResetWithWorld<GameAdapter>([] { slot = {}; });
    return slot;
}

// Only looks the adapter up and never creates one; Created has to claim the slot first.
GameAdapter* GameAdapter::Instance() {
    return Slot().Get();
}

// The fallbacks here pass only the operation's name, so the location comes from the default
// argument. Overloads report the same name, as both ShowOverlay versions do, and only the location
// can tell them apart.
void GameAdapter::ReportMissingOverride(std::string_view operation, engine::SourceLocation where) {
    QuarloLogger::ErrorFormat(
        QuarloLogger::Message("Quarlo Adapter error - the method {0} needs to be overriden in the "
                              "GameAdapter implementation.",
                              where),
        operation);
}

// The task is already complete and holds null, so an awaiting caller goes on at once and must test
// the popup before using it.
engine::Task<IQuarloPopupRef*> GameAdapter::ShowOverlay(engine::GameObject*, QuarloPopupAddMode,
                                                        std::optional<bool>, std::optional<bool>) {
    ReportMissingOverride("ShowOverlay");
    return engine::Task<IQuarloPopupRef*>::FromResult(nullptr);
}

// Neither callback is called, so a caller must not count on one of them to continue.
void GameAdapter::ShowErrorPopup(bool, const std::string&, const std::string&, bool,
                                 std::function<void()>, std::function<void()>, bool) {
    ReportMissingOverride("ShowErrorPopup");
}

void GameAdapter::OnCommsError(const std::string&, ResponseStatus) {
    ReportMissingOverride("OnCommsError");
}

void GameAdapter::TryReportIssue(const std::string&, const std::string&, const std::string&) {
    ReportMissingOverride("TryReportIssue");
}

void GameAdapter::ExchangeGoods(std::shared_ptr<IMSInteractionZone>, int32_t, int32_t,
                                GoodsClaimAttempt) {
    ReportMissingOverride("ExchangeGoods");
}

// The first adapter to claim the slot stays. A later one destroys its whole game object, with all
// other components on it, and returns before it could be marked to survive scene loads.
void GameAdapter::Created() {
    if (!Slot().Claim(this)) {
        engine::Destroy(&GameObject());
        return;
    }
    // Only a root object is marked to outlive scene loads; an adapter under a parent is left to
    // its parent's lifetime.
    if (Transform().Parent() == nullptr)
        engine::SceneManager::DontDestroyOnLoad(&GameObject());
}

// Answers exactly once, and before returning, with the first container in list order that matches
// the kind, or null when none does. With two matching containers the second is never reached.
// Without a callback there is nobody to answer, so the search is skipped.
void GameAdapter::GetContentContainer(const QuarloContentContainerKind& kind,
                                      ContentContainerFetched onContentContainerFetched) {
    if (!onContentContainerFetched)
        return;
    for (const auto& container : contentContainers) {
        if (kind.Matches(container.get())) {
            onContentContainerFetched(container);
            // Leaving here keeps it to one answer; going on would send the null below after the
            // container.
            return;
        }
    }
    onContentContainerFetched(nullptr);
}

std::optional<std::string> GameAdapter::GetCdnBasePath() {
    ReportMissingOverride("GetCdnBasePath");
    return std::nullopt;
}

// Gives -1 without a report, unlike its neighbours, so an adapter that does not override this
// leaves no trace in the log.
int32_t GameAdapter::GetAppStoreID() {
    return -1;
}

IQuarloPopupRef* GameAdapter::ShowPopup(const std::string&, bool, engine::Rect, engine::GameObject*,
                                        QuarloPopupAddMode) {
    ReportMissingOverride("ShowPopup");
    return nullptr;
}

IQuarloPopupRef* GameAdapter::ShowOverlay(const std::string&, bool, engine::GameObject*,
                                          QuarloPopupAddMode, std::optional<bool>,
                                          std::optional<bool>) {
    ReportMissingOverride("ShowOverlay");
    return nullptr;
}

// The returned function is empty, and calling an empty std::function throws
// std::bad_function_call, so a caller must test it before reporting progress.
std::function<void(float)> GameAdapter::ShowLoading() {
    ReportMissingOverride("ShowLoading");
    return {};
}

void GameAdapter::CloseLoading() {
    ReportMissingOverride("CloseLoading");
}

void GameAdapter::RemoveAllPopups() {
    ReportMissingOverride("RemoveAllPopups");
}

engine::Task<engine::GameObject*> GameAdapter::CreatePopup(std::string, QuarloPopupAddMode, bool,
                                                           bool) {
    ReportMissingOverride("CreatePopup");
    return engine::Task<engine::GameObject*>::FromResult(nullptr);
}

// The co_return makes this a coroutine. It awaits nothing, so it finishes in the run that starts
// it, and the awaiting caller continues although no scene was loaded.
engine::Task<void> GameAdapter::LoadSceneTransition(std::string) {
    ReportMissingOverride("LoadSceneTransition");
    co_return;
}

void GameAdapter::ShowMessagePopup(const std::string&) {
    ReportMissingOverride("ShowMessagePopup");
}

void GameAdapter::ShowErrorPopup(const std::string&) {
    ReportMissingOverride("ShowErrorPopup");
}

void GameAdapter::ShowNetworkErrorPopup(const std::string&, std::function<void()>) {
    ReportMissingOverride("ShowNetworkErrorPopup");
}

// The delegate is not kept, so no command will reach it.
void GameAdapter::RegisterCommand(const std::string&, ExecuteDelegate, QueueTypes) {
    ReportMissingOverride("RegisterCommand");
}

void GameAdapter::SendMessage(const MMessage&) {
    ReportMissingOverride("SendMessage");
}

// No lock is recorded here, so this and UnlockCommandQueue need not be called in pairs to keep the
// base class consistent.
void GameAdapter::LockCommandQueue(QueueTypes) {
    ReportMissingOverride("LockCommandQueue");
}

void GameAdapter::UnlockCommandQueue(QueueTypes) {
    ReportMissingOverride("UnlockCommandQueue");
}

std::optional<std::string> GameAdapter::GetLoginToken() {
    ReportMissingOverride("GetLoginToken");
    return std::nullopt;
}

void GameAdapter::OnCommsError(const std::string&) {
    ReportMissingOverride("OnCommsError");
}

void GameAdapter::PlayAudioClip(std::shared_ptr<engine::AudioClip>, bool) {
    ReportMissingOverride("PlayAudioClip");
}

void GameAdapter::StopAudioClip(std::shared_ptr<engine::AudioClip>) {
    ReportMissingOverride("StopAudioClip");
}

void GameAdapter::PlayAudioClip(const std::string&, bool) {
    ReportMissingOverride("PlayAudioClip");
}

void GameAdapter::StopAudioClip(const std::string&) {
    ReportMissingOverride("StopAudioClip");
}

void GameAdapter::Relogin() {
    ReportMissingOverride("Relogin");
}

void GameAdapter::InitializePlayerAvatar(engine::GameObject*) {
    ReportMissingOverride("InitializePlayerAvatar");
}

void GameAdapter::InitializeAvatar(engine::GameObject*, const std::string&) {
    ReportMissingOverride("InitializeAvatar");
}

// Returns a value-initialised record, which carries no sign of failure; only the log shows that no
// real user data was supplied.
QuarloFeatureUserData GameAdapter::GetUserData() {
    ReportMissingOverride("GetUserData");
    return QuarloFeatureUserData{};
}

void GameAdapter::HideLobby() {
    ReportMissingOverride("HideLobby");
}

void GameAdapter::ShowLobby() {
    ReportMissingOverride("ShowLobby");
}

void GameAdapter::PopulateGoods(const QuarloGoodsList&, GoodsPopulated callback,
                                std::optional<std::string>) {
    ReportMissingOverride("PopulateGoods");
    // A caller may wait for the callback; it still comes, with no views.
    if (callback)
        callback(std::nullopt);
}

// Answers like the overload without a transform: nullopt stands for no views, and the given parent
// is left untouched.
void GameAdapter::PopulateGoods(const QuarloGoodsList&, engine::Transform*, GoodsPopulated callback,
                                std::optional<std::string>) {
    ReportMissingOverride("PopulateGoods");
    if (callback)
        callback(std::nullopt);
}

// The callback still runs, once and before the return, so a flow that waits for the claim to be
// shown can go on although nothing was shown.
void GameAdapter::OnGoodsClaimed(const QuarloGoodsList&, engine::Transform*,
                                 std::function<void()> callback, bool) {
    ReportMissingOverride("OnGoodsClaimed");
    if (callback)
        callback();
}

void GameAdapter::ReportEvent(const std::string&, const engine::Json&, std::optional<int32_t>) {
    ReportMissingOverride("ReportEvent");
}

// Returns nullopt rather than a number, because 0 could pass for a real sprite index.
std::optional<int32_t> GameAdapter::GetGoodTextSpriteIndex(const std::string&) {
    ReportMissingOverride("GetGoodTextSpriteIndex");
    return std::nullopt;
}

void GameAdapter::InsufficientGoods(int64_t, int64_t, const std::string&, int32_t) {
    ReportMissingOverride("InsufficientGoods");
}

std::shared_ptr<IMSInteractionZone> GameAdapter::GetIZone(const std::string&) {
    ReportMissingOverride("GetIZone");
    return nullptr;
}

// An empty list lets a caller loop over the banners without a test, whereas
// GetBannerByLocationAndIndex gives null, which must be tested.
std::vector<std::shared_ptr<IMSInteractionZone>> GameAdapter::GetBannersByLocation(
    const std::string&) {
    ReportMissingOverride("GetBannersByLocation");
    return {};
}

std::shared_ptr<IMSInteractionZone> GameAdapter::GetBannerByLocationAndIndex(const std::string&,
                                                                             int32_t) {
    ReportMissingOverride("GetBannerByLocationAndIndex");
    return nullptr;
}

void GameAdapter::AddPackageIdToPurchaser(const std::string&, const std::string&) {
    ReportMissingOverride("AddPackageIdToPurchaser");
}

// The PurchaseAttempt is dropped in both overloads, so a caller hears nothing about a purchase
// through it.
void GameAdapter::BuyPackage(const std::string&, PurchaseAttempt) {
    ReportMissingOverride("BuyPackage");
}

void GameAdapter::BuyPackage(std::shared_ptr<IMSInteractionZone>, int32_t, PurchaseAttempt) {
    ReportMissingOverride("BuyPackage");
}

void GameAdapter::ClaimBonus(std::shared_ptr<IMSInteractionZone>, int32_t, ClaimAttempt) {
    ReportMissingOverride("ClaimBonus");
}

void GameAdapter::TriggerIMSEvent(const std::string&, bool) {
    ReportMissingOverride("TriggerIMSEvent");
}

void GameAdapter::ExecuteActionByLocation(const std::string&, std::optional<QuarloPopupAddMode>) {
    ReportMissingOverride("ExecuteActionByLocation");
}

void GameAdapter::ExecuteActionByZone(const std::string&, int32_t,
                                      std::optional<QuarloPopupAddMode>) {
    ReportMissingOverride("ExecuteActionByZone");
}

void GameAdapter::AddIMSEvent(const engine::Json&) {
    ReportMissingOverride("AddIMSEvent");
}

bool GameAdapter::HasEvent(const std::string&) {
    ReportMissingOverride("HasEvent");
    return false;
}

// Hands the default price back unchanged, so "4.99" stays "4.99" and the caller still has a text
// to show.
std::string GameAdapter::GetLocalizedPrice(const std::string& defaultPriceInDollars,
                                           const std::string&) {
    ReportMissingOverride("GetLocalizedPrice");
    return defaultPriceInDollars;
}

// False agrees with PlayRewardedVideoAd below, which reports a failure for every request.
bool GameAdapter::IsRewardedVideoAdAvailable(const std::string&) {
    ReportMissingOverride("IsRewardedVideoAdAvailable");
    return false;
}

// Calls the failure callback before returning and never the other one, so a waiting caller is
// released without a video counting as watched.
void GameAdapter::PlayRewardedVideoAd(const std::string&, std::function<void()>,
                                      std::function<void()> onWatchFailure) {
    ReportMissingOverride("PlayRewardedVideoAd");
    if (onWatchFailure)
        onWatchFailure();
}
