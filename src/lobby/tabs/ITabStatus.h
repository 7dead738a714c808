#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/events/Event.h"

// What a lobby tab's button and screen ask of the tab: is it locked, coming
// soon, is a notification pending and what it says. The status hears when
// its tab is selected and tells its listeners when its answers change.
//
// Statuses are shared objects of the registry (TabStatusManager), one per
// tab name, made with std::make_shared: they follow long-lived models
// through weak references to themselves, so a status that is replaced or
// goes with its world leaves those models' events by itself. Main thread
// only.
class ITabStatus : public std::enable_shared_from_this<ITabStatus> {
public:
    virtual ~ITabStatus() = default;

    // Raised when the answers below may have changed.
    virtual engine::Event<>& OnStatusUpdated() = 0;
    // Once per tab panel build, after its buttons and screens were set up.
    virtual void Initialize() = 0;
    virtual bool IsLocked() = 0;
    virtual bool IsComingSoon() = 0;
    // The tab was selected (also the tab shown first when the panel is built).
    virtual void TabClicked() = 0;
    // The badge's text; none for no text.
    virtual std::optional<std::string> GetNotificationData() = 0;
    // The registry's key; the tab list's tabType names it.
    virtual std::string TabName() const = 0;
    // The badge shows while this holds.
    virtual bool HasPendingStatusUpdate() const = 0;

protected:
    ITabStatus() = default;
    ITabStatus(const ITabStatus&) = delete;
    ITabStatus& operator=(const ITabStatus&) = delete;

    // A weak reference to this status as its own class, for subscriptions
    // that end with it; empty when it was not made by a shared_ptr.
    template <typename T>
    std::weak_ptr<T> WeakSelf(T* self) {
        std::shared_ptr<ITabStatus> owner = weak_from_this().lock();
        if (!owner)
            return {};
        return std::shared_ptr<T>(owner, self);
    }
};
