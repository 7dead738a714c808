#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "purchasing/DefaultQuarloPurchasingHandler.h"
#include "purchasing/IQuarloPurchasingHandler.h"

class QuarloPurchasingController;

// Shows what happens to a purchase: each purchase event of the controller is
// offered to the registered handlers in registration order; the first that
// answers true takes it, and when none does the default handler presents it
// (the loading overlay, the result popups). Each event walks in a task of its
// own, so a start and a quick failure may walk at the same time.
//
// A walk asks the handlers registered when its event came, in that order,
// skipping one that was removed meanwhile (a view that closed). A handler
// that throws is logged and counts as not handled. Handlers are not owned:
// one must be removed before it is destroyed. Main thread only.
class QuarloPurchasingVisualizer {
public:
    // Subscribes to the controller's purchase events; the controller
    // outlives the visualizer.
    explicit QuarloPurchasingVisualizer(QuarloPurchasingController& controller);
    ~QuarloPurchasingVisualizer();
    QuarloPurchasingVisualizer(const QuarloPurchasingVisualizer&) = delete;
    QuarloPurchasingVisualizer& operator=(const QuarloPurchasingVisualizer&) = delete;

    // Appends a handler; the same one may stand twice.
    void AddHandler(IQuarloPurchasingHandler* handler);
    // Removes the first occurrence of a handler; an unknown one: nothing.
    void RemoveHandler(IQuarloPurchasingHandler* handler);

    // Each starts a walk and returns at once.
    void OnPurchaseBegins();
    void OnPurchaseSuccess(const SuccessfulPurchasePackageData& data);
    void OnPurchaseFailed(PurchaseFailure reason);
    // Closes the loading overlay.
    void OnAnyPurchaseEnd();

    DefaultQuarloPurchasingHandler& DefaultHandler() { return *defaultHandler; }
    const std::vector<IQuarloPurchasingHandler*>& Handlers() const {
        return purchasingHandlersList;
    }

private:
    using Ask = std::function<engine::Task<bool>(IQuarloPurchasingHandler&)>;

    // Asks each handler of the list as it is now; the default one when none
    // took the event.
    void Dispatch(const char* eventName, Ask ask);
    static engine::Task<void> Walk(QuarloPurchasingVisualizer* self,
                                   std::shared_ptr<const bool> alive,
                                   std::vector<IQuarloPurchasingHandler*> handlers,
                                   const char* eventName, Ask ask);
    bool IsRegistered(IQuarloPurchasingHandler* handler) const;

    std::unique_ptr<DefaultQuarloPurchasingHandler> defaultHandler;
    std::vector<IQuarloPurchasingHandler*> purchasingHandlersList;
    std::vector<engine::ScopedSubscription> m_subscriptions;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
