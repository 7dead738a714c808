/*
 * Connects buttons in downloaded content to popup callbacks and tells, from the component order on
 * an object, whether another popup view precedes a given one.
 */
#include "messaging/popups/IMSPopupWiring.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"
#include "platform/widgets/ButtonsOverView.h"
#include "ui/PopupView.h"

engine::Button* IMSPopupWiring::WireButton(engine::Transform* node, std::function<void()> action) {
    engine::Button* button =
        node != nullptr ? node->GameObject().GetComponent<engine::Button>() : nullptr;
    if (button == nullptr)
        return nullptr;
    // The action is added, not set: wiring the same node twice leaves two actions on it, so
    // callers wire each placed button once.
    ButtonUtils::GetButtonDoubleClickProtection(*button).AddButtonClickedAction(std::move(action));
    if (button->GameObject().GetComponent<ButtonsOverView>() == nullptr)
        button->GameObject().AddComponent<ButtonsOverView>();
    return button;
}

bool IMSPopupWiring::FollowsAnotherPopupView(const PopupView& view) {
    const engine::GameObject& object = view.GameObject();
    // Walks the components in order, and whichever comes first decides: another popup view gives
    // true, the view itself false.
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        const engine::Component& component = object.ComponentAt(i);
        if (&component == &view)
            return false;
        if (dynamic_cast<const PopupView*>(&component) != nullptr)
            return true;
    }
    return false;
}
