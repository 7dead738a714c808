#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class IMSInteractionZone;

// The buy-item strip of the template popup (item template "S30"): the
// item's price in coins and the buttons that buy it. Both are set on the
// popup's object template. Main thread only.
class BuyItemTemplate : public engine::Component {
public:
    static constexpr const char* COINS_PREFIX = "Only <sprite=1> ";

    // Writes "Only <sprite=1> " and the "cot" of the zone's first content
    // object with thousands separators into m_coins (when the zone has such
    // content), adds onClick once to every button of m_buttons through its
    // click protection (when given), then activates the strip. Each call
    // adds another listener: fill a strip once.
    void PopulateTemplate(const std::shared_ptr<IMSInteractionZone>& zone,
                          const std::function<void()>& onClick);

    std::vector<engine::Ref<engine::Button>> m_buttons;
    engine::Ref<engine::Text> m_coins;
};
