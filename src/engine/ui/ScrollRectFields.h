/*
 * Binds a scroll view's settings, change event and some of its methods to the names that data
 * uses, on the TypeBuilder of ScrollRect or of a type derived from it. Values pass through the
 * public getters and setters, so what a setter enforces, such as raising a negative elasticity to
 * 0, holds for data as well.
 */
#pragma once

#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/data/Types.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

// The data fields and methods of engine.ScrollRect, for its registration and
// for every registered scroll view derived from it (which data then sets as
// it sets the engine's own).
template <typename T>
void ScrollRectFields(TypeBuilder<T>& scroll) {
    // onValueChanged names one accessor and no setter, because that accessor returns a reference
    // to the event itself.
    scroll.Property("horizontal", &ScrollRect::Horizontal, &ScrollRect::SetHorizontal)
        .Property("vertical", &ScrollRect::Vertical, &ScrollRect::SetVertical)
        .Property("movementType", &ScrollRect::GetMovementType, &ScrollRect::SetMovementType)
        .Property("elasticity", &ScrollRect::Elasticity, &ScrollRect::SetElasticity)
        .Property("inertia", &ScrollRect::Inertia, &ScrollRect::SetInertia)
        .Property("decelerationRate", &ScrollRect::DecelerationRate,
                  &ScrollRect::SetDecelerationRate)
        .Property("scrollSensitivity", &ScrollRect::ScrollSensitivity,
                  &ScrollRect::SetScrollSensitivity)
        .Property("onValueChanged", &ScrollRect::OnValueChanged)
        .Method("StopMovement", &ScrollRect::StopMovement)
        .Method("SetHorizontalNormalizedPosition", &ScrollRect::SetHorizontalNormalizedPosition)
        .Method("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition);
    // Lambdas bridge the types: ScrollRect hands out and takes raw pointers, while the property's
    // value is a Ref. The viewport below does the same.
    scroll.Property(
        "content", [](const T& self) { return Ref<RectTransform>(self.Content()); },
        [](T& self, Ref<RectTransform> target) { self.SetContent(target.Get()); });
    scroll.Property(
        "viewport", [](const T& self) { return Ref<RectTransform>(self.Viewport()); },
        [](T& self, Ref<RectTransform> target) { self.SetViewport(target.Get()); });
}

}  // namespace engine
