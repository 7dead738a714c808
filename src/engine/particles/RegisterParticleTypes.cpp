/*
 * Binds the particle value types, enums and component to the names under which the type registry
 * knows them. The value types and enums are registered ahead of the component. The names are
 * string literals apart from the C++ identifiers, so renaming a member in C++ leaves its
 * registered name as it was, while editing a string changes it for whatever looks it up.
 */
#include "engine/particles/RegisterParticleTypes.h"

#include "engine/assets/Sprite.h"
#include "engine/data/Types.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {

void RegisterParticleTypes(Types& types) {
    // Fields are bound by member pointer, with no accessor in between; the registration itself
    // imposes no order on min and max.
    types.Struct<ParticleRange>("engine.ParticleRange")
        .Field("min", &ParticleRange::min)
        .Field("max", &ParticleRange::max);
    types.Struct<ParticleColorRange>("engine.ParticleColorRange")
        .Field("min", &ParticleColorRange::min)
        .Field("max", &ParticleColorRange::max);
    types.Struct<ParticleBurst>("engine.ParticleBurst")
        .Field("time", &ParticleBurst::time)
        .Field("count", &ParticleBurst::count);
    // Enumerators are paired with their text by hand, so a new one needs its own entry here to
    // have a name.
    types.Enum<StopBehavior>("engine.StopBehavior",
                             {{"StopEmitting", StopBehavior::StopEmitting},
                              {"StopEmittingAndClear", StopBehavior::StopEmittingAndClear}});
    types.Enum<ParticleStopAction>(
        "engine.ParticleStopAction",
        {{"None", ParticleStopAction::None}, {"Destroy", ParticleStopAction::Destroy}});
    // Properties go through a getter and a setter rather than a field, so whatever a setter does
    // beyond storing also happens on a write by name. A new setting needs its own line here to be
    // reachable that way.
    types.Component<ParticleSystem>("engine.ParticleSystem")
        .Property("maxParticles", &ParticleSystem::MaxParticles, &ParticleSystem::SetMaxParticles)
        .Property("duration", &ParticleSystem::Duration, &ParticleSystem::SetDuration)
        .Property("loop", &ParticleSystem::Loop, &ParticleSystem::SetLoop)
        .Property("startDelay", &ParticleSystem::StartDelay, &ParticleSystem::SetStartDelay)
        .Property("playOnAwake", &ParticleSystem::PlayOnAwake, &ParticleSystem::SetPlayOnAwake)
        .Property("stopAction", &ParticleSystem::StopAction, &ParticleSystem::SetStopAction)
        .Property("useUnscaledTime", &ParticleSystem::UseUnscaledTime,
                  &ParticleSystem::SetUseUnscaledTime)
        .Property("emissionRate", &ParticleSystem::EmissionRate, &ParticleSystem::SetEmissionRate)
        .Property("bursts", &ParticleSystem::Bursts, &ParticleSystem::SetBursts)
        .Property("startLifetime", &ParticleSystem::StartLifetime,
                  &ParticleSystem::SetStartLifetime)
        .Property("startSpeed", &ParticleSystem::StartSpeed, &ParticleSystem::SetStartSpeed)
        .Property("startSize", &ParticleSystem::StartSize, &ParticleSystem::SetStartSize)
        .Property("startColor", &ParticleSystem::StartColor, &ParticleSystem::SetStartColor)
        .Property("gravity", &ParticleSystem::Gravity, &ParticleSystem::SetGravity)
        .Property("sprite", &ParticleSystem::GetSprite, &ParticleSystem::SetSprite)
        .Property("seed", &ParticleSystem::Seed, &ParticleSystem::SetSeed)
        .Method("Play", &ParticleSystem::Play)
        .Method("Clear", &ParticleSystem::Clear);
}

}  // namespace engine
