/*
 * Keeps a queue of popups whose front entry is the one on screen, and keeps the darkening panel,
 * the active states and the sibling order in step with it. Creation by key and from an object meet
 * in CreatePopupGeneric, which sets up the view, places the entry and applies the new order with
 * UpdateQueue. ClosePopup removes an entry through ClosePopupAtIndex, which also releases its
 * loaded asset, and then runs UpdateQueue or, with nothing left, EmptiedQueue. The message, ban,
 * error and question helpers create a popup by key and fill in its view once it is queued.
 */
#include "ui/QuarloPopupsManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/AssetStatus.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "platform/app/QuarloAndroidBackButtonListener.h"
#include "platform/app/QuarloReloadController.h"
#include "platform/app/QuarloWebExternalController.h"
#include "platform/common/ActionUtilities.h"
#include "platform/common/QuarloKeyedAssets.h"
#include "platform/config/QuarloConfig.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/rest/QuarloBugReportController.h"
#include "platform/socket/QuarloBackgroundController.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "ui/BanMessagePopupView.h"
#include "ui/GlobalUIView.h"
#include "ui/MessagePopupView.h"
#include "ui/PopupView.h"
#include "ui/QuarloLoadingOverlay.h"
#include "ui/QuestionPopupView.h"

namespace {

// An action that runs callback under the guard (nothing when it is empty).
std::function<void()> Guarded(std::function<void()> callback) {
    // The returned function is non-empty even when callback is empty. Whoever needs to know
    // whether there was a callback must test it before wrapping it.
    return [callback = std::move(callback)] { ActionUtilities::SafeCall(callback); };
}

// The pointers refer to string literals, so a notice stays valid across the awaits of ShowBanBody.
struct BanNotice {
    const char* message;
    const char* title;
    bool showCloseButton;
};

// Picks the wording and whether the popup can be closed: a login ban has no close button, the
// purchase ban and the warning do. A status without a notice gives empty texts with a close
// button.
BanNotice BanNoticeFor(AccountStatus status) {
    switch (status) {
        case AccountStatus::BanFromLogin:
            return {
                "Your account has been suspended due to a violation of our terms of "
                "service.\nFor more information please contact Support.",
                "Failed to connect", false};
        case AccountStatus::BanFromPurchase:
            return {
                "Your account is prohibited from conducting any further purchases.\nFor more "
                "information please contact Support.",
                "Purchase Error", true};
        case AccountStatus::WarnBeforeBan:
            return {
                "Our system detected a refund request from your account. Since this is an "
                "uncommon event, your future transactions will be monitored.\nYour "
                "experience is important to us, therefore we kindly request that you contact "
                "our support team to clarify the matter.",
                "IMPORTANT NOTICE!", true};
        default:
            return {"", "", true};
    }
}

}  // namespace

QuarloPopupsManager* QuarloPopupsManager::Instance() {
    return QO::C().Find<QuarloPopupsManager>();
}

// False for a second manager that lost the claim in Created; Start and Update use it to keep such
// a copy from subscribing.
bool QuarloPopupsManager::IsRegistered() const {
    return Instance() == this;
}

void QuarloPopupsManager::Created() {
    // One manager holds the registration. A later one destroys its own object and returns before
    // touching the block button.
    if (!QO::C().Claim(this)) {
        engine::Destroy(&GameObject());
        return;
    }
    if (blockButton) {
        // Reuses a protection component already on the button and adds one only when there is
        // none, so the button does not end up with two.
        auto* protection = blockButton->GameObject().GetComponent<ButtonDoubleClickProtection>();
        if (protection == nullptr)
            protection = &blockButton->GameObject().AddComponent<ButtonDoubleClickProtection>();
        _protectedButton = engine::Ref<ButtonDoubleClickProtection>(protection);
    }
}

void QuarloPopupsManager::Start() {
    QuarloConfigComponentAwaiter::Start();
    if (!IsRegistered() || m_subscribed)
        return;
    // Guards against a second subscription and tells Destroyed whether there is anything to
    // remove.
    m_subscribed = true;
    // A reload or a session timeout empties the queue through the same handler.
    QO::C().Get<QuarloReloadController>().OnReload.Add(this, &QuarloPopupsManager::RemoveAllPopups);
    if (QuarloBackgroundController* background = QuarloBackgroundController::Instance())
        background->OnSessionTimeout.Add(this, &QuarloPopupsManager::RemoveAllPopups);
    // A bug report names the popup on screen.
    QuarloBugReportController::Instance().SetTopPopupNameSource([] {
        // Looks the manager up at the time of the report instead of capturing this, so the source
        // can outlive the manager; without one the name is empty.
        const QuarloPopupsManager* manager = Instance();
        return manager != nullptr ? manager->GetTopPopupName() : std::string();
    });
}

void QuarloPopupsManager::Update() {
    // Checked each frame because the listener may appear later than this manager. Once it is
    // found, the Ref ends the search, and should the listener go away, the search starts again.
    if (!IsRegistered() || m_backListener)
        return;
    auto* listener = QO::C().Find<QuarloAndroidBackButtonListener>();
    if (listener == nullptr)
        return;
    listener->BackButtonClicked.Add(this, &QuarloPopupsManager::OnBackButtonClicked);
    m_backListener = engine::Ref<QuarloAndroidBackButtonListener>(listener);
}

