/*
 * Turns the controller's purchase events into walks over the registered handlers. Begin, success
 * and failure each go through Dispatch, which copies the handler list and starts Walk without
 * waiting for it; a cancelled purchase skips the handlers and only closes the loading overlay. A
 * walk can outlast both the event and this object, so it owns its copies and shares the m_alive
 * flag with the visualizer.
 */
#include "purchasing/QuarloPurchasingVisualizer.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/events/ExceptionText.h"
#include "engine/tasks/Forget.h"
#include "messaging/QuarloIMSController.h"
#include "platform/contract/IPopupGameAdapter.h"
#include "platform/logging/QuarloLogger.h"
#include "purchasing/QuarloPurchasingController.h"

QuarloPurchasingVisualizer::QuarloPurchasingVisualizer(QuarloPurchasingController& controller)
    : defaultHandler(std::make_unique<DefaultQuarloPurchasingHandler>(controller)) {
    // The callbacks capture this, so the subscriptions are held as members and do not outlast the
    // object they call.
    m_subscriptions.push_back(
        controller.OnPurchaseBegins.AddScoped([this] { OnPurchaseBegins(); }));
    m_subscriptions.push_back(controller.OnPurchaseCompleted.AddScoped(
        [this](const SuccessfulPurchasePackageData& data) { OnPurchaseSuccess(data); }));
    m_subscriptions.push_back(controller.OnPurchaseFailed.AddScoped(
        [this](PurchaseFailure reason) { OnPurchaseFailed(reason); }));
    m_subscriptions.push_back(
        controller.OnPurchaseCancelled.AddScoped([this] { OnAnyPurchaseEnd(); }));
}

// Suspended walks hold their own pointer to this flag, so they can still read it after the
// visualizer is gone and stop there.
QuarloPurchasingVisualizer::~QuarloPurchasingVisualizer() {
    *m_alive = false;
}

void QuarloPurchasingVisualizer::AddHandler(IQuarloPurchasingHandler* handler) {
    if (handler != nullptr)
        purchasingHandlersList.push_back(handler);
}

void QuarloPurchasingVisualizer::RemoveHandler(IQuarloPurchasingHandler* handler) {
    auto found = std::find(purchasingHandlersList.begin(), purchasingHandlersList.end(), handler);
    if (found != purchasingHandlersList.end())
        purchasingHandlersList.erase(found);
}

bool QuarloPurchasingVisualizer::IsRegistered(IQuarloPurchasingHandler* handler) const {
    return std::find(purchasingHandlersList.begin(), purchasingHandlersList.end(), handler) !=
           purchasingHandlersList.end();
}

void QuarloPurchasingVisualizer::OnPurchaseBegins() {
    Dispatch("OnPurchaseBegins",
             [](IQuarloPurchasingHandler& handler) { return handler.OnPurchaseBegins(); });
}

// The lambda copies the data because the reference is good only during the event, while a later
// handler may be asked after a wait.
void QuarloPurchasingVisualizer::OnPurchaseSuccess(const SuccessfulPurchasePackageData& data) {
    Dispatch("OnPurchaseSuccess",
             [data](IQuarloPurchasingHandler& handler) { return handler.OnPurchaseSuccess(data); });
}

void QuarloPurchasingVisualizer::OnPurchaseFailed(PurchaseFailure reason) {
    Dispatch("OnPurchaseFailed", [reason](IQuarloPurchasingHandler& handler) {
        return handler.OnPurchaseFailed(reason);
    });
}

void QuarloPurchasingVisualizer::OnAnyPurchaseEnd() {
    QuarloIMSController* ims = QuarloIMSController::Instance();
    if (IPopupGameAdapter* popups = ims == nullptr ? nullptr : ims->PopupGameAdapter())
        popups->CloseLoading();
}

// The handler list is passed by value, so handlers added or removed during a wait cannot disturb
// the loop in Walk.
void QuarloPurchasingVisualizer::Dispatch(const char* eventName, Ask ask) {
    engine::Forget(Walk(this, m_alive, purchasingHandlersList, eventName, std::move(ask)),
                   eventName);
}

engine::Task<void> QuarloPurchasingVisualizer::Walk(QuarloPurchasingVisualizer* self,
                                                    std::shared_ptr<const bool> alive,
                                                    std::vector<IQuarloPurchasingHandler*> handlers,
                                                    const char* eventName, Ask ask) {
    for (IQuarloPurchasingHandler* handler : handlers) {
        // A handler removed since the event came may be gone already.
        if (!self->IsRegistered(handler))
            continue;
        // Stays false when the handler throws, which sends the walk on to the next one.
        bool handled = false;
        try {
            handled = co_await ask(*handler);
        } catch (...) {
            QuarloLogger::Error(std::string("A purchasing handler failed in ") + eventName + ": " +
                                engine::DescribeCurrentException());
        }
        // Must come straight after the wait: self may have been destroyed meanwhile, and both the
        // next IsRegistered and the default handler go through it. With handlers A, B and C, if B
        // is removed while A is pending and A answers false, C is asked next.
        if (!*alive)
            co_return;
        if (handled)
            co_return;
    }
    // The default handler is the end of the chain, so its answer is not waited for or read.
    engine::Forget(ask(*self->defaultHandler), eventName);
}
