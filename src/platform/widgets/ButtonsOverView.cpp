/*
 * Gives a control its hover and press feedback through the cursor and the scale. Pointer events
 * and the bound press methods all lead to Apply, which turns a state into a cursor and a scale.
 * Start finds the control, loads the shared cursor and sets up the click protection, so the delay
 * must be set before it runs. isOver records that a hover effect was applied, so that Disabled can
 * undo it.
 */
#include "platform/widgets/ButtonsOverView.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Cursor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Selectable.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"

namespace {

// Returns a reference to the one pointer all instances share, which lets Start fill it in place.
std::shared_ptr<const engine::Sprite>& SharedHandCursor() {
    static std::shared_ptr<const engine::Sprite> cursor;
    return cursor;
}

}  // namespace

void ButtonsOverView::OnPointerClick(engine::PointerEventData&) {
    OnPointerClick();
}

void ButtonsOverView::OnPointerClick() {
    Apply(Click_State::ClickDown, SharedHandCursor());
}

void ButtonsOverView::OnPointerClickUp() {
    Apply(Click_State::ClickUp, SharedHandCursor());
}

void ButtonsOverView::SetClickProtectionDelay(float seconds) {
    // Negative values and NaN leave the old delay in place.
    if (seconds >= 0)
        m_clickProtectionDelay = seconds;
}

bool ButtonsOverView::IsInteractableNow() const {
    return !m_selectable || m_selectable->Interactable();
}

void ButtonsOverView::ForceNormalCursor() {
    engine::Cursor::Set(nullptr, {0, 0}, engine::CursorMode::Auto);
}

ButtonDoubleClickProtection* ButtonsOverView::ProtectedButton() const {
    return _protectedButton.Get();
}

std::shared_ptr<const engine::Sprite> ButtonsOverView::HandCursor() {
    return SharedHandCursor();
}

void ButtonsOverView::OnPointerEnter(engine::PointerEventData&) {
    if (!GameObject().ActiveInHierarchy() || m_disabled)
        return;
    if (!m_selectable || m_selectable->Interactable() || showAlsoOnUninteractables) {
        // isOver is set only when the effect is shown, so a refused hover leaves nothing for
        // Disabled to undo.
        Apply(Click_State::Enter, SharedHandCursor());
        isOver = true;
    }
}

void ButtonsOverView::OnPointerExit(engine::PointerEventData&) {
    Apply(Click_State::Exit, nullptr);
    isOver = false;
}

void ButtonsOverView::Start() {
    // Loaded once for all instances; after a failed load the next one to start tries again.
    if (!SharedHandCursor())
        SharedHandCursor() = engine::Assets::LoadResource<engine::Sprite>(HAND_CURSOR_PATH);
    m_selectable = engine::Ref<engine::Selectable>(GameObject().GetComponent<engine::Selectable>());
    m_rect = engine::Ref<engine::RectTransform>(GameObject().RectTransformOrNull());
    // The cast gives null for other controls and for none, so only real buttons get a protection.
    auto* button = dynamic_cast<engine::Button*>(m_selectable.Get());
    if (button != nullptr && m_clickProtectionDelay > 0) {
        ButtonDoubleClickProtection& protection =
            ButtonUtils::GetButtonDoubleClickProtection(*button);
        protection.SetClickProtectionDelay(m_clickProtectionDelay);
        _protectedButton = engine::Ref<ButtonDoubleClickProtection>(&protection);
    }
}

void ButtonsOverView::Disabled() {
    // Undoes the hover here, so the cursor and scale do not stay behind when the object is
    // disabled under the pointer.
    if (isOver) {
        Apply(Click_State::Exit, nullptr);
        isOver = false;
    }
}

void ButtonsOverView::Apply(Click_State state,
                            const std::shared_ptr<const engine::Sprite>& cursor) {
    // Exit passes even when the effects are off, so a control switched off while hovered still
    // gives the cursor and scale back.
    if (state != Click_State::Exit && m_disabled)
        return;
    engine::Cursor::Set(cursor, {0, 0}, engine::CursorMode::Auto);
    if (!m_enable_scaling)
        return;
    // Exit and ClickUp both keep 1, so releasing over the control returns to 1, not to the hover
    // scale. The scale is absolute and replaces the one the transform had.
    float scale = 1;
    if (state == Click_State::Enter)
        scale = m_over_scale_factor;
    else if (state == Click_State::ClickDown)
        scale = m_click_scale_factor;
    Transform().SetLocalScale({scale, scale, scale});
}