// Turns the back button into a press of the front popup's own close button, so whatever that
// button does on a click happens here too. A popup without a usable close button stays open.
void QuarloPopupsManager::OnBackButtonClicked() {
    if (shownPopups.empty() || !shownPopups.front())
        return;
    engine::GameObject* head = shownPopups.front().Get();
    auto* popup = head->GetComponent<PopupView>();
    // A popup that is already closing must not get a second close press.
    if (popup == nullptr || popup->IsClosing())
        return;
    // What a template binds a popup's close button to.
    static constexpr std::string_view kCloseMethods[] = {"CloseButtonPressed",
                                                         "CloseButtonClicked"};
    for (engine::Button* button : head->GetComponentsInChildren<engine::Button>()) {
        // Hidden or disabled buttons are passed over: what the player cannot press, the back
        // button does not press either.
        if (!button->GameObject().ActiveInHierarchy() || !button->IsInteractable())
            continue;
        for (std::string_view method : kCloseMethods) {
            if (button->OnClick().IsBoundTo(*popup, method)) {
                button->Click();
                // Stops at the first match, so one back press clicks at most one button even if
                // several are bound to a close method.
                return;
            }
        }
    }
}

void QuarloPopupsManager::Destroyed() {
    // Removed apart from the subscriptions of Start, because Update makes this one on its own, and
    // perhaps not at all.
    if (QuarloAndroidBackButtonListener* listener = m_backListener.Get())
        listener->BackButtonClicked.Remove(this, &QuarloPopupsManager::OnBackButtonClicked);
    // A copy that was never registered has no subscriptions to undo.
    if (!m_subscribed)
        return;
    QO::C().Get<QuarloReloadController>().OnReload.Remove(this,
                                                          &QuarloPopupsManager::RemoveAllPopups);
    if (QuarloBackgroundController* background = QuarloBackgroundController::Instance())
        background->OnSessionTimeout.Remove(this, &QuarloPopupsManager::RemoveAllPopups);
}

void QuarloPopupsManager::OnQuarloConfigLoaded() {
    const QuarloConfig* config = QO::Config();
    if (config == nullptr)
        return;
    const ConfigPopups& popups = config->Popups();
    // Stored before the button is looked at, so a setup without a close-all button still gets the
    // darkening values.
    darkenStrength = popups.DarkenStrength();
    darkenFadeDuration = popups.DarkenFadeDuration();
    if (!closeAllButton)
        return;
    auto* rect = dynamic_cast<engine::RectTransform*>(&closeAllButton->Transform());
    if (rect == nullptr)
        return;
    // Also the corner used for a value that matches none of the cases.
    engine::Vector2 corner = TOP_LEFT;
    switch (popups.CloseAllButtonPosition()) {
        case CloseAllButtonPosition::TopLeft:
            corner = TOP_LEFT;
            break;
        case CloseAllButtonPosition::TopRight:
            corner = TOP_RIGHT;
            break;
        case CloseAllButtonPosition::BottomLeft:
            corner = BOTTOM_LEFT;
            break;
        case CloseAllButtonPosition::BottomRight:
            corner = BOTTOM_RIGHT;
            break;
    }
    // Both anchors and the pivot take the same corner, so the button is placed relative to that
    // corner whatever the size of its parent.
    rect->SetAnchorMin(corner);
    rect->SetAnchorMax(corner);
    rect->SetPivot(corner);
}

engine::Task<engine::GameObject*> QuarloPopupsManager::CreatePopup(
    std::string popupName, QuarloPopupAddMode popupAddMode, bool darken, bool block,
    bool showLoadingOverlayUntilPopup, bool closeOnClickOutSidePopup, bool ignoreIfDuplicate) {
    // The name is moved into the body's own parameter, because the body still needs it after the
    // load, when the caller's string may be gone.
    return Run(&QuarloPopupsManager::CreateByKeyBody, this, std::move(popupName), popupAddMode,
               darken, block, showLoadingOverlayUntilPopup, closeOnClickOutSidePopup,
               ignoreIfDuplicate);
}

