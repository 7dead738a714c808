/*
 * Serves the game's adapter interfaces (popups, comms errors, content containers, sounds, haptics,
 * messaging, goods, ads) from one world-scoped object that forwards to the controllers, models and
 * managers behind QO and the popups manager. The first Instance() call creates it, registers it as
 * popup and messaging host, and fills the goods exchange hooks. Methods that take a callback
 * mostly start a coroutine through engine::Forget and report through that callback. Overlays are
 * built from the shared content container, so FetchSharedContentContainer has to finish before an
 * overlay can be shown. Loaded containers and the goods list view prototype stay in members and
 * are reused by later calls.
 */
#include "platform/adapter/QuarloAdapter.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/WorldScoped.h"
#include "engine/data/Clone.h"
#include "engine/tasks/Forget.h"
#include "goods/kinds/GoodCraftingToken.h"
#include "goods/kinds/GoodEnergy.h"
#include "goods/kinds/GoodGem.h"
#include "goods/views/DefaultGoodsViewContentFetcher.h"
#include "goods/views/QuarloGoodsListView.h"
#include "goods/views/QuarloGoodsViewManager.h"
#include "lobby/QuarloFlatAvatarModel.h"
#include "lobby/model/QuarloBonusController.h"
#include "lobby/views/FlatAvatarView.h"
#include "lobby/views/QuarloBonusHost.h"
#include "messaging/IMSAction.h"
#include "messaging/IMSActionValue.h"
#include "messaging/IMSInteractionZone.h"
#include "messaging/QuarloIMSModel.h"
#include "messaging/platform/QuarloPlatformIMSController.h"
#include "platform/adapter/QuarloPlatformPurchasingController.h"
#include "platform/analytics/AnalyticsEvent.h"
#include "platform/analytics/QuarloAdManager.h"
#include "platform/analytics/QuarloPlatformAnalytics.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/audio/QuarloHapticPattern.h"
#include "platform/audio/QuarloHapticsController.h"
#include "platform/common/ActionUtilities.h"
#include "platform/common/QuarloKeyedAssets.h"
#include "platform/config/QuarloConfig.h"
#include "platform/config/QuarloEnvController.h"
#include "platform/goods/QuarloGoodsController.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/popups/QuarloPurchaseFailedPopupView.h"
#include "platform/rest/QuarloBugReportController.h"
#include "platform/rest/QuarloRestClient.h"
#include "platform/rest/ResponseStatusExtensions.h"
#include "platform/user/AccountStatus.h"
#include "platform/user/QuarloPlatformUserModel.h"
#include "platform/user/UserType.h"
#include "purchasing/PurchaseTrackingData.h"
#include "ui/GlobalUIView.h"
#include "ui/PopupView.h"
#include "ui/QuarloPopupsManager.h"

namespace {

// Ordinal, case ignored.
bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    // std::tolower is undefined for negative values other than EOF, and a plain char may be
    // negative, so each character goes through unsigned char first.
    const auto lower = [](char c) {
        return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    };
    // std::search returns the end of the text when nothing matches. The part may sit anywhere:
    // "Shop_PURCHASE_done" contains "Purchase".
    return std::search(text.begin(), text.end(), part.begin(), part.end(),
                       [&](char a, char b) { return lower(a) == lower(b); }) != text.end();
}

// Looks the manager up at the moment of the call, so button handlers can hold this function
// without keeping a popups manager pointer that may be gone by the time of the press.
void CloseTopPopup() {
    if (QuarloPopupsManager* popups = QuarloPopupsManager::Instance())
        popups->ClosePopup(nullptr);
}

// A JSON value as a parameter text: a text unquoted, null as empty, any
// other value in its JSON form.
std::string ParameterText(const engine::Json& value) {
    // dump() would keep the JSON quotes around a text, so strings are taken out directly.
    if (value.is_string())
        return value.get<std::string>();
    // dump() would give the four letters null here, which a reader of the parameter could not tell
    // from a real text.
    if (value.is_null())
        return "";
    // Numbers and booleans come out bare, such as 5 or true, while arrays and objects become one
    // JSON text.
    return value.dump();
}

}  // namespace

// Creates the messaging controller on first use and returns the held one afterwards. Asking for
// the adapter may create it too, but the goods exchange hooks set at that moment look up
// QO::C().IMS() when they run, not when they are set, so setting them does not lead back here.
QuarloPlatformIMSController& QuarloControllers::IMS() {
    if (QuarloPlatformIMSController* held = Held<QuarloPlatformIMSController>())
        return *held;
    // The adapter is all five adapters; the host is the environment's now,
    // and the controller keeps it.
    QuarloAdapter& adapter = QuarloAdapter::Instance();
    // The server host is looked up once, here. A later change of environment does not reach a
    // controller that is already held.
    Hold(std::make_shared<QuarloPlatformIMSController>(&adapter, &adapter, &adapter, &adapter,
                                                       &adapter, Env().GetServerHost("IMS")));
    return *Held<QuarloPlatformIMSController>();
}

// The model belongs to the controller, so asking for it creates the controller when there is none
// yet.
QuarloIMSModel& QuarloModels::IMS() {
    return QO::C().IMS().Model();
}

