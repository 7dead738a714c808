#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "messaging/IMSEventComponent.h"

// When a zone expires and whether its countdown is shown. Expires is in Unix
// seconds; 0 or less means the zone does not expire. Position is kept as the
// server sent it; nothing reads it.
class IMSViewLimit : public IMSEventComponent {
public:
    IMSViewLimit(int64_t expires, std::optional<std::string> position, bool isVIsible)
        : m_expires(expires), m_position(std::move(position)), m_isVisible(isVIsible) {}

    int64_t Expires() const { return m_expires; }
    const std::optional<std::string>& Position() const { return m_position; }
    bool IsVIsible() const { return m_isVisible; }
    void SetImsEvent(const std::shared_ptr<IMSEvent>& event) override { imsEvent = event; }

private:
    int64_t m_expires;
    std::optional<std::string> m_position;
    bool m_isVisible;
};