engine::Task<engine::GameObject*> QuarloPopupsManager::CreateByKeyBody(
    std::string popupName, QuarloPopupAddMode popupAddMode, bool darken, bool block,
    bool showLoadingOverlayUntilPopup, bool closeOnClickOutSidePopup, bool ignoreIfDuplicate) {
    // The overlay's template may have failed to load: the popup comes
    // without it.
    engine::Ref<QuarloLoadingOverlay> overlay;
    // The overlay is kept as a Ref, since it can be destroyed while the asset is loading; the test
    // after the await relies on that.
    if (showLoadingOverlayUntilPopup) {
        if (GlobalUIView* global = GlobalUIView::Instance())
            overlay = engine::Ref<QuarloLoadingOverlay>(global->LoadingOverlay());
        if (overlay)
            engine::Forget(overlay->Show(0, 0), "QuarloPopupsManager.LoadingOverlay");
    }
    auto handle = co_await QuarloKeyedAssets::TryLoadAsset<engine::Template>(popupName);
    // Hidden as soon as the load ends and before the result is judged, so a failed load does not
    // leave the overlay up.
    if (overlay)
        overlay->Hide();
    if (!handle || handle->Status() != engine::AssetStatus::Succeeded || !handle->Result()) {
        // A handle can come back with a failed status or an empty result. It is released here
        // because no popup will exist to release it later.
        if (handle)
            QuarloKeyedAssets::Release(*handle);
        QuarloLogger::Error("Failed fetching popup " + popupName + " from available keyed assets.");
        co_return nullptr;
    }
    // The current popup is closed only after the load has succeeded; a failed load leaves the
    // player with what was on screen.
    if (popupAddMode == QuarloPopupAddMode::ShowImmediatelyAndRemoveOther) {
        ClosePopup(nullptr);
    } else if (popupAddMode == QuarloPopupAddMode::ShowImmediatelyAndCloseAllOthers) {
        RemoveAllPopups();
        // The nested call loads the key again and gets its own handle, so this one is given back
        // first. With the queue emptied, AddToQueueStart puts the popup at the front, and the
        // changed mode keeps the call from repeating itself.
        QuarloKeyedAssets::Release(*handle);
        co_return co_await CreatePopup(popupName, QuarloPopupAddMode::AddToQueueStart, darken,
                                       block, showLoadingOverlayUntilPopup,
                                       closeOnClickOutSidePopup, false);
    }
    // Tested after the load, not before: two requests for one key may be loading together, and the
    // one that finishes second must see the popup the first one queued.
    if (ignoreIfDuplicate && IsQueuedByName(popupName)) {
        QuarloKeyedAssets::Release(*handle);
        co_return nullptr;
    }
    // The parent is read after the await, as it may have been destroyed during the load. Each
    // early return from here on gives the handle back.
    if (!popupParent) {
        QuarloKeyedAssets::Release(*handle);
        QuarloLogger::Error("Failed fetching popup " + popupName + " from available keyed assets.");
        co_return nullptr;
    }
    engine::GameObject* instance = handle->Result()->Instantiate(popupParent.Get());
    if (instance == nullptr) {
        QuarloKeyedAssets::Release(*handle);
        co_return nullptr;
    }
    // The object carries its key as name, and the duplicate test, RemoveAllPopupsOfType and
    // GetTopPopupName all work on that name.
    instance->SetName(popupName);
    // From here the map owns the handle, under the instance's address; ClosePopupAtIndex releases
    // it when the popup goes. An object passed in by a caller has no entry here.
    popupKeyedAssetHandles.emplace(instance, std::move(*handle));
    co_return CreatePopupGeneric(instance, popupAddMode, darken, block, closeOnClickOutSidePopup);
}

// The path for an object that exists already: it is moved under popupParent and queued. Returns
// null for a null object or a refused duplicate, and in the second case the object is left where
// it was.
engine::GameObject* QuarloPopupsManager::CreateFromObject(
    engine::GameObject* popupInstance, QuarloPopupAddMode popupAddMode, bool darken, bool block,
    bool closeOnClickOutSidePopup, bool ignoreIfDuplicate, bool keepScaleAndSize) {
    if (popupInstance == nullptr) {
        QuarloLogger::Warn("Cannot add null object to popup queue.");
        return nullptr;
    }
    if (popupAddMode == QuarloPopupAddMode::ShowImmediatelyAndRemoveOther) {
        // The front entry goes before the names are compared, so a popup can replace one of the
        // same name at the front even with ignoreIfDuplicate set.
        ClosePopup(nullptr);
    } else if (popupAddMode == QuarloPopupAddMode::ShowImmediatelyAndCloseAllOthers) {
        RemoveAllPopups();
        // The queue is empty now, so AddToQueueStart makes this the front entry, and the changed
        // mode ends the recursion after one step.
        return CreateFromObject(popupInstance, QuarloPopupAddMode::AddToQueueStart, darken, block,
                                false, false, keepScaleAndSize);
    }
    if (ignoreIfDuplicate && IsQueuedByName(popupInstance->Name()))
        return nullptr;
    engine::Transform& transform = popupInstance->Transform();
    // Scale and size are read before the move, because keeping the world placement under a new
    // parent can change the local values.
    const engine::Vector3 scale = transform.LocalScale();
    auto* rect = dynamic_cast<engine::RectTransform*>(&transform);
    const engine::Vector2 size = rect ? rect->SizeDelta() : engine::Vector2{};
    transform.SetParent(popupParent.Get(), engine::KeepWorld::Yes);
    transform.SetLocalPosition(engine::Vector3{});
    // Puts the local values back: an object with local scale 1 has 1 again under a scaled parent.
    // Without the flag it keeps the look it had in the world.
    if (keepScaleAndSize) {
        transform.SetLocalScale(scale);
        if (rect)
            rect->SetSizeDelta(size);
    }
    return CreatePopupGeneric(popupInstance, popupAddMode, darken, block, closeOnClickOutSidePopup);
}

