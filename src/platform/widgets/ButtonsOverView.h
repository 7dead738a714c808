#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class RectTransform;
class Selectable;
class Sprite;
struct PointerEventData;
}  // namespace engine

class ButtonDoubleClickProtection;

// The hover and press effects of a button or any other control: the hand
// cursor while the pointer is over it or presses it, optional scaling
// (m_over_scale_factor over it, m_click_scale_factor pressed, 1 otherwise),
// and, on a button, a click protection of m_clickProtectionDelay seconds
// (none at 0). The press and release effects are bound by the screen
// (OnPointerClick, OnPointerClickUp); enter and exit come from the pointer.
// On touch screens the cursor calls show nothing.
class ButtonsOverView : public engine::Component,
                        public engine::IPointerEnterHandler,
                        public engine::IPointerExitHandler {
public:
    enum class Click_State { Enter = 0, Exit = 1, ClickDown = 2, ClickUp = 3 };

    static constexpr const char* HAND_CURSOR_PATH = "Sprites/HandCursor";

    bool showAlsoOnUninteractables = false;
    float m_click_scale_factor = 0.98f;
    float m_clickProtectionDelay = 1.5f;
    bool m_enable_scaling = false;
    float m_over_scale_factor = 1.02f;

    // The press effect (the pointer data is not needed; the overload without
    // it is the one templates bind).
    void OnPointerClick(engine::PointerEventData& data);
    void OnPointerClick();
    // The release effect.
    void OnPointerClickUp();
    // Stores seconds when not negative; read before the first frame.
    void SetClickProtectionDelay(float seconds);
    // The control's own interactable flag (true without a control).
    bool IsInteractableNow() const;
    // Restores the system cursor.
    static void ForceNormalCursor();

    // The design's `Disabled` (renamed beside Component's Disabled hook):
    // switches the hover and press effects off.
    bool IsDisabled() const { return m_disabled; }
    void SetDisabled(bool disabled) { m_disabled = disabled; }
    bool IsOver() const { return isOver; }

    // The protection set up before the first frame, or null.
    ButtonDoubleClickProtection* ProtectedButton() const;
    // The hand cursor shared by every instance (null before the first one
    // started, or when the resource is missing).
    static std::shared_ptr<const engine::Sprite> HandCursor();

    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;

protected:
    void Start() override;
    void Disabled() override;

private:
    void Apply(Click_State state, const std::shared_ptr<const engine::Sprite>& cursor);

    bool isOver = false;
    engine::Ref<engine::RectTransform> m_rect;
    engine::Ref<engine::Selectable> m_selectable;
    engine::Ref<ButtonDoubleClickProtection> _protectedButton;
    bool m_disabled = false;
};
