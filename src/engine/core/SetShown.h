#pragma once

#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

// Shows or hides what a template reference names: the game object itself,
// or the object a component sits on. Nothing when the target is gone, as a
// view's optional parts may be left out of its template.
template <typename T>
void SetShown(const Ref<T>& target, bool shown) {
    T* live = target.Get();
    if (live == nullptr)
        return;
    if constexpr (std::is_base_of_v<GameObject, T>)
        live->SetActive(shown);
    else
        live->GameObject().SetActive(shown);
}

}  // namespace engine