engine::Task<engine::GameObject*> QuarloPopupsManager::CreatePopup(
    engine::GameObject* popupInstance, QuarloPopupAddMode popupAddMode, bool darken, bool block,
    bool, bool closeOnClickOutSidePopup, bool ignoreIfDuplicate) {
    // Nothing is awaited here; the coroutine form just matches the overload that loads by key.
    // Scale and size are kept.
    co_return CreateFromObject(popupInstance, popupAddMode, darken, block, closeOnClickOutSidePopup,
                               ignoreIfDuplicate, true);
}

engine::Task<engine::GameObject*> QuarloPopupsManager::CreatePopupAndUseDarkAndBlockConfiguration(
    engine::GameObject* popupInstance, QuarloPopupAddMode popupAddMode, bool,
    bool closeOnClickOutSidePopup, bool ignoreIfDuplicate) {
    // Both stay false for an object without a PopupView; otherwise the view's own settings are
    // passed on and later written back to it unchanged, save that closing on an outside click
    // forces block on.
    bool darken = false;
    bool block = false;
    if (popupInstance != nullptr) {
        if (PopupView* view = popupInstance->GetComponent<PopupView>()) {
            darken = view->Darken();
            block = view->Block();
        }
    }
    co_return CreateFromObject(popupInstance, popupAddMode, darken, block, closeOnClickOutSidePopup,
                               ignoreIfDuplicate, false);
}

// Last step of both creation paths. The settings are stored on the view before the queue changes,
// because UpdateQueue reads them from the front entry's view, now and again whenever that entry
// returns to the front.
engine::GameObject* QuarloPopupsManager::CreatePopupGeneric(engine::GameObject* popupObject,
                                                            QuarloPopupAddMode popupAddMode,
                                                            bool darken, bool block,
                                                            bool closeOnClickOutSidePopup) {
    if (popupObject == nullptr)
        return nullptr;
    if (PopupView* view = popupObject->GetComponent<PopupView>()) {
        view->SetDarken(darken);
        // A click outside arrives through the panel, which must take raycasts for that; closing on
        // such clicks therefore implies blocking.
        view->SetBlock(block || closeOnClickOutSidePopup);
        view->SetCloseOnClickOutsideView(closeOnClickOutSidePopup);
        // This flag makes UpdateQueue leave the next entry active beneath this one.
        if (popupAddMode == QuarloPopupAddMode::ShowImmediatelyOverCurrent)
            view->SetShowAbovePopupBelow(true);
    }
    SetQueuePosition(popupObject, popupAddMode);
    // The two flags matter only when the front entry has no PopupView; otherwise its view decides.
    UpdateQueue(darken, block);
    return popupObject;
}

// Places the entry in the queue and among its siblings. The two orders run opposite ways: the
// front of the queue is drawn last and so on top, the end of the queue is drawn first.
void QuarloPopupsManager::SetQueuePosition(engine::GameObject* popupObject,
                                           QuarloPopupAddMode popupAddMode) {
    engine::Ref<engine::GameObject> entry(popupObject);
    engine::Transform& transform = popupObject->Transform();
    switch (popupAddMode) {
        case QuarloPopupAddMode::AddToQueueStart:
        case QuarloPopupAddMode::ShowImmediatelyAndCloseAllOthers:
            // "Start" means right behind the popup on screen, which is not displaced: A, B plus a
            // new C gives A, C, B. In an empty queue the new entry becomes the front.
            shownPopups.insert(shownPopups.empty() ? shownPopups.begin() : shownPopups.begin() + 1,
                               entry);
            // The count already includes the new entry. With three popups the index is 2, and
            // UpdateQueue then moves the panel to that same index.
            transform.SetSiblingIndex(std::max(0, ShownPopups() - 1));
            break;
        case QuarloPopupAddMode::AddToQueueEnd:
        case QuarloPopupAddMode::DontShow:
            shownPopups.push_back(entry);
            transform.SetAsFirstSibling();
            break;
        case QuarloPopupAddMode::ShowImmediatelyAndRemoveOther:
        case QuarloPopupAddMode::ShowImmediatelyAndKeepOther:
        case QuarloPopupAddMode::ShowImmediatelyOverCurrent:
            // These modes take the front at once. What sets them apart, closing the old front or
            // leaving it visible, has been dealt with by the callers.
            shownPopups.insert(shownPopups.begin(), entry);
            transform.SetAsLastSibling();
            break;
    }
}

// Drops the click action set for an earlier front popup. Without this a click outside would close
// that one too, and repeated updates would pile up actions.
void QuarloPopupsManager::ResetBlockListeners() {
    if (_protectedButton)
        _protectedButton->RemoveAllOtherListeners();
}