namespace {

// What the goods exchange shows and tells in-app messaging: this room has the
// views and the in-app-message controller that the goods room may not link.
void SetGoodsExchangeHooks() {
    // Hooks() gives a reference, so these assignments change the controller's own set and replace
    // whatever was there. None of the lambdas captures anything: each finds its manager or
    // controller when it is called, which lets them outlast the adapter that set them and be set
    // again for the next one.
    QuarloGoodsController::ViewHooks& hooks = QuarloGoodsController::Hooks();
    hooks.HideLoadingOverlay = [] { GlobalUIView::HideLoadingOverlay(); };
    // The argument marks the error as a network error, the same flag that ShowErrorPopup passes on
    // as isNetworkError.
    hooks.ShowNetworkError = [] {
        if (QuarloPopupsManager* popups = QuarloPopupsManager::Instance())
            engine::Forget(popups->ShowError(true), "ShowError");
    };
    hooks.CloseTopPopup = [] {
        if (QuarloPopupsManager* popups = QuarloPopupsManager::Instance())
            popups->ClosePopup(nullptr);
    };
    // A coroutine lambda. Its callbacks are taken by value, so they live in the coroutine frame
    // while the popup is being created and can still be moved into the view afterwards.
    hooks.ShowPurchaseFailedPopup = [](QuarloGoodsController::CompletionCallback onClose,
                                       std::function<void()> onRetry) -> engine::Task<void> {
        QuarloPopupsManager* popups = QuarloPopupsManager::Instance();
        engine::GameObject* popup = nullptr;
        if (popups != nullptr) {
            popup = co_await popups->CreatePopup(QuarloGoodsController::PURCHASE_FAILED_POPUP,
                                                 QuarloPopupAddMode::ShowImmediatelyAndKeepOther,
                                                 true, true, false, false, true);
        }
        // The view is searched for below the popup's root as well, and both callbacks are handed
        // over in one call, when the popup exists and has such a view.
        if (auto* view =
                popup ? popup->GetComponentInChildren<QuarloPurchaseFailedPopupView>() : nullptr)
            view->UpdateViewGoodsExchange(std::move(onClose), std::move(onRetry));
    };
    hooks.UpdateImsModel = [](const engine::Json& ims) { QO::C().IMS().UpdateModel(ims, false); };
    hooks.TriggerImsEvent = [](const std::string& eventId) {
        engine::Forget(QO::C().IMS().TriggerEvent(eventId, false),
                       "QuarloGoodsController.InsufficientGoods");
    };
    // Chooses which kind of good is fetched from the type code of the good that was charged: E and
    // G ask for gems, EG asks for energy, and any other code is passed on as text. Unlike
    // InsufficientGoods, this passes the ID of the charged good and the caller's metadata.
    hooks.FetchInsufficientFunds = [](const std::string& eventId, const QuarloGood& chargedGood,
                                      int64_t userBalance, int64_t requiredBalance,
                                      const std::string& metadata) {
        QuarloPlatformIMSController& ims = QO::C().IMS();
        const std::string typeCode(chargedGood.TypeCode());
        if (typeCode == "E" || typeCode == "G") {
            engine::Forget(
                ims.FetchInsufficientFunds<GoodGem>(eventId, userBalance, requiredBalance,
                                                    chargedGood.ID, false, metadata),
                "FetchInsufficientFunds");
        } else if (typeCode == "EG") {
            engine::Forget(
                ims.FetchInsufficientFunds<GoodEnergy>(eventId, userBalance, requiredBalance,
                                                       chargedGood.ID, false, metadata),
                "FetchInsufficientFunds");
        } else {
            engine::Forget(
                ims.FetchInsufficientFunds(eventId, typeCode, userBalance, requiredBalance,
                                           chargedGood.ID, false, metadata),
                "FetchInsufficientFunds");
        }
    };
}

}  // namespace

// Wiring belongs to creation, so an existing adapter is looked for first and returned untouched.
// Without that check each call would initialize the goods view manager and set the hosts and hooks
// again.
QuarloAdapter& QuarloAdapter::Instance() {
    auto* existing = engine::WorldScoped<QuarloAdapter>::Get();
    if (existing != nullptr)
        return *existing;
    // GetOrCreate does not tell whether it made the object, but after the check above it has to,
    // so everything below runs for a new adapter.
    QuarloAdapter& made = engine::WorldScoped<QuarloAdapter>::GetOrCreate(
        [] { return std::unique_ptr<QuarloAdapter>(new QuarloAdapter()); });
    QuarloGoodsViewManager::Initialize(&made, &made,
                                       std::make_shared<DefaultGoodsViewContentFetcher>(&made),
                                       nullptr, &made, &made);
    // The match framework shows its popups through the host's adapter.
    IPopupGameAdapter::SetHost(&made);
    // And it triggers in-app-message events through it.
    IIMSGameAdapter::SetHost(&made);
    SetGoodsExchangeHooks();
    return made;
}

QuarloAdapter::QuarloAdapter() = default;

// The hosts are plain pointers to this object and must not outlive it. Each is cleared only while
// it still points here: if a newer adapter has registered itself in the meantime, its registration
// stays.
QuarloAdapter::~QuarloAdapter() {
    if (IPopupGameAdapter::Host() == this)
        IPopupGameAdapter::SetHost(nullptr);
    if (IIMSGameAdapter::Host() == this)
        IIMSGameAdapter::SetHost(nullptr);
}

// --- IPopupGameAdapter -------------------------------------------------------

IQuarloPopupRef* QuarloAdapter::ShowOverlay(const std::string& /*titleText*/,
                                            bool /*showCloseButton*/, engine::GameObject* content,
                                            QuarloPopupAddMode addMode,
                                            std::optional<bool> darkenBackground,
                                            std::optional<bool> blockBackground) {
    // This form returns the handle at once, while the overlay is still being queued in the
    // background. The title text and the close button flag have no effect.
    IQuarloPopupRef* overlay =
        CreateAndConfigureEmptyOverlayInstance(content, darkenBackground, blockBackground);
    // Null means that the overlay could not be built, for instance because the shared content
    // container has not been fetched. Nothing is queued then.
    if (overlay == nullptr)
        return nullptr;
    engine::Forget(QueueOverlay(*overlay, addMode), "QuarloAdapter.ShowOverlay");
    return overlay;
}

// Needs a popups manager, which is used here without a check. Both callers meet this because
// CreateAndConfigureEmptyOverlayInstance returns null without one. This is a plain function
// returning the manager's task, so the overlay reference is read before it returns and is not kept
// in a coroutine frame of its own.
engine::Task<engine::GameObject*> QuarloAdapter::QueueOverlay(IQuarloPopupRef& overlay,
                                                              QuarloPopupAddMode addMode) {
    // No loading overlay, no closing on an outside press, duplicates allowed.
    return QuarloPopupsManager::Instance()->CreatePopupAndUseDarkAndBlockConfiguration(
        overlay.RootObject(), addMode, false, false, false);
}

