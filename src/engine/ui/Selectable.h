#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/SpriteState.h"

namespace engine {

class Graphic;

// Base of the controls a pointer can press (Button, Slider, InputField): the
// interactable flag and the visual states Normal, Highlighted (pointer
// over), Pressed (held and over), Selected and Disabled, shown on
// TargetGraphic by the Transition: a colour tint, a sprite swap (the target
// must be an Image), or nothing.
//
// A selectable is interactable when its own flag is set, it is enabled on an
// active object, and every enclosing CanvasGroup allows interaction. A
// non-interactable selectable still takes pointer events (and so swallows
// them) but does nothing with them.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class TransitionMode { None, ColorTint, SpriteSwap };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool value);
    // Interactable, enabled, active, and allowed by every enclosing group.
    bool IsInteractable() const;

    TransitionMode Transition() const { return m_transition; }
    void SetTransition(TransitionMode mode);
    const ColorBlock& Colors() const { return m_colors; }
    void SetColors(const ColorBlock& colors);
    const SpriteState& Sprites() const { return m_sprites; }
    void SetSprites(const SpriteState& sprites);
    // Not owned; null shows no transition.
    Graphic* TargetGraphic() const { return m_targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);

    // The state shown now.
    SelectionState CurrentState() const;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    Selectable() = default;

    void Enabled() override;
    void Disabled() override;
    // Groups change without telling their selectables: refresh every frame.
    void Update() override;
    void ApplyState();

private:
    bool m_interactable = true;
    TransitionMode m_transition = TransitionMode::ColorTint;
    ColorBlock m_colors;
    SpriteState m_sprites;
    Ref<Graphic> m_targetGraphic;
    bool m_pointerDown = false;
    bool m_pointerInside = false;
    bool m_selected = false;
    SelectionState m_shown = SelectionState::Normal;
    bool m_shownValid = false;
};

}  // namespace engine