// Brings the scene in line with the queue after a change: activates the front, sets the panel and
// its click action, announces the front and sets the active state of the rest. An empty queue is
// left to EmptiedQueue.
void QuarloPopupsManager::UpdateQueue(bool darken, bool block) {
    if (shownPopups.empty())
        return;
    ShowCloseAllButton();
    engine::GameObject* head = shownPopups.front().Get();
    bool showBelow = false;
    // The front object may have been destroyed from elsewhere; then the panel keeps its state and
    // OnPopupShow is invoked with null.
    if (head != nullptr) {
        head->SetActive(true);
        if (PopupView* view = head->GetComponent<PopupView>()) {
            FadeDarken(view->Darken());
            if (darkenAndBlockPanel)
                darkenAndBlockPanel->SetRaycastTarget(view->Block());
            ResetBlockListeners();
            if (view->CloseOnClickOutsideView() && _protectedButton) {
                // The action outlives this call and perhaps the popup, so it holds a Ref and tests
                // it at the click.
                engine::Ref<PopupView> target(view);
                _protectedButton->AddButtonClickedAction([this, target] {
                    if (target)
                        OnBlockClicked(target.Get());
                });
            }
            showBelow = view->ShowAbovePopupBelow();
        } else {
            FadeDarken(darken);
            if (darkenAndBlockPanel)
                darkenAndBlockPanel->SetRaycastTarget(block);
            ResetBlockListeners();
        }
    }
    // Puts the panel at index count minus one: with two popups and the panel under one parent the
    // order becomes second popup, panel, front popup, so the panel covers what waits and not the
    // front.
    if (darkenAndBlockPanel)
        darkenAndBlockPanel->Transform().SetSiblingIndex(std::max(0, ShownPopups() - 1));
    OnPopupShow.Invoke(head);
    // An entry shows exactly when the one in front of it shows the one below.
    for (size_t i = 1; i < shownPopups.size(); ++i) {
        engine::GameObject* entry = shownPopups[i].Get();
        // An entry whose object is gone is skipped without touching showBelow, so the decision
        // passes to the next living one.
        if (entry == nullptr)
            continue;
        // Traced for A, B, C where only A shows what is below: B is activated, B's own flag is
        // false, so C is deactivated. If B had the flag as well, all three would show.
        entry->SetActive(showBelow);
        PopupView* view = entry->GetComponent<PopupView>();
        showBelow = view != nullptr && view->ShowAbovePopupBelow();
    }
}

void QuarloPopupsManager::FadeDarken(bool in) {
    if (in)
        ShowDarkenBackground();
    else
        HideDarkenBackground();
}

// Stops a running fade and gives the length for the next one. With darkenFadeDuration 0.4 and a
// fade 25 percent done the result is 0.3; with no active fade it is the full 0.4.
float QuarloPopupsManager::TakeOverFade() {
    if (!darkenBgFadeTween.IsActive())
        return darkenFadeDuration;
    // A new fade takes the time the running one had left.
    const float duration = darkenFadeDuration * (1.0f - darkenBgFadeTween.ElapsedPercentage());
    // The old tween is ended before the caller starts another, so that two do not write the same
    // alpha.
    darkenBgFadeTween.Kill(false);
    return duration;
}

void QuarloPopupsManager::ShowDarkenBackground() {
    if (!darkenAndBlockPanel)
        return;
    const float duration = TakeOverFade();
    // A finished fade-out has deactivated the panel, so it is activated before its alpha rises.
    darkenAndBlockPanel->GameObject().SetActive(true);
    darkenBgFadeTween =
        engine::Tweens::Fade(*darkenAndBlockPanel, darkenStrength, engine::Seconds(duration));
    // Unscaled time keeps the fade going while the game's time scale is zero.
    darkenBgFadeTween.SetUpdate(engine::TimeSource::Unscaled);
}

void QuarloPopupsManager::HideDarkenBackground() {
    if (!darkenAndBlockPanel)
        return;
    const float duration = TakeOverFade();
    // The panel is deactivated only at the end of the fade, and the handler holds a Ref because
    // the panel may be destroyed before that.
    engine::Ref<engine::Image> panel = darkenAndBlockPanel;
    darkenBgFadeTween = engine::Tweens::Fade(*darkenAndBlockPanel, 0.0f, engine::Seconds(duration));
    darkenBgFadeTween.SetUpdate(engine::TimeSource::Unscaled).OnComplete([panel] {
        if (panel)
            panel->GameObject().SetActive(false);
    });
}

// Called once the last entry is gone: the panel fades out and listeners hear that the queue is
// empty. The event does not wait for the fade.
void QuarloPopupsManager::EmptiedQueue() {
    HideCloseAllButton();
    HideDarkenBackground();
    OnLastPopupClosedFinish.Invoke();
}

// Closes the entry of the given view, or the front entry for null. The start event comes before
// the removal and the finish event, sent by EmptiedQueue, after it.
void QuarloPopupsManager::ClosePopup(IPopupView* popupView) {
    if (shownPopups.size() == 1)
        OnLastPopupClosedStart.Invoke();
    if (popupView != nullptr) {
        const engine::GameObject* target = popupView->PopupObject();
        for (size_t i = 0; i < shownPopups.size(); ++i) {
            if (shownPopups[i].Get() == target) {
                ClosePopupAtIndex(static_cast<int>(i));
                break;
            }
        }
    } else if (!shownPopups.empty()) {
        ClosePopupAtIndex(0);
    }
    if (!shownPopups.empty())
        UpdateQueue(true, true);
    else
        EmptiedQueue();
}