// The awaitable form: it resumes the caller after the overlay has been queued, where the other
// overload returns before that.
engine::Task<IQuarloPopupRef*> QuarloAdapter::ShowOverlay(engine::GameObject* popupInstance,
                                                          QuarloPopupAddMode addMode,
                                                          std::optional<bool> darkenBackground,
                                                          std::optional<bool> blockBackground) {
    IQuarloPopupRef* overlay =
        CreateAndConfigureEmptyOverlayInstance(popupInstance, darkenBackground, blockBackground);
    if (overlay == nullptr)
        co_return nullptr;
    // The handle is a component of the overlay: held by reference, it reads
    // null should the overlay go while it is being queued.
    engine::Ref<PopupView> view(overlay->RootObject()->GetComponent<PopupView>());
    // The overlay pointer is raw and cannot show that its object was destroyed during this wait.
    // After it, the view reference is what tells.
    co_await QueueOverlay(*overlay, addMode);
    // Null also comes back when the overlay's root has no PopupView, since the reference was then
    // empty from the start.
    co_return view ? overlay : nullptr;
}

void QuarloAdapter::RemoveAllPopups() {
    if (QuarloPopupsManager* popups = QuarloPopupsManager::Instance())
        popups->RemoveAllPopups();
}

// The key is taken by value because the coroutine may go on after the caller's string has ended.
// Without a popups manager the result is null, the same as for a popup that could not be made.
engine::Task<engine::GameObject*> QuarloAdapter::CreatePopup(std::string key,
                                                             QuarloPopupAddMode addMode,
                                                             bool darken, bool block) {
    QuarloPopupsManager* popups = QuarloPopupsManager::Instance();
    if (popups == nullptr)
        co_return nullptr;
    co_return co_await popups->CreatePopup(std::move(key), addMode, darken, block, false, false,
                                           false);
}

// Without a global UI view the task simply completes, so a caller awaiting the transition is not
// held up.
engine::Task<void> QuarloAdapter::LoadSceneTransition(std::string key) {
    if (GlobalUIView* global = GlobalUIView::Instance())
        co_await global->LoadSceneTransitionTemplate(std::move(key));
}

// The returned function is empty, as no progress is reported. Calling an empty std::function
// throws std::bad_function_call, so a caller has to test it first.
std::function<void(float)> QuarloAdapter::ShowLoading() {
    GlobalUIView::ShowLoadingOverlay();
    return nullptr;
}

void QuarloAdapter::CloseLoading() {
    GlobalUIView::HideLoadingOverlay();
}

void QuarloAdapter::ShowErrorPopup(bool isNetworkError, const std::string& message,
                                   const std::string& header, bool hasActionButton,
                                   std::function<void()> customActionButtonLogic,
                                   std::function<void()> customCloseButtonLogic,
                                   bool closeOnAction) {
    // An action button with nothing to do and no closing would strand the
    // player, so no popup is shown at all.
    if (hasActionButton && !customActionButtonLogic && !closeOnAction)
        return;
    // Stays empty without an action button, and a customActionButtonLogic given along with
    // hasActionButton false is dropped.
    std::function<void()> onClick;
    if (hasActionButton && customActionButtonLogic) {
        // The action runs first and the popup closes after it. Both values are stored in the
        // closure, since the press comes long after this method has returned.
        onClick = [action = std::move(customActionButtonLogic), closeOnAction] {
            ActionUtilities::SafeCall(action);
            if (closeOnAction)
                CloseTopPopup();
        };
    } else if (hasActionButton) {
        // Reaching this branch means there is a button without custom logic, and the check at the
        // top has already turned away closeOnAction false, so closing is what the button does.
        onClick = [] { CloseTopPopup(); };
    }
    // An empty handler is left empty instead of being wrapped, so the popup can tell that there is
    // no custom close logic.
    std::function<void()> onClose;
    if (customCloseButtonLogic)
        onClose = [close = std::move(customCloseButtonLogic)] { ActionUtilities::SafeCall(close); };
    QuarloPopupsManager* popups = QuarloPopupsManager::Instance();
    // Neither button handler is called in this case: the popup is skipped and the log entry is the
    // only trace.
    if (popups == nullptr) {
        QuarloLogger::Error("No popups manager - cannot show the error popup.");
        return;
    }
    // An empty text stands for none: the popup's own text is shown instead.
    const auto textOrNone = [](const std::string& text) {
        return text.empty() ? std::nullopt : std::optional<std::string>(text);
    };
    engine::Forget(
        popups->ShowError(isNetworkError, textOrNone(message), textOrNone(header), std::nullopt,
                          std::move(onClick), std::move(onClose), std::nullopt, true, false),
        "QuarloAdapter.ShowErrorPopup");
}

// --- ICommsGameAdapter -------------------------------------------------------

void QuarloAdapter::OnCommsError(const std::string& command) {
    // Without a reason from the caller, Unknown is what decides whether the popup shows a network
    // error.
    OnCommsError(command, ResponseStatus::Unknown);
}

// Both handlers see every command, but the command names they react to do not overlap, so at most
// one popup is shown. A command that neither knows, is only logged.
void QuarloAdapter::OnCommsError(const std::string& command, ResponseStatus failureReason) {
    QuarloLogger::Error("Comms error on command " + command);
    HandleCraftingErrors(command, failureReason);
    HandleRaceErrors(command, failureReason);
}

// Shared by the crafting and race handlers. No message or header is passed, so the popup's own
// texts are shown, chosen by whether the reason counts as a network error.
void QuarloAdapter::ShowCommsError(ResponseStatus failureReason, bool allowClose,
                                   std::function<void()> onClickLogic) {
    QuarloPopupsManager* popups = QuarloPopupsManager::Instance();
    if (popups == nullptr) {
        QuarloLogger::Error("No popups manager - cannot show the comms error popup.");
        return;
    }
    engine::Forget(popups->ShowError(ResponseStatusExtensions::IsNetworkError(failureReason),
                                     std::nullopt, std::nullopt, std::nullopt,
                                     std::move(onClickLogic), {}, std::nullopt, allowClose),
                   "QuarloAdapter.OnCommsError");
}

