#pragma once

#include <functional>

namespace engine {
class Button;
class Transform;
}  // namespace engine
class PopupView;

// The wiring the message popups share for downloaded content.
class IMSPopupWiring {
public:
    IMSPopupWiring() = delete;

    // The button on node with action added through its click protection
    // (added when missing) and the hover effects (ButtonsOverView) added when
    // missing; null, wiring nothing, for a null node or one without a button.
    static engine::Button* WireButton(engine::Transform* node, std::function<void()> action);
    // Whether another popup view comes before view on its object: a kind
    // carried by another kind's template leaves the opening (animation and
    // feedback) to the popup the manager shows.
    static bool FollowsAnotherPopupView(const PopupView& view);
};