// Removes one entry and its object without refreshing the rest; that is left to the caller. An
// index out of range does nothing, and an entry whose object is already gone is just erased.
void QuarloPopupsManager::ClosePopupAtIndex(int index) {
    if (index < 0 || index >= ShownPopups())
        return;
    engine::GameObject* popup = shownPopups[static_cast<size_t>(index)].Get();
    // Erased before the object is destroyed, so the queue no longer holds the popup when its
    // destruction begins.
    shownPopups.erase(shownPopups.begin() + index);
    if (popup == nullptr)
        return;
    // Looked up by address, and empty for popups that did not come from a key. The asset is
    // released after Destroy has been called on the instance made from it.
    auto held = popupKeyedAssetHandles.find(popup);
    engine::Destroy(popup);
    if (held != popupKeyedAssetHandles.end()) {
        QuarloKeyedAssets::Release(held->second);
        popupKeyedAssetHandles.erase(held);
    }
}

void QuarloPopupsManager::RemoveAllPopups() {
    OnLastPopupClosedStart.Invoke();
    // The count is taken once, so popups that a listener queues during the loop cannot keep it
    // going. Three entries give three passes, and the last one reaches EmptiedQueue.
    const size_t count = shownPopups.size();
    for (size_t i = 0; i < count; ++i)
        ClosePopup(nullptr);
}

void QuarloPopupsManager::RemoveAllPopupsOfType(const std::string& key) {
    // Runs from the back, since erasing shifts only the entries behind: in X, Y, X the last goes
    // first and the indexes 1 and 0 still fit.
    for (int i = ShownPopups() - 1; i >= 0; --i) {
        engine::GameObject* popup = shownPopups[static_cast<size_t>(i)].Get();
        if (popup == nullptr || popup->Name() != key)
            continue;
        if (shownPopups.size() == 1)
            OnLastPopupClosedStart.Invoke();
        ClosePopupAtIndex(i);
        if (shownPopups.empty())
            EmptiedQueue();
    }
}

// Goes through the popup's own close handler rather than ClosePopup, so an outside click acts like
// its close button.
void QuarloPopupsManager::OnBlockClicked(PopupView* popup) {
    if (popup != nullptr)
        popup->CloseButtonPressed();
}

void QuarloPopupsManager::ShowCloseAllButton() {}

void QuarloPopupsManager::HideCloseAllButton() {
    if (closeAllButton)
        closeAllButton->GameObject().SetActive(false);
}

bool QuarloPopupsManager::IsQueuedByName(const std::string& name) const {
    // Entries whose object has been destroyed are skipped and match no name.
    return std::any_of(shownPopups.begin(), shownPopups.end(),
                       [&](const engine::Ref<engine::GameObject>& popup) {
                           return popup && popup->Name() == name;
                       });
}

// Empty both when nothing is queued and when the front object no longer exists.
std::string QuarloPopupsManager::GetTopPopupName() const {
    if (shownPopups.empty() || !shownPopups.front())
        return "";
    return shownPopups.front()->Name();
}

// Front first. Destroyed entries appear as null, so positions agree with the queue and callers
// must test each pointer.
std::vector<engine::GameObject*> QuarloPopupsManager::Queue() const {
    std::vector<engine::GameObject*> out;
    for (const auto& popup : shownPopups)
        out.push_back(popup.Get());
    return out;
}

engine::Task<MessagePopupView*> QuarloPopupsManager::ShowMessagePopup(
    std::string message, std::optional<std::string> title, std::optional<std::string> buttonText,
    QuarloPopupAddMode addMode, std::function<void()> closeDelegate,
    std::function<void()> buttonAction, bool showCloseButton, bool showActionButton,
    bool textsAreTerms, bool closeOnClickOutSidePopup, std::string customizableImage) {
    return Run(&QuarloPopupsManager::ShowMessageBody, this, std::move(message), std::move(title),
               std::move(buttonText), addMode, std::move(closeDelegate), std::move(buttonAction),
               showCloseButton, showActionButton, textsAreTerms, closeOnClickOutSidePopup,
               std::move(customizableImage));
}