// The commands differ in what the player may do with the popup. Failed builds can be closed, a
// failed collectPlanJackpot is the one case shown with allowClose false, and a failed
// collectTierJackpot gets click logic of its own.
void QuarloAdapter::HandleCraftingErrors(const std::string& command, ResponseStatus failureReason) {
    if (command == "buildObject" || command == "buildCraftingObject") {
        ShowCommsError(failureReason, true, {});
    } else if (command == "collectPlanJackpot") {
        ShowCommsError(failureReason, false, {});
    } else if (command == "collectTierJackpot") {
        ShowCommsError(failureReason, true, [] {
            CloseTopPopup();
            // The check is read when the button is pressed, not when the popup is shown, so one
            // that was set or cleared in between is respected. The popup has been closed by then
            // in either case.
            if (!craftingJackpotCheck) {
                QuarloLogger::Debug("No crafting jackpot check set - only closing the popup.");
                return;
            }
            engine::Forget(craftingJackpotCheck(true),
                           "QuarloAdapter.CheckJackpotAndTierCompleted");
        });
    }
}

void QuarloAdapter::HandleRaceErrors(const std::string& command, ResponseStatus failureReason) {
    if (command == "assignUserToRace" || command == "collectPrize")
        ShowCommsError(failureReason, true, {});
}

// --- IContentContainerGameAdapter --------------------------------------------

void QuarloAdapter::GetContentContainer(const QuarloContentContainerKind& kind,
                                        ContentContainerFetched onContentContainerFetched) {
    // The task takes the kind by value, because the caller's reference may end while the asset is
    // still loading.
    engine::Forget(GetContentContainerTask(kind, std::move(onContentContainerFetched)),
                   "QuarloAdapter.GetContentContainer");
}

// Finds a container by the kind's name, first in the cache and then by loading the asset of that
// name. A failed load is not cached, so the next request tries again. A loaded container of the
// wrong kind is cached as null, so later requests for that name get null without another load.
engine::Task<void> QuarloAdapter::GetContentContainerTask(
    QuarloContentContainerKind kind, ContentContainerFetched onContentContainerFetched) {
    const std::string name = kind.name;
    // The captures are references into the coroutine frame, which outlives this local lambda. The
    // kind is checked on each delivery because the cache is keyed by name alone, and a cached
    // entry may have been loaded for another kind. A null entry is delivered as null whatever
    // Matches answers.
    const auto deliver = [&](const std::shared_ptr<const QuarloContentContainerBase>& entry) {
        if (onContentContainerFetched)
            onContentContainerFetched(kind.Matches(entry.get()) ? entry : nullptr);
    };
    // A cached null counts as found and is delivered as such.
    if (auto cached = contentContainerCache.find(name); cached != contentContainerCache.end()) {
        deliver(cached->second);
        co_return;
    }
    auto handle = co_await QuarloKeyedAssets::TryLoadAsset<engine::DataAsset>(name);
    std::shared_ptr<const QuarloContentContainerBase> container;
    if (handle && handle->Status() == engine::AssetStatus::Succeeded && handle->Result())
        container = QuarloContentContainerBase::FromDataAsset(*handle->Result());
    // Covers a missing handle, a failed load and an asset that does not yield a container. A
    // handle that did come back has to be released here, since it is not stored anywhere.
    if (!container) {
        if (handle)
            QuarloKeyedAssets::Release(*handle);
        deliver(nullptr);
        co_return;
    }
    // A container of another kind under this name is kept as none.
    contentContainerCache[name] = kind.Matches(container.get()) ? container : nullptr;
    // The handle is moved into a member, not released, so the asset stays loaded for as long as
    // the cache entry may be used.
    containerAssets.push_back(std::move(*handle));
    deliver(contentContainerCache[name]);
}

engine::Task<void> QuarloAdapter::FetchSharedContentContainer() {
    co_await ValidateSharedContentContainer();
}

// Does nothing once the container is there. After a fetch that delivered null the member is still
// empty, so a later call asks again.
engine::Task<void> QuarloAdapter::ValidateSharedContentContainer() {
    if (sharedContentContainer)
        co_return;
    // Turns the callback of GetContentContainer into something that can be awaited. The lambda
    // holds a copy of the source, and copies share one state, so completing the copy completes the
    // task awaited below.
    engine::TaskCompletionSource<void> fetched;
    GetContentContainer<SharedContentContainer>(
        [this, fetched](std::shared_ptr<const SharedContentContainer> container) {
            // Stored before the task is completed, so whoever resumes from the wait already finds
            // the container in place. The task also completes on null, otherwise the caller would
            // wait forever after a failed load.
            sharedContentContainer = std::move(container);
            fetched.TrySetResult();
        });
    co_await fetched.Task();
}

// --- ISoundsGameAdapter ------------------------------------------------------

void QuarloAdapter::PlayAudioClip(std::shared_ptr<engine::AudioClip> audioClip, bool loop) {
    // The audio controller may be absent, and then playing and stopping do nothing. The clip and
    // name forms differ only in how the sound is identified.
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->PlaySound(QuarloAudioController::Clip(std::move(audioClip)), loop);
}

void QuarloAdapter::PlayAudioClip(const std::string& soundName, bool loop) {
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->PlaySound(soundName, loop);
}

void QuarloAdapter::StopAudioClip(std::shared_ptr<engine::AudioClip> audioClip) {
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->StopSoundClip(QuarloAudioController::Clip(std::move(audioClip)));
}

void QuarloAdapter::StopAudioClip(const std::string& soundName) {
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->StopSoundClip(soundName);
}

// --- IHapticsGameAdapter -----------------------------------------------------

void QuarloAdapter::PlayLight() {
    QO::C().Haptics().PlayPreset(HapticPresetKind::LightImpact);
}

void QuarloAdapter::PlayMedium() {
    QO::C().Haptics().PlayPreset(HapticPresetKind::MediumImpact);
}

void QuarloAdapter::PlayHeavy() {
    QO::C().Haptics().PlayPreset(HapticPresetKind::HeavyImpact);
}

