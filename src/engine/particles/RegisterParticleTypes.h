#pragma once

namespace engine {

class Types;

// Registers the particle types: engine.ParticleSystem with its settings and
// the value types engine.ParticleRange, engine.ParticleColorRange,
// engine.ParticleBurst and engine.StopBehavior.
void RegisterParticleTypes(Types& types);

}  // namespace engine