engine::Task<MessagePopupView*> QuarloPopupsManager::ShowMessageBody(
    std::string message, std::optional<std::string> title, std::optional<std::string> buttonText,
    QuarloPopupAddMode addMode, std::function<void()> closeDelegate,
    std::function<void()> buttonAction, bool showCloseButton, bool showActionButton,
    bool textsAreTerms, bool closeOnClickOutSidePopup, std::string customizableImage) {
    // Darkens and blocks, without the loading overlay and with duplicates allowed, so two messages
    // can be queued together.
    engine::GameObject* object = co_await CreatePopup(MESSAGE_POPUP_KEY, addMode, true, true, false,
                                                      closeOnClickOutSidePopup, false);
    MessagePopupView* view = object != nullptr ? object->GetComponent<MessagePopupView>() : nullptr;
    if (view == nullptr) {
        if (object != nullptr)
            QuarloLogger::Error(std::string(MESSAGE_POPUP_KEY) + " has no MessagePopupView.");
        // Callers that await get an exception instead of a null view. It covers both a popup that
        // could not be created and one without the expected component.
        throw std::runtime_error(std::string("Could not show ") + MESSAGE_POPUP_KEY);
    }
    // The popup owns its icon load: removed meanwhile, this ends cancelled.
    co_await view->SetCustomizableImage(std::move(customizableImage));
    // The texts are set after the image, while the popup is already queued. One of the two
    // branches runs, so the arguments are moved from once.
    if (textsAreTerms)
        view->InitViewTerms(std::move(message), std::move(title), std::move(buttonText),
                            std::move(buttonAction), std::move(closeDelegate), showCloseButton,
                            showActionButton);
    else
        view->InitView(std::move(message), std::move(title), std::move(buttonText),
                       std::move(buttonAction), std::move(closeDelegate), showCloseButton,
                       showActionButton);
    co_return view;
}

engine::Task<BanMessagePopupView*> QuarloPopupsManager::ShowBanMessagePopup(
    QuarloPopupAddMode addMode, AccountStatus accountStatus) {
    return Run(&QuarloPopupsManager::ShowBanBody, this, addMode, accountStatus);
}

engine::Task<BanMessagePopupView*> QuarloPopupsManager::ShowBanBody(QuarloPopupAddMode addMode,
                                                                    AccountStatus accountStatus) {
    const BanNotice notice = BanNoticeFor(accountStatus);
    // The button stays: the player may need the page again.
    auto support = [] {
        // The click is reported before the support page is opened.
        QuarloBugReportController::Instance().ReportIssueTarnwick(
            "Contact Us Clicked Ban Popup", "Contact Us clicked in Ban Popup", "");
        QuarloWebExternalController::OpenSupportPage(0, "");
    };
    // The support action goes in as the button action and the close delegate stays empty, so a
    // click on the button is what opens the page.
    MessagePopupView* view = co_await ShowMessagePopup(
        notice.message, std::string(notice.title), std::string("Support"), addMode, {}, support,
        notice.showCloseButton, true, false, false, ERROR_ICON_KEY);
    // Null when the popup's view is a plain MessagePopupView; the notice has been shown all the
    // same.
    co_return dynamic_cast<BanMessagePopupView*>(view);
}

void QuarloPopupsManager::ShowGenericConnectionError(std::optional<std::string> customMessage,
                                                     std::optional<std::string> customTitle,
                                                     std::optional<std::string> customButtonText,
                                                     std::function<void()> onCloseDelegate) {
    // Not awaited: the caller gets no word on whether the popup came up. Defaults replace missing
    // texts only, so an empty string that was passed in is shown as empty.
    engine::Forget(
        ShowMessagePopup(customMessage.value_or(NO_CONNECTION_BODY_TEXT),
                         customTitle.value_or(NO_CONNECTION_TITLE_TEXT),
                         customButtonText.value_or(ERROR_RETRY_TEXT),
                         QuarloPopupAddMode::ShowImmediatelyAndKeepOther,
                         Guarded(std::move(onCloseDelegate)), {}, false, true, false, false, ""),
        "QuarloPopupsManager.ShowGenericConnectionError");
}

engine::Task<void> QuarloPopupsManager::ShowError(
    bool isNetworkError, std::optional<std::string> customMessage,
    std::optional<std::string> customTitle, std::optional<std::string> customButtonText,
    std::function<void()> onClickLogic, std::function<void()> onCloseLogic,
    std::optional<std::string> customIconKey, bool allowClose, bool) {
    // Read before the move and before wrapping, because the guarded function is non-empty either
    // way; tested later, the action button would show without an action behind it.
    const bool hasAction = static_cast<bool>(onClickLogic);
    engine::Forget(
        ShowMessagePopup(
            customMessage.value_or(isNetworkError ? NO_CONNECTION_BODY_TEXT : ERROR_BODY_TEXT),
            customTitle.value_or(isNetworkError ? NO_CONNECTION_TITLE_TEXT : ERROR_TITLE_TEXT),
            customButtonText.value_or(ERROR_RETRY_TEXT),
            QuarloPopupAddMode::ShowImmediatelyAndKeepOther, Guarded(std::move(onCloseLogic)),
            Guarded(std::move(onClickLogic)), allowClose, hasAction, false, false,
            customIconKey.value_or(isNetworkError ? NO_CONNECTION_ICON_KEY : ERROR_ICON_KEY)),
        "QuarloPopupsManager.ShowError");
    // The task completes once the popup has been requested, so awaiting it does not wait for the
    // player's answer.
    co_return;
}