// Joins parallel arrays into one list of presets, as long as the shortest array given. With 4
// amplitudes, 3 times and no frequencies, 3 presets are played at frequency 0 and a warning is
// logged.
void QuarloAdapter::PlayHapticPattern(const std::vector<float>& amplitude,
                                      const std::vector<float>& time,
                                      const std::vector<float>& frequency) {
    // Amplitudes and times are required. Past this check at least one preset is played, because an
    // empty frequency list does not shorten the count.
    if (amplitude.empty() || time.empty())
        return;
    // Only positions that every given array has are read; a missing
    // frequency list means zeros.
    size_t count = std::min(amplitude.size(), time.size());
    if (!frequency.empty())
        count = std::min(count, frequency.size());
    // Only dropped amplitudes are reported. With 2 amplitudes and 5 times the count is 2, and the
    // 3 spare times are ignored without a warning.
    if (count < amplitude.size())
        QuarloLogger::WarnFormat(
            "Haptic pattern of {0} amplitudes has only {1} times or frequencies; playing {1}.",
            amplitude.size(), count);
    std::vector<QuarloHapticPreset> presets;
    presets.reserve(count);
    // The preset takes amplitude, frequency, time, which is not the order of this method's
    // parameters. All are floats, so a swap would still compile.
    for (size_t i = 0; i < count; ++i)
        presets.emplace_back(amplitude[i], frequency.empty() ? 0.0f : frequency[i], time[i]);
    QO::C().Haptics().PlayPattern(QuarloHapticPattern(std::move(presets)));
}

// --- IGeneralGameAdapter -----------------------------------------------------

std::optional<std::string> QuarloAdapter::GetLoginToken() {
    return QuarloRestClient::LoginToken();
}

std::optional<std::string> QuarloAdapter::GetCdnBasePath() {
    return QO::C().Env().GetServerHost("CDN");
}

void QuarloAdapter::InitializePlayerAvatar(engine::GameObject* playerAvatarObject) {
    InitializeAvatar(playerAvatarObject, QO::M().FlatAvatar().AvatarData());
}

void QuarloAdapter::InitializeAvatar(engine::GameObject* avatarObject,
                                     const std::string& avatarData) {
    // Without an avatar controller or a target object there is nothing to draw, and the call
    // returns without logging.
    if (QO::C().FlatAvatar() == nullptr || avatarObject == nullptr)
        return;
    if (auto* view = avatarObject->GetComponentInChildren<FlatAvatarView>())
        view->UpdateView(avatarData);
}

// Gathers a snapshot of the user. It does not follow later changes, so a caller that needs the
// current level or balance has to ask again.
QuarloFeatureUserData QuarloAdapter::GetUserData() {
    QuarloFeatureUserData data;
    const QuarloPlatformUserModel* user = QO::M().User();
    // Before there is a user, the caller gets the structure's default values.
    if (user == nullptr)
        return data;
    data.ID = user->GetID();
    data.Level = user->GetLevel();
    data.Nickname = user->Nickname().value_or("");
    // Purchases are blocked by exactly these two account states. Any other state, including one
    // added later, counts as allowed.
    data.AllowedToPurchase = user->AccountStatus() != AccountStatus::BanFromPurchase &&
                             user->AccountStatus() != AccountStatus::BanFromVideoAndPurchase;
    data.CoinsBalance = user->GetCoins();
    data.DaysSinceReg = user->DaysSinceRegistration();
    data.IsPaying = user->UserType() == UserType::Paying;
    return data;
}

void QuarloAdapter::ReportEvent(const std::string& eventName, const engine::Json& eventData,
                                std::optional<int32_t> /*eventId*/) {
    // Every event goes to the Development channel, and Marketing is added for names containing
    // "IMS" or "Purchase" in any case. So "level_up" goes to one channel and "shop_purchase_done"
    // to both.
    std::vector<std::string> channels{"Development"};
    if (ContainsIgnoringCase(eventName, "IMS") || ContainsIgnoringCase(eventName, "Purchase"))
        channels.emplace_back("Marketing");
    AnalyticsEvent::ParameterMap parameters;
    // Parameters need names, so event data that is not a JSON object, such as an array or null, is
    // left out and the event is sent without parameters.
    if (eventData.is_object()) {
        for (const auto& [key, value] : eventData.items())
            parameters[key] = ParameterText(value);
    }
    QO::C().Analytics().SendEvent(
        AnalyticsEvent(eventName, std::move(channels), std::move(parameters)), false);
}

void QuarloAdapter::TryReportIssue(const std::string& title, const std::string& message,
                                   const std::string& description) {
    QuarloBugReportController::Instance().TryReportIssue(title, message, description);
}

// Reacts to a shortage by type code, compared exactly. Coins trigger a plain event that carries no
// quantities, while gems, energy and crafting tokens pass the current and required amounts along.
// The good's ID is not used: 0 is passed in its place.
void QuarloAdapter::InsufficientGoods(int64_t currentQuantity, int64_t requiredQuantity,
                                      const std::string& goodTypeCode, int32_t /*goodId*/) {
    QuarloPlatformIMSController& ims = QO::C().IMS();
    if (goodTypeCode == "C") {
        engine::Forget(ims.TriggerEvent(QuarloGoodsController::INSUFFICIENT_COINS_EVENT, false),
                       "QuarloAdapter.InsufficientGoods");
    } else if (goodTypeCode == "G" || goodTypeCode == "E") {
        engine::Forget(
            ims.FetchInsufficientFunds<GoodGem>(QuarloGoodsController::INSUFFICIENT_FUNDS_EVENT,
                                                currentQuantity, requiredQuantity, 0, false, ""),
            "QuarloAdapter.InsufficientGoods");
    } else if (goodTypeCode == "CK") {
        engine::Forget(ims.FetchInsufficientFunds<GoodCraftingToken>(
                           QuarloGoodsController::INSUFFICIENT_FUNDS_EVENT, currentQuantity,
                           requiredQuantity, 0, false, ""),
                       "QuarloAdapter.InsufficientGoods");
    } else {
        // Unsupported codes start no messaging request, so the player sees nothing and the log
        // names the code.
        QuarloLogger::Error("QuarloAdapter does not support insufficient goods for type '" +
                            goodTypeCode + "'");
    }
}

// --- IIMSGameAdapter ---------------------------------------------------------

std::shared_ptr<IMSInteractionZone> QuarloAdapter::GetIZone(const std::string& iZoneKey) {
    return QO::M().IMS().GetInteractionZone(iZoneKey);
}

std::vector<std::shared_ptr<IMSInteractionZone>> QuarloAdapter::GetBannersByLocation(
    const std::string& location) {
    return QO::M().IMS().GetBannersByLocation(location);
}

std::shared_ptr<IMSInteractionZone> QuarloAdapter::GetBannerByLocationAndIndex(
    const std::string& location, int32_t index) {
    // Returned by value, so the list checked below is the same one that is indexed, whatever
    // happens to the model.
    const auto banners = GetBannersByLocation(location);
    // With 3 banners the valid indexes are 0 to 2, and index 3 gives null. The sign is tested
    // before the cast, because a negative value would turn into a huge unsigned one.
    if (index < 0 || static_cast<size_t>(index) >= banners.size())
        return nullptr;
    return banners[static_cast<size_t>(index)];
}

