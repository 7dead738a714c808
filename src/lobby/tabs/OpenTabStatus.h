#pragma once

#include <optional>
#include <string>

#include "engine/events/Event.h"
#include "lobby/tabs/ITabStatus.h"

// A tab that is always open and never shows a badge: selecting it and the
// panel's builds change nothing. Its name is the subclass's.
class OpenTabStatus : public ITabStatus {
public:
    engine::Event<>& OnStatusUpdated() override { return m_onStatusUpdated; }
    void Initialize() override {}
    bool IsLocked() override { return false; }
    bool IsComingSoon() override { return false; }
    void TabClicked() override {}
    // None, also when asked while no notification is pending (a claim-text
    // button asks whenever its tab is unselected).
    std::optional<std::string> GetNotificationData() override { return std::nullopt; }
    bool HasPendingStatusUpdate() const override { return false; }

private:
    engine::Event<> m_onStatusUpdated;
};
