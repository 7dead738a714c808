/*
 * Reduces pointer, selection and interactability flags to one visual state and shows it on the
 * target graphic. Event handlers and setters store their change and then call ApplyState, which
 * asks CurrentState for the state and goes on only when it differs from the one last applied.
 * Setters that change how a state looks clear m_shownValid first, since the state itself would
 * still compare equal and the new look would not appear.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

void Selectable::SetInteractable(bool value) {
    m_interactable = value;
    ApplyState();
}

bool Selectable::IsInteractable() const {
    return m_interactable && IsEnabled() && GameObject().ActiveInHierarchy() &&
           CanvasGroup::AllowsInteraction(GameObject());
}

void Selectable::SetTransition(TransitionMode mode) {
    m_transition = mode;
    m_shownValid = false;
    ApplyState();
}

void Selectable::SetColors(const ColorBlock& colors) {
    m_colors = colors;
    m_shownValid = false;
    ApplyState();
}

void Selectable::SetSprites(const SpriteState& sprites) {
    m_sprites = sprites;
    m_shownValid = false;
    ApplyState();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    m_targetGraphic = graphic;
    m_shownValid = false;
    ApplyState();
}

Selectable::SelectionState Selectable::CurrentState() const {
    // The order of the tests settles which state wins when several flags hold. A selected control
    // under the pointer shows Selected, not Highlighted. A press dragged off the control drops to
    // Selected or Normal, and shows Pressed again if the pointer returns before release, because
    // m_pointerDown stays set.
    if (!IsInteractable())
        return SelectionState::Disabled;
    if (m_pointerDown && m_pointerInside)
        return SelectionState::Pressed;
    if (m_selected)
        return SelectionState::Selected;
    if (m_pointerInside)
        return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::ApplyState() {
    const SelectionState state = CurrentState();
    if (m_shownValid && state == m_shown)
        return;
    // Recorded before the target is checked, so a control without a graphic does not retry every
    // frame; SetTargetGraphic invalidates the record when one arrives.
    m_shown = state;
    m_shownValid = true;
    Graphic* target = m_targetGraphic.Get();
    if (!target)
        return;
    switch (m_transition) {
        case TransitionMode::None:
            break;
        case TransitionMode::ColorTint: {
            Color tint = m_colors.NormalColor;
            switch (state) {
                case SelectionState::Normal:
                    tint = m_colors.NormalColor;
                    break;
                case SelectionState::Highlighted:
                    tint = m_colors.HighlightedColor;
                    break;
                case SelectionState::Pressed:
                    tint = m_colors.PressedColor;
                    break;
                case SelectionState::Selected:
                    tint = m_colors.SelectedColor;
                    break;
                case SelectionState::Disabled:
                    tint = m_colors.DisabledColor;
                    break;
            }
            const float m = m_colors.ColorMultiplier;
            // The multiplier scales alpha along with the colour: with a multiplier of 2, an alpha
            // of 0.25 is passed on as 0.5.
            target->SetTintColor({tint.r * m, tint.g * m, tint.b * m, tint.a * m});
            break;
        }
        case TransitionMode::SpriteSwap: {
            auto* image = dynamic_cast<Image*>(target);
            if (!image)
                break;
            std::shared_ptr<const Sprite> sprite;
            switch (state) {
                // Normal has no sprite of its own: the pointer stays null and the image is given a
                // null override.
                case SelectionState::Normal:
                    break;
                case SelectionState::Highlighted:
                    sprite = m_sprites.HighlightedSprite;
                    break;
                case SelectionState::Pressed:
                    sprite = m_sprites.PressedSprite;
                    break;
                case SelectionState::Selected:
                    sprite = m_sprites.SelectedSprite;
                    break;
                case SelectionState::Disabled:
                    sprite = m_sprites.DisabledSprite;
                    break;
            }
            image->SetOverrideSprite(std::move(sprite));
            break;
        }
    }
}

void Selectable::OnPointerDown(PointerEventData&) {
    // Kept even while the control is not interactable; CurrentState masks it with Disabled. A
    // control that becomes interactable under a held pointer therefore shows Pressed.
    m_pointerDown = true;
    ApplyState();
}

void Selectable::OnPointerUp(PointerEventData&) {
    m_pointerDown = false;
    ApplyState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    m_pointerInside = true;
    ApplyState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    m_pointerInside = false;
    ApplyState();
}

void Selectable::OnSelect() {
    m_selected = true;
    ApplyState();
}

void Selectable::OnDeselect() {
    m_selected = false;
    ApplyState();
}

void Selectable::Enabled() {
    m_shownValid = false;
    ApplyState();
}

void Selectable::Disabled() {
    // Input flags do not outlive a disable, so the control does not come back looking pressed,
    // hovered or selected.
    m_pointerDown = false;
    m_pointerInside = false;
    m_selected = false;
    m_shownValid = false;
}

void Selectable::Update() {
    // On most frames this ends at the comparison in ApplyState, without touching the graphic.
    ApplyState();
}

}  // namespace engine