void QuarloAdapter::BuyPackage(const std::string& packageId, PurchaseAttempt onPurchaseAttempt) {
    engine::Forget(BuyPackageTask(packageId, std::move(onPurchaseAttempt)),
                   "QuarloAdapter.BuyPackage");
}

// Finds the package ID in the zone: the index picks an action and the first value of that action
// is the ID. The purchase itself then takes the same path as the overload with an ID.
void QuarloAdapter::BuyPackage(std::shared_ptr<IMSInteractionZone> iZone, int32_t actionParamIndex,
                               PurchaseAttempt onPurchaseAttempt) {
    // A missing zone becomes an empty list, so it falls under the bounds check below and needs no
    // branch of its own.
    const auto actions =
        iZone ? iZone->ActionsInOrder() : std::vector<std::shared_ptr<IMSAction>>{};
    // The callback is told of the failure before this method returns, unlike a purchase, whose
    // outcome comes from the task.
    if (actionParamIndex < 0 || static_cast<size_t>(actionParamIndex) >= actions.size()) {
        QuarloLogger::Error("Can't buy package from iZone - Action index out of bounds");
        if (onPurchaseAttempt)
            onPurchaseAttempt(false);
        return;
    }
    const auto& action = actions[static_cast<size_t>(actionParamIndex)];
    // Stays empty when the action, its first value or the text in it is missing. BuyPackageTask
    // treats an empty ID as a failed purchase, so the caller still gets an answer.
    std::string packageId;
    if (action && !action->Values().empty() && action->Values().front())
        packageId = action->Values().front()->Value().value_or("");
    BuyPackage(packageId, std::move(onPurchaseAttempt));
}

// Reports one outcome on each path, through the callback if there is one. The parameters are
// values because the purchase may last far longer than the caller's own copies.
engine::Task<void> QuarloAdapter::BuyPackageTask(std::string packageId,
                                                 PurchaseAttempt onPurchaseAttempt) {
    if (packageId.empty()) {
        QuarloLogger::Error("No Package ID, please provide one to purchase a package");
        // The caller waits for an outcome: a purchase that cannot start failed.
        if (onPurchaseAttempt)
            onPurchaseAttempt(false);
        co_return;
    }
    const auto [goods, error] =
        co_await QO::C().Purchasing().BuyPackage(std::move(packageId), PurchaseTrackingData(),
                                                 QuarloPopupAddMode::ShowImmediatelyAndRemoveOther);
    // Goods alone are not enough: a result that carries an error counts as failed even when goods
    // came with it.
    const bool success = goods.has_value() && !error.has_value();
    if (!success)
        QuarloLogger::Error("Failed to buy a package,make sure your package ID is valid");
    if (onPurchaseAttempt)
        onPurchaseAttempt(success);
}

void QuarloAdapter::AddPackageIdToPurchaser(const std::string& packageId,
                                            const std::string& externalPackageId) {
    QO::C().Purchasing().AddPackageToPurchaser(packageId, externalPackageId);
}

void QuarloAdapter::ClaimBonus(std::shared_ptr<IMSInteractionZone> iZone, int32_t actionParamIndex,
                               ClaimAttempt onClaimAttempt) {
    engine::Forget(ClaimBonusTask(std::move(iZone), actionParamIndex, std::move(onClaimAttempt)),
                   "QuarloAdapter.ClaimBonus");
}

engine::Task<void> QuarloAdapter::ClaimBonusTask(std::shared_ptr<IMSInteractionZone> iZone,
                                                 int32_t actionParamIndex,
                                                 ClaimAttempt onClaimAttempt) {
    // Goes through BonusController() instead of QO::C().Bonus(), so the controller has its
    // adapters and host before the claim starts.
    const BonusResponse response = co_await BonusController().ClaimDynamicBonus(
        std::move(iZone), actionParamIndex, true, nullptr, false);
    if (onClaimAttempt) {
        const auto& awards = response.BonusAwards();
        // The goods pointer leads into the response held by this coroutine and is valid only
        // during the callback. A receiver that needs the list later has to copy it. It is null
        // when the response has no awards.
        onClaimAttempt(response.Success(), awards ? &awards->goodsList : nullptr);
    }
}

// Sets the adapters and the host on every access, so the order in which the controller, this
// adapter and the host came into being does not matter to a claim.
QuarloBonusController& QuarloAdapter::BonusController() {
    QuarloBonusController& bonus = QO::C().Bonus();
    bonus.SetGameAdapters(this, this);
    bonus.SetHost(&QuarloBonusHost::Instance());
    return bonus;
}

void QuarloAdapter::TriggerIMSEvent(const std::string& eventID, bool deleteAfterTriggering) {
    engine::Forget(QO::C().IMS().TriggerEvent(eventID, deleteAfterTriggering),
                   "QuarloAdapter.TriggerIMSEvent");
}

// Runs the first action of the first banner at the location. A location without banners is passed
// over without a log entry, whereas ExecuteActionByZone logs an unknown zone.
void QuarloAdapter::ExecuteActionByLocation(const std::string& iZoneLocation,
                                            std::optional<QuarloPopupAddMode> popupAddMode) {
    const auto banners = GetBannersByLocation(iZoneLocation);
    if (banners.empty())
        return;
    QO::C().IMS().ExecuteAction(banners.front(), 0, popupAddMode, nullptr);
}

void QuarloAdapter::ExecuteActionByZone(const std::string& iZoneID, int32_t actionIndex,
                                        std::optional<QuarloPopupAddMode> popupAddMode) {
    // Null zones are skipped, and the first zone with the ID wins, so a repeated ID does not run
    // its action twice. The action index is passed on unchecked by this method.
    for (const auto& zone : QO::M().IMS().GetIzonesInOrder()) {
        if (zone && zone->Id() == iZoneID) {
            QO::C().IMS().ExecuteAction(zone, actionIndex, popupAddMode, nullptr);
            return;
        }
    }
    QuarloLogger::Error("Cannot execute IMS action, no iZone with id " + iZoneID + " was found.");
}

