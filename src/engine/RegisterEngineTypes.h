#pragma once

#include "engine/anim/RegisterAnimTypes.h"
#include "engine/assets/RegisterAssetTypes.h"
#include "engine/audio/RegisterAudioTypes.h"
#include "engine/data/RegisterDataTypes.h"
#include "engine/data/Types.h"
#include "engine/input/RegisterInputTypes.h"
#include "engine/particles/RegisterParticleTypes.h"
#include "engine/tween/RegisterTweenTypes.h"
#include "engine/ui/RegisterUiTypes.h"

namespace engine {

// Registers every engine module's data types ("engine." names) and
// installs the data loaders (template files, the asset resolver, the
// catalogue's animator controller loader): RegisterDataTypes first, then
// assets, tween, anim, audio, ui, input and particles. Call once from main and from
// test fixtures before reading any template, scene or catalogue; calling it
// again is harmless.
//
// Inline here, at the top of the engine layer, because it needs every
// engine module: it belongs to the `engine` target that links them all, and
// no module library may link its siblings above it.
inline void RegisterEngineTypes(Types& types) {
    RegisterDataTypes(types);
    RegisterAssetTypes(types);
    RegisterTweenTypes(types);
    RegisterAnimTypes(types);
    RegisterAudioTypes(types);
    RegisterUiTypes(types);
    RegisterInputTypes(types);
    RegisterParticleTypes(types);
}

}  // namespace engine
