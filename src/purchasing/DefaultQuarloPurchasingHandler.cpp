/*
 * Presents a purchase through the in-app-message controller's popup adapter. For a result popup it
 * loads the container, instantiates a template from it inside a host overlay and fills the view
 * found there; the loading overlay is closed after that. The steps that wait are static coroutines
 * given a raw self pointer and a shared alive flag, which the destructor clears. After each wait
 * they test the flag before they touch self again.
 */
#include "purchasing/DefaultQuarloPurchasingHandler.h"

#include <chrono>
#include <utility>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tasks/Forget.h"
#include "messaging/QuarloIMSController.h"
#include "platform/contract/ContentContainerFetch.h"
#include "platform/contract/IPopupGameAdapter.h"
#include "platform/logging/QuarloLogger.h"
#include "purchasing/PurchaseFailedPopupBase.h"
#include "purchasing/PurchaseSuccessfulPopupBase.h"
#include "purchasing/QuarloPurchasingContentContainer.h"
#include "purchasing/QuarloPurchasingController.h"

namespace {

// Wraps an instance of the template in the host's overlay: the popup's
// handle, or null. The instance is ours again when the host did not take it.
IQuarloPopupRef* ShowTemplate(IPopupGameAdapter& popups,
                              const engine::AssetRef<engine::Template>& popupTemplate,
                              QuarloPopupAddMode addMode) {
    engine::GameObject* content = engine::Templates::Instantiate(popupTemplate.Key(), nullptr);
    if (content == nullptr)
        return nullptr;
    IQuarloPopupRef* shown =
        popups.ShowOverlay("", true, content, addMode, std::nullopt, std::nullopt);
    // A returned handle counts as having taken the instance only when it holds that same object.
    // With other content the instance is destroyed, but the handle is still returned.
    if (shown == nullptr || shown->Content() != content)
        engine::Destroy(content);
    if (shown == nullptr)
        QuarloLogger::Error("The purchase result popup " + popupTemplate.Key() +
                            " could not be shown.");
    return shown;
}

// Searches inactive children too, so a view that is still switched off is found. A null popup
// gives null without a log line here.
template <typename View>
View* ViewOf(IQuarloPopupRef* shown) {
    if (shown == nullptr || shown->Content() == nullptr)
        return nullptr;
    View* view = shown->Content()->GetComponentInChildren<View>(engine::IncludeInactive::Yes);
    if (view == nullptr)
        QuarloLogger::Error("The purchase result popup has no view to fill.");
    return view;
}

}  // namespace

DefaultQuarloPurchasingHandler::DefaultQuarloPurchasingHandler(
    QuarloPurchasingController& controller)
    : quarloPurchasingController(controller) {}

// Waiting coroutines hold their own reference to the flag, so it outlives the handler and they can
// still read false from it.
DefaultQuarloPurchasingHandler::~DefaultQuarloPurchasingHandler() {
    *m_alive = false;
}

// Looked up anew at each use, so no adapter pointer is carried across a wait. Null when there is
// no controller.
IPopupGameAdapter* DefaultQuarloPurchasingHandler::Popups() {
    QuarloIMSController* ims = QuarloIMSController::Instance();
    return ims == nullptr ? nullptr : ims->PopupGameAdapter();
}

engine::Task<bool> DefaultQuarloPurchasingHandler::OnPurchaseBegins() {
    if (IPopupGameAdapter* popups = Popups())
        popups->ShowLoading();
    co_return true;
}

engine::Task<bool> DefaultQuarloPurchasingHandler::OnPurchaseCanceled() {
    if (IPopupGameAdapter* popups = Popups())
        popups->CloseLoading();
    co_return true;
}

// Not a coroutine itself: it passes a copy of the flag's pointer on, because reading m_alive after
// a wait would touch a member that may be destroyed.
engine::Task<bool> DefaultQuarloPurchasingHandler::OnPurchaseFailed(PurchaseFailure failReason) {
    return Failed(this, m_alive, failReason);
}

