#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"

namespace engine {

// The per-world selected UI object: at most one (a focused input field, for
// instance). Selecting another object first tells the old one's
// IDeselectHandler components, then the new one's ISelectHandler ones, each
// call guarded. The event system clears the selection when a press lands
// outside the selected object. Main thread only.
class UiSelection : public WorldSystem {
public:
    // The selected object, or nullptr (also once it is destroyed).
    GameObject* Selected() const { return m_selected.Get(); }
    // Selects `object` (nullptr clears). Selecting the selected object again
    // does nothing.
    void Select(GameObject* object);

    static UiSelection& Current();

private:
    Ref<GameObject> m_selected;
    bool m_changing = false;
};

}  // namespace engine