void QuarloAdapter::AddIMSEvent(const engine::Json& imsJsonObject) {
    QO::C().IMS().UpdateModel(imsJsonObject, false);
}

// --- IGoodsGameAdapter -------------------------------------------------------

void QuarloAdapter::PopulateGoods(const QuarloGoodsList& goods, engine::Transform* container,
                                  GoodsPopulated callback, std::optional<std::string> location) {
    // The goods are copied into the task and the container is held by engine::Ref, since the
    // container may be destroyed while the view's template is loading.
    engine::Forget(PopulateGoodsTask(goods, std::move(location), std::move(callback),
                                     engine::Ref<engine::Transform>(container)),
                   "QuarloAdapter.PopulateGoods");
}

void QuarloAdapter::OnGoodsClaimed(const QuarloGoodsList& goods, engine::Transform* /*parent*/,
                                   std::function<void()> callback, bool /*playAnimation*/) {
    // The goods are credited before the callback runs, so the callback can already read the new
    // balances. Neither the parent nor the animation flag delays it.
    QO::C().Goods().AddGoods(&goods);
    if (callback)
        callback();
}

std::optional<int32_t> QuarloAdapter::GetGoodTextSpriteIndex(const std::string& goodTypeCode) {
    const QuarloConfig* config = QO::Config();
    // Without a configuration there is no sprite table, and the caller has to manage without an
    // index.
    if (config == nullptr)
        return std::nullopt;
    return config->Game().GetTextSpriteIndex(goodTypeCode);
}

void QuarloAdapter::ExchangeGoods(std::shared_ptr<IMSInteractionZone> iZone,
                                  int32_t actionParamIndex, int32_t eventId,
                                  GoodsClaimAttempt onClaimAttempt) {
    engine::Forget(QO::C().Goods().ExchangeGoods(std::move(iZone), actionParamIndex, eventId,
                                                 std::move(onClaimAttempt), nullptr),
                   "QuarloAdapter.ExchangeGoods");
}

// Makes a new list view by copying the shared prototype, below the container if one was given. The
// result is an empty reference on any failure.
engine::Task<engine::Ref<QuarloGoodsListView>> QuarloAdapter::InstantiateGoodsListView(
    engine::Ref<engine::Transform> container) {
    // Remembered before the load, because afterwards an empty reference could mean either that no
    // container was given or that it was destroyed. The first case still gets a view, without a
    // parent, and the second gets none.
    const bool hasContainer = static_cast<bool>(container);
    const QuarloConfig* config = QO::Config();
    if (config == nullptr || config->Game().KeyedAssets().GoodsListView().empty()) {
        QuarloLogger::Error("The goods list view template is not set in the game configuration.");
        co_return nullptr;
    }
    // The first request loads the template, and later ones get the same prototype back without
    // loading.
    QuarloGoodsListView* prototype = co_await GetGoodsListView();
    if (prototype == nullptr) {
        QuarloLogger::Error(
            "The goods list view template is missing or has no QuarloGoodsListView component.");
        co_return nullptr;
    }
    // The container may have gone while the template loaded.
    if (hasContainer && !container)
        co_return nullptr;
    // The prototype itself is not handed out, so filling one view with goods leaves the next copy
    // unaffected.
    engine::GameObject* copy = engine::Instantiate(&prototype->GameObject(), container.Get());
    co_return engine::Ref<QuarloGoodsListView>(
        copy != nullptr ? copy->GetComponent<QuarloGoodsListView>() : nullptr);
}

// Fills the list view that the container already has, or makes one below it. The callback runs
// once in either outcome and gets no value in both, so it signals that the work has ended and not
// that it succeeded.
engine::Task<void> QuarloAdapter::PopulateGoodsTask(QuarloGoodsList goods,
                                                    std::optional<std::string> location,
                                                    GoodsPopulated callback,
                                                    engine::Ref<engine::Transform> container) {
    const bool hasContainer = static_cast<bool>(container);
    // Reusing the container's own view keeps repeated calls from stacking new views in it. A view
    // made by InstantiateGoodsListView sits below the container, not on it, so this lookup on the
    // container's object does not return that one.
    engine::Ref<QuarloGoodsListView> view(
        hasContainer ? container->GameObject().GetComponent<QuarloGoodsListView>() : nullptr);
    if (!view) {
        view = co_await InstantiateGoodsListView(container);
        if (!view) {
            if (callback)
                callback(std::nullopt);
            co_return;
        }
    }
    // Decided by the location text, ignoring case: "ims_banner" and "MainBuyPage" take the legacy
    // layout, while "lobby" or no location takes the normal one.
    const bool legacy = location.has_value() && (ContainsIgnoringCase(*location, "IMS") ||
                                                 ContainsIgnoringCase(*location, "BuyPage"));
    // The container is tested again since it may have gone during the waits above, and the legacy
    // setup needs its object. The goods pointer stays valid across the wait because the list is
    // this coroutine's own parameter.
    if (legacy && container)
        co_await view->InitializeForLegacyIms(&goods, container->GameObject());
    else
        co_await view->Initialize(&goods, nullptr);
    if (callback)
        callback(std::nullopt);
}

// Lets requests made at the same time share one load. The first one loads and the others wait on
// its completion source, so the template is not instantiated several times.
engine::Task<QuarloGoodsListView*> QuarloAdapter::GetGoodsListView() {
    if (goodsViewCompletionSource) {
        QuarloLogger::Debug("Returning existing task for goods list view");
        // The member is reset before the waiters are resumed, so the task is held in a local that
        // does not depend on it.
        const engine::Task<QuarloGoodsListView*> pending = goodsViewCompletionSource->Task();
        co_return co_await pending;
    }
    // The reference reads empty if the prototype has been destroyed, and the template is then
    // loaded again.
    if (goodsListViewPrototype)
        co_return goodsListViewPrototype.Get();
    // Kept as a local as well as in the member. The copies share one state, so the waiters can
    // still be completed through the local after the member has been reset.
    const engine::TaskCompletionSource<QuarloGoodsListView*> source;
    goodsViewCompletionSource = source;
    QuarloGoodsListView* result = co_await LoadGoodsListView();
    // Cleared before the result is set: a waiter that resumes and asks again then finds the
    // prototype, or starts a new load after a failure, instead of joining a load that has ended. A
    // null result reaches all waiters but is not remembered.
    goodsViewCompletionSource.reset();
    source.TrySetResult(result);
    co_return result;
}

