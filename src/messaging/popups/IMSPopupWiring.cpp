#include "messaging/popups/IMSPopupWiring.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"
#include "platform/widgets/ButtonsOverView.h"

engine::Button* IMSPopupWiring::WireButton(engine::Transform* node, std::function<void()> action) {
    engine::Button* button =
        node != nullptr ? node->GameObject().GetComponent<engine::Button>() : nullptr;
    if (button == nullptr)
        return nullptr;
    ButtonUtils::GetButtonDoubleClickProtection(*button).AddButtonClickedAction(std::move(action));
    if (button->GameObject().GetComponent<ButtonsOverView>() == nullptr)
        button->GameObject().AddComponent<ButtonsOverView>();
    return button;
}