engine::Task<void> QuarloPopupsManager::ShowClaimError(
    bool isNetworkError, std::optional<std::string> customMessage,
    std::optional<std::string> customTitle, std::optional<std::string> customButtonText,
    std::function<void()> onClickLogic, std::function<void()> onCloseLogic,
    std::optional<std::string> customIconKey, bool allowClose) {
    // The claim text fills in only for other failures without a message of their own. A network
    // error keeps the missing message, and ShowError then picks its connection text.
    if (!isNetworkError && !customMessage)
        customMessage = "Error claiming reward.";
    co_await ShowError(isNetworkError, std::move(customMessage), std::move(customTitle),
                       std::move(customButtonText), std::move(onClickLogic),
                       std::move(onCloseLogic), std::move(customIconKey), allowClose, false);
}

void QuarloPopupsManager::ShowQuestionPopup(
    std::string questionText, std::function<void()> acceptCallback,
    std::function<void()> declineCallback, QuarloPopupAddMode addMode, bool darken,
    std::optional<std::string> acceptText, std::optional<std::string> declineText,
    std::optional<std::string> title, bool closeAfterAnswer, bool textsAreTerms,
    bool considerCloseAsDecline, bool showCloseButton, std::string customizableImage) {
    // Texts and callbacks are moved into the body, which uses them after its awaits, long after
    // this call has returned.
    engine::Forget(
        Run(&QuarloPopupsManager::ShowQuestionBody, this, std::move(questionText),
            std::move(acceptCallback), std::move(declineCallback), addMode, darken,
            std::move(acceptText), std::move(declineText), std::move(title), closeAfterAnswer,
            textsAreTerms, considerCloseAsDecline, showCloseButton, std::move(customizableImage)),
        "QuarloPopupsManager.ShowQuestionPopup");
}

engine::Task<void> QuarloPopupsManager::ShowQuestionBody(
    std::string questionText, std::function<void()> acceptCallback,
    std::function<void()> declineCallback, QuarloPopupAddMode addMode, bool darken,
    std::optional<std::string> acceptText, std::optional<std::string> declineText,
    std::optional<std::string> title, bool closeAfterAnswer, bool textsAreTerms,
    bool considerCloseAsDecline, bool showCloseButton, std::string customizableImage) {
    engine::GameObject* object =
        co_await CreatePopup(QUESTION_POPUP_KEY, addMode, darken, true, false, false, false);
    QuestionPopupView* view =
        object != nullptr ? object->GetComponent<QuestionPopupView>() : nullptr;
    if (view == nullptr) {
        if (object != nullptr)
            QuarloLogger::Error(std::string(QUESTION_POPUP_KEY) + " has no QuestionPopupView.");
        // No question to answer counts as a no.
        ActionUtilities::SafeCall(declineCallback);
        // Returns normally where ShowMessageBody throws: the caller has had its answer through
        // declineCallback.
        co_return;
    }
    co_await view->SetCustomizableImage(std::move(customizableImage));
    if (textsAreTerms)
        view->InitViewTerms(std::move(questionText), std::move(acceptCallback),
                            std::move(declineCallback), std::move(acceptText),
                            std::move(declineText), std::move(title), closeAfterAnswer,
                            considerCloseAsDecline, showCloseButton);
    else
        view->InitView(std::move(questionText), std::move(acceptCallback),
                       std::move(declineCallback), std::move(acceptText), std::move(declineText),
                       std::move(title), closeAfterAnswer, considerCloseAsDecline, showCloseButton);
}

void QuarloPopupsManager::ShowLoginFailedPopup(std::optional<Response> response,
                                               std::function<void()> onCloseDelegate) {
    // A missing response counts as a general error, not as a network error.
    const bool isNetworkError = response && response->DidFailBecauseOfNetworkError();
    // Tested before the delegate is moved and wrapped; without a retry to run, the popup has no
    // retry button.
    const bool hasRetry = static_cast<bool>(onCloseDelegate);
    // "Try again" closes the popup and runs the retry once (no button
    // action: the press is the close, and the close runs the delegate). A
    // popup left open would stay over the lobby after a successful retry and
    // stack one more with each failed one.
    engine::Forget(
        ShowMessagePopup(isNetworkError ? NO_CONNECTION_BODY_TEXT : ERROR_BODY_TEXT,
                         std::string(isNetworkError ? NO_CONNECTION_TITLE_TEXT : ERROR_TITLE_TEXT),
                         std::string(ERROR_RETRY_TEXT),
                         QuarloPopupAddMode::ShowImmediatelyAndKeepOther,
                         Guarded(std::move(onCloseDelegate)), {}, false, hasRetry, false, false,
                         isNetworkError ? NO_CONNECTION_ICON_KEY : ERROR_ICON_KEY),
        "QuarloPopupsManager.ShowLoginFailedPopup");
}

void QuarloPopupsManager::ShowMaintenancePopup(const Response&) {
    // Replaces whatever is queued and offers neither a close nor an action button, so the notice
    // gives the player nothing to press.
    engine::Forget(ShowMessagePopup("Scheduled Server Maintenance \n We will be back soon!",
                                    std::string("OOPS..."), std::nullopt,
                                    QuarloPopupAddMode::ShowImmediatelyAndCloseAllOthers, {}, {},
                                    false, false, false, false, ""),
                   "QuarloPopupsManager.ShowMaintenancePopup");
}
