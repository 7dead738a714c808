#pragma once

#include "engine/core/Ref.h"
#include "engine/events/UiEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;
class Types;
void RegisterUiTypes(Types& types);

// A value between MinValue and MaxValue shown by a fill and a handle.
//
// Value is clamped into the range (and rounded with WholeNumbers); setting
// it raises OnValueChanged only when the stored value changes.
// SetValueWithoutNotify never raises. Changing the range re-clamps the value
// (raising when that changes it). The fill rect's anchors cover 0..the
// normalised value along Direction (1 - value..1 when reversed); the handle
// rect's anchors sit at the normalised value.
//
// A press or drag on an interactable slider sets the value from the pointer:
// its place along Direction inside the handle's parent rectangle (the fill's
// parent without a handle, the slider's own rectangle without either),
// clamped to the ends and rounded with WholeNumbers.
class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float MinValue() const { return m_min; }
    void SetMinValue(float value);
    float MaxValue() const { return m_max; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return m_wholeNumbers; }
    void SetWholeNumbers(bool value);
    float Value() const { return m_value; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // 0..1 across the range (0 when the range is empty).
    float NormalizedValue() const;
    void SetNormalizedValue(float value);
    SliderDirection Direction() const { return m_direction; }
    void SetDirection(SliderDirection direction);

    // Not owned; may be null.
    RectTransform* FillRect() const { return m_fillRect.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const { return m_handleRect.Get(); }
    void SetHandleRect(RectTransform* rect);

    UiEvent<float>& OnValueChanged() { return m_onValueChanged; }

    void OnPointerDown(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

protected:
    void Enabled() override;

private:
    // Data sets the range without notifying (see RegisterUiTypes).
    friend void RegisterUiTypes(Types& types);

    void Set(float value, bool notify);
    float ClampValue(float value) const;
    void UpdateVisuals();
    // Sets the value from a screen point (see the class comment).
    void UpdateDrag(const PointerEventData& data);

    float m_min = 0;
    float m_max = 1;
    bool m_wholeNumbers = false;
    float m_value = 0;
    SliderDirection m_direction = SliderDirection::LeftToRight;
    Ref<RectTransform> m_fillRect;
    Ref<RectTransform> m_handleRect;
    UiEvent<float> m_onValueChanged;
};

}  // namespace engine
