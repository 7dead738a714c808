#pragma once

#include <memory>

#include "engine/tasks/Task.h"
#include "purchasing/IQuarloPurchasingHandler.h"

class QuarloPurchasingController;
class QuarloPurchasingContentContainer;
class IPopupGameAdapter;

// The presentation of a purchase when no feature took it: the loading
// overlay while it runs, then the failed-purchase popup (the generic network
// error popup for a network error), or the successful-purchase popup for a
// restored purchase or one started with a showing add mode. The popups come
// from the purchasing content container, asked of the host on the first
// result and kept; when it does not come within 15 s of real time no popup is
// shown and the overlay still closes. Everything goes through the
// in-app-message controller's popup and content-container adapters; without
// them nothing is shown. Always answers true. Main thread only.
class DefaultQuarloPurchasingHandler : public IQuarloPurchasingHandler {
public:
    static constexpr float CONTENT_CONTAINER_TIMEOUT = 15.0f;

    explicit DefaultQuarloPurchasingHandler(QuarloPurchasingController& controller);
    ~DefaultQuarloPurchasingHandler() override;
    DefaultQuarloPurchasingHandler(const DefaultQuarloPurchasingHandler&) = delete;
    DefaultQuarloPurchasingHandler& operator=(const DefaultQuarloPurchasingHandler&) = delete;

    engine::Task<bool> OnPurchaseBegins() override;
    engine::Task<bool> OnPurchaseFailed(PurchaseFailure failReason) override;
    engine::Task<bool> OnPurchaseSuccess(SuccessfulPurchasePackageData data) override;
    // Closes the loading overlay.
    virtual engine::Task<bool> OnPurchaseCanceled();
    // Whether the container is held, fetching it first when it is not.
    virtual engine::Task<bool> LoadPopupsIfNeeded();
    // The container of the host, or null when it gave none within timeout
    // seconds of real time.
    virtual engine::Task<std::shared_ptr<const QuarloPurchasingContentContainer>>
    GetContentContainer(float timeout);

    const std::shared_ptr<const QuarloPurchasingContentContainer>& PurchasingContentContainer()
        const {
        return purchasingContentContainer;
    }

private:
    static IPopupGameAdapter* Popups();
    // Runs after an await: the handler may be gone by then.
    static engine::Task<bool> Failed(DefaultQuarloPurchasingHandler* self,
                                     std::shared_ptr<const bool> alive, PurchaseFailure reason);
    static engine::Task<bool> Succeeded(DefaultQuarloPurchasingHandler* self,
                                        std::shared_ptr<const bool> alive,
                                        SuccessfulPurchasePackageData data);
    static engine::Task<bool> Load(DefaultQuarloPurchasingHandler* self,
                                   std::shared_ptr<const bool> alive);

    QuarloPurchasingController& quarloPurchasingController;
    std::shared_ptr<const QuarloPurchasingContentContainer> purchasingContentContainer;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