engine::Task<bool> DefaultQuarloPurchasingHandler::Failed(DefaultQuarloPurchasingHandler* self,
                                                          std::shared_ptr<const bool> alive,
                                                          PurchaseFailure reason) {
    // The generic error popup needs no container, so this branch does not wait.
    if (reason == PurchaseFailure::NetworkError) {
        if (IPopupGameAdapter* popups = Popups())
            popups->ShowErrorPopup(true, "", "", false, nullptr, nullptr, true);
    } else {
        const bool loaded = co_await self->LoadPopupsIfNeeded();
        if (!*alive)
            co_return true;
        IPopupGameAdapter* popups = Popups();
        if (loaded && popups != nullptr) {
            IQuarloPopupRef* shown =
                ShowTemplate(*popups, self->purchasingContentContainer->PurchaseFailedPopup(),
                             QuarloPopupAddMode::ShowImmediatelyAndKeepOther);
            if (auto* view = ViewOf<PurchaseFailedPopupBase>(shown))
                view->UpdateView(&self->quarloPurchasingController, reason, shown, false);
        }
    }
    // Also reached when the container or the popup could not be had, so the loading overlay does
    // not stay open. The call is virtual, so an override of OnPurchaseCanceled runs after failures
    // as well.
    engine::Forget(self->OnPurchaseCanceled(), "OnPurchaseCanceled");
    co_return true;
}

engine::Task<bool> DefaultQuarloPurchasingHandler::OnPurchaseSuccess(
    SuccessfulPurchasePackageData data) {
    return Succeeded(this, m_alive, std::move(data));
}

engine::Task<bool> DefaultQuarloPurchasingHandler::Succeeded(DefaultQuarloPurchasingHandler* self,
                                                             std::shared_ptr<const bool> alive,
                                                             SuccessfulPurchasePackageData data) {
    // Copied before the wait, since the controller's field may change while the container loads.
    const std::optional<QuarloPopupAddMode> lastMode =
        self->quarloPurchasingController.LastPopupAddMode;
    const bool showing = lastMode && *lastMode != QuarloPopupAddMode::DontShow;
    // A recovery shows its popup even when the mode is unset or DontShow, and then uses
    // ShowImmediatelyAndKeepOther. Other purchases need a showing mode and use that one.
    if (data.IsRecovery || showing) {
        const bool loaded = co_await self->LoadPopupsIfNeeded();
        if (!*alive)
            co_return true;
        IPopupGameAdapter* popups = Popups();
        if (loaded && popups != nullptr) {
            const QuarloPopupAddMode addMode =
                showing ? *lastMode : QuarloPopupAddMode::ShowImmediatelyAndKeepOther;
            IQuarloPopupRef* shown = ShowTemplate(
                *popups, self->purchasingContentContainer->PurchaseSuccessfulPopup(), addMode);
            if (auto* view = ViewOf<PurchaseSuccessfulPopupBase>(shown))
                view->UpdateView(shown, data.PurchasedGoods, data.IsRecovery);
        }
    }
    // Runs whether or not a popup was shown. It comes after the popup, so the loading overlay
    // stays up while the container is being fetched.
    if (IPopupGameAdapter* popups = Popups())
        popups->CloseLoading();
    co_return true;
}

engine::Task<bool> DefaultQuarloPurchasingHandler::LoadPopupsIfNeeded() {
    return Load(this, m_alive);
}

engine::Task<bool> DefaultQuarloPurchasingHandler::Load(DefaultQuarloPurchasingHandler* self,
                                                        std::shared_ptr<const bool> alive) {
    // Once held, the container is never fetched again by this handler.
    if (self->purchasingContentContainer)
        co_return true;
    std::shared_ptr<const QuarloPurchasingContentContainer> container =
        co_await self->GetContentContainer(CONTENT_CONTAINER_TIMEOUT);
    // There is no handler left to keep the container, so the result is dropped. Failed and
    // Succeeded test their own flag before they use this answer.
    if (!*alive)
        co_return false;
    // Another result may have fetched it meanwhile; keep the first.
    if (!self->purchasingContentContainer)
        self->purchasingContentContainer = std::move(container);
    // After a timeout the member is still null, so the answer is false and the next result that
    // needs a popup fetches again.
    co_return self->purchasingContentContainer != nullptr;
}

engine::Task<std::shared_ptr<const QuarloPurchasingContentContainer>>
DefaultQuarloPurchasingHandler::GetContentContainer(float timeout) {
    QuarloIMSController* ims = QuarloIMSController::Instance();
    IContentContainerGameAdapter* adapter =
        ims == nullptr ? nullptr : ims->ContentContainerGameAdapter();
    // An already completed task lets the caller await this case like a real fetch.
    if (adapter == nullptr)
        return engine::Task<std::shared_ptr<const QuarloPurchasingContentContainer>>::FromResult(
            nullptr);
    // The timeout is in seconds and the fetch takes whole milliseconds: 15.0 becomes 15000, and a
    // fraction of a millisecond is cut off.
    return FetchContentContainer<QuarloPurchasingContentContainer>(
        *adapter, std::chrono::milliseconds(static_cast<int64_t>(timeout * 1000.0f)));
}
