/*
 * Keeps a number inside a range and mirrors it in the anchors of a fill and a handle. Setters and
 * pointer input meet in Set, which clamps, stores, redraws and then raises the event if asked to.
 * A press or drag goes through UpdateDrag, which turns the pointer's place into a fraction of the
 * track, and SetNormalizedValue, which turns that fraction into a value.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {

void SetAxis(Vector2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}

}  // namespace

void Slider::SetMinValue(float value) {
    m_min = value;
    Set(m_value, true);
}

void Slider::SetMaxValue(float value) {
    m_max = value;
    Set(m_value, true);
}

void Slider::SetWholeNumbers(bool value) {
    m_wholeNumbers = value;
    Set(m_value, true);
}

void Slider::SetDirection(SliderDirection direction) {
    m_direction = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    m_fillRect = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    m_handleRect = rect;
    UpdateVisuals();
}

float Slider::ClampValue(float value) const {
    const float lo = std::min(m_min, m_max);
    const float hi = std::max(m_min, m_max);
    // The range may be given backwards, but std::clamp needs its low bound first, hence lo and hi.
    // NaN becomes lo: once stored it would compare unequal to itself and make each later Set look
    // like a change.
    float v = std::isnan(value) ? lo : std::clamp(value, lo, hi);
    if (m_wholeNumbers)
        v = std::round(v);
    return v;
}

float Slider::NormalizedValue() const {
    if (m_min == m_max)
        return 0;
    // Works for a backwards range too: from 10 to 0, the value 2.5 gives -7.5 / -10 = 0.75.
    return std::clamp((m_value - m_min) / (m_max - m_min), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) {
    const float n = std::clamp(value, 0.0f, 1.0f);
    SetValue(m_min + (m_max - m_min) * n);
}

void Slider::Set(float value, bool notify) {
    const float clamped = ClampValue(value);
    if (clamped == m_value) {
        // The same value can need a new picture: at 5, raising the maximum from 10 to 20 moves the
        // fraction from 0.5 to 0.25.
        UpdateVisuals();
        return;
    }
    // Stored and drawn before the event, so a listener that reads the slider sees the new value.
    m_value = clamped;
    UpdateVisuals();
    if (notify)
        m_onValueChanged.Invoke(m_value);
}

void Slider::UpdateVisuals() {
    const int axis =
        (m_direction == SliderDirection::LeftToRight || m_direction == SliderDirection::RightToLeft)
            ? 0
            : 1;
    const bool reversed =
        m_direction == SliderDirection::RightToLeft || m_direction == SliderDirection::TopToBottom;
    const float n = NormalizedValue();
    if (RectTransform* fill = m_fillRect.Get()) {
        Vector2 anchorMin{0, 0};
        Vector2 anchorMax{1, 1};
        // At n = 0.25 the fill spans 0.75..1 when reversed and 0..0.25 otherwise; across the axis
        // it keeps the full 0..1.
        if (reversed)
            SetAxis(anchorMin, axis, 1 - n);
        else
            SetAxis(anchorMax, axis, n);
        fill->SetAnchorMin(anchorMin);
        fill->SetAnchorMax(anchorMax);
    }
    if (RectTransform* handle = m_handleRect.Get()) {
        Vector2 anchorMin{0, 0};
        Vector2 anchorMax{1, 1};
        // Both anchors meet at one point along the axis, so the handle moves without being
        // stretched by its parent there.
        SetAxis(anchorMin, axis, reversed ? 1 - n : n);
        SetAxis(anchorMax, axis, reversed ? 1 - n : n);
        handle->SetAnchorMin(anchorMin);
        handle->SetAnchorMax(anchorMax);
    }
}

void Slider::UpdateDrag(const PointerEventData& data) {
    // The handle's anchors are fractions of its parent, so measuring the pointer in that same
    // rectangle makes the handle follow it.
    RectTransform* area = nullptr;
    if (RectTransform* handle = m_handleRect.Get())
        area = dynamic_cast<RectTransform*>(handle->Parent());
    if (!area && m_fillRect)
        area = dynamic_cast<RectTransform*>(m_fillRect->Parent());
    if (!area)
        area = GameObject().RectTransformOrNull();
    if (!area)
        return;
    const engine::Canvas* canvas = Canvas::Enclosing(GameObject());
    const Camera* camera = canvas ? canvas->EventCamera() : nullptr;
    const std::optional<Vector2> local =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, data.Position, camera);
    if (!local)
        return;
    const bool horizontal =
        m_direction == SliderDirection::LeftToRight || m_direction == SliderDirection::RightToLeft;
    const bool reversed =
        m_direction == SliderDirection::RightToLeft || m_direction == SliderDirection::TopToBottom;
    const engine::Rect r = area->Rect();
    const float size = horizontal ? r.width : r.height;
    if (size <= 0)
        return;
    // With r.x = -100 and a width of 200, a local x of 50 gives 150 / 200 = 0.75, or 0.25 when
    // reversed.
    float n = ((horizontal ? local->x - r.x : local->y - r.y)) / size;
    n = std::clamp(n, 0.0f, 1.0f);
    SetNormalizedValue(reversed ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable())
        UpdateDrag(data);
}

// Nothing to record: OnDrag works from the pointer's absolute position, not from where the drag
// began.
void Slider::OnInitializePotentialDrag(PointerEventData&) {}

void Slider::OnDrag(PointerEventData& data) {
    if (IsInteractable())
        UpdateDrag(data);
}

void Slider::Enabled() {
    Selectable::Enabled();
    // Written directly rather than through Set, so bringing the value into range here raises no
    // event.
    m_value = ClampValue(m_value);
    UpdateVisuals();
}

}  // namespace engine
