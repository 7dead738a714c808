#pragma once

#include <string>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/tasks/Routine.h"

// Loads an object template by key and puts an instance of it under its own
// object. Start Load with StartRoutine; Release gives the last load's
// template back to the catalogue. A load that fails creates nothing and adds
// no line of its own. Main thread only.
class KeyedAssetLoader : public engine::Component {
public:
    // The handle of the last Load (invalid before the first one finishes).
    const engine::AssetHandle<engine::Template>& opHandle() const { return m_opHandle; }

    // Loads key, keeps the handle in opHandle, waits for the load and, when
    // it succeeded, instantiates the template as a child of this object.
    engine::Routine Load(std::string key);
    // Releases the last load's handle.
    void Release();

private:
    engine::AssetHandle<engine::Template> m_opHandle;
};
