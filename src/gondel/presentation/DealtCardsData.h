#pragma once

#include <cstdint>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

// One picture card flown to the client's seat by the deal: its object, its
// deal index (from 1), its rectangle and the seat rectangle it flies to.
// The references read as null once the objects are gone.
struct DealtCardsData {
    engine::Ref<engine::GameObject> CardObject;
    int32_t CardId = 0;
    engine::Ref<engine::RectTransform> CardRectTransform;
    engine::Ref<engine::RectTransform> DestinationRectTransform;
};