// Loads the template and keeps one instance of it as the prototype. The members for both are set
// at the very end, so a failure leaves no half-made prototype behind.
engine::Task<QuarloGoodsListView*> QuarloAdapter::LoadGoodsListView() {
    const QuarloConfig* config = QO::Config();
    const std::string key = config != nullptr ? config->Game().KeyedAssets().GoodsListView() : "";
    if (key.empty()) {
        QuarloLogger::Error("The goods list view template is not set in the game configuration.");
        co_return nullptr;
    }
    auto handle = co_await QuarloKeyedAssets::TryLoadAsset<engine::Template>(key);
    // A handle can come back even though its load failed, and it still has to be released.
    if (!handle || handle->Status() != engine::AssetStatus::Succeeded || !handle->Result()) {
        QuarloLogger::Error("The goods list view template '" + key + "' failed to load.");
        if (handle)
            QuarloKeyedAssets::Release(*handle);
        co_return nullptr;
    }
    // Copies are made from one instance of the template, kept inactive for
    // the world (across scene loads) with the template loaded.
    if (!goodsListViewHolder) {
        // The holder is made once and reused by a later load. It is switched off before anything
        // is placed in it, so the prototype does not appear on screen.
        engine::GameObject* holder = engine::GameObject::Create("GoodsListViewTemplate");
        holder->SetActive(false);
        engine::SceneManager::DontDestroyOnLoad(holder);
        goodsListViewHolder = engine::Ref<engine::Transform>(&holder->Transform());
    }
    // Inactive through its parent alone: the instance's own active state is not changed here, so a
    // copy placed under an active container is not switched off by this step.
    engine::GameObject* instance = handle->Result()->Instantiate(goodsListViewHolder.Get());
    auto* view = instance != nullptr ? instance->GetComponent<QuarloGoodsListView>() : nullptr;
    if (view == nullptr) {
        QuarloLogger::Error("The goods list view template '" + key +
                            "' has no QuarloGoodsListView component.");
        // The instance is destroyed before its template is released, as it was made from that
        // template.
        if (instance != nullptr)
            engine::Destroy(instance);
        QuarloKeyedAssets::Release(*handle);
        co_return nullptr;
    }
    // Keeping the handle keeps the template loaded for as long as copies are made from the
    // prototype.
    goodsListViewTemplate = std::move(*handle);
    goodsListViewPrototype = engine::Ref<QuarloGoodsListView>(view);
    co_return view;
}

// --- IAdsGameAdapter ---------------------------------------------------------

void QuarloAdapter::PlayRewardedVideoAd(const std::string& bannerLocation,
                                        std::function<void()> onWatchSuccess,
                                        std::function<void()> onWatchFailure) {
    engine::Forget(PlayRewardedVideoAdTask(bannerLocation, std::move(onWatchSuccess),
                                           std::move(onWatchFailure)),
                   "QuarloAdapter.PlayRewardedVideoAd");
}

engine::Task<void> QuarloAdapter::PlayRewardedVideoAdTask(std::string bannerLocation,
                                                          std::function<void()> onWatchSuccess,
                                                          std::function<void()> onWatchFailure) {
    // A missing ad manager and a manager without a video ready are treated alike.
    QuarloAdManager* ads = QO::C().Ads();
    if (ads == nullptr || !ads->RewardedVideosAvailable()) {
        QuarloLogger::Debug("Requested to play a rewarded video ad, but none is available.");
        // The caller waits for one of the two: no video is a video not watched.
        if (onWatchFailure)
            onWatchFailure();
        co_return;
    }
    const bool watched = co_await ads->ShowRewardedVideoAd(std::move(bannerLocation));
    // Exactly one of the two outcomes is reported, and a missing callback for it is skipped. A
    // video that was shown but not watched counts as a failure.
    if (watched) {
        if (onWatchSuccess)
            onWatchSuccess();
    } else if (onWatchFailure) {
        onWatchFailure();
    }
}

// --- IGoodsViewGameAdapter ---------------------------------------------------

void QuarloAdapter::GetAvatarItemSprite(int32_t /*itemID*/, SpriteCallback /*callback*/) {}

void QuarloAdapter::GetCardDeckSkinSprite(const std::string& /*cardDeckSkinPath*/,
                                          SpriteCallback /*callback*/) {}

// --- overlays ----------------------------------------------------------------

IQuarloPopupRef* QuarloAdapter::CreateAndConfigureEmptyOverlayInstance(
    engine::GameObject* content, std::optional<bool> darkenBackground,
    std::optional<bool> blockBackground) {
    // Builds and configures an overlay but does not queue it, which is left to QueueOverlay. The
    // container is the source of the overlay wrapper, so this fails until
    // FetchSharedContentContainer has completed with one.
    if (!sharedContentContainer) {
        QuarloLogger::Error("Shared content container not yet fetched - cannot show popups.");
        return nullptr;
    }
    QuarloPopupsManager* popups = QuarloPopupsManager::Instance();
    if (popups == nullptr) {
        QuarloLogger::Error("No popups manager - cannot show popups.");
        return nullptr;
    }
    // The wrapper is created under the popups manager's transform, which is why the manager has to
    // exist before this point.
    IQuarloPopupRef* overlay = sharedContentContainer->OverlayWrapper(&popups->Transform());
    if (overlay == nullptr)
        return nullptr;
    engine::GameObject* root = overlay->RootObject();
    if (content != nullptr) {
        // The overlay receives a copy, and the caller's object stays where it was. With no
        // content, or a copy that fails, the overlay is still returned, just empty.
        if (engine::GameObject* copy = engine::Instantiate(content, &root->Transform()))
            overlay->AddContent(copy);
    }
    // An option without a value leaves the overlay's own setting alone. For example,
    // darkenBackground false with no blockBackground turns darkening off and does not touch
    // blocking.
    if (auto* view = root->GetComponent<PopupView>()) {
        if (darkenBackground.has_value())
            view->SetDarken(*darkenBackground);
        if (blockBackground.has_value())
            view->SetBlock(*blockBackground);
    }
    return overlay;
}
