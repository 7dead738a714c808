#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Duration.h"
#include "engine/core/Random.h"
#include "engine/core/Vector3.h"

namespace engine {

class Sprite;

// A value picked between min and max (both ends included) for each new
// particle; min == max is a constant.
struct ParticleRange {
    float min = 0;
    float max = 0;
    friend bool operator==(const ParticleRange&, const ParticleRange&) = default;
};

// A colour picked between two colours (each channel, by one random factor).
struct ParticleColorRange {
    Color min = Color::White();
    Color max = Color::White();
};

// `count` particles at once when a cycle's time passes `time` seconds.
struct ParticleBurst {
    float time = 0;
    int32_t count = 0;
};

// What a ParticleSystem's Stop does to the particles already out.
enum class StopBehavior { StopEmitting, StopEmittingAndClear };

// What a ParticleSystem does once it is done: nothing, or destroy its object
// (with whatever is below it). Meant for one-shot copies that nobody keeps.
enum class ParticleStopAction { None, Destroy };

// A particle emitter and its particles: sprites that start at the system's
// position (in its local space) with a random direction in the XY plane, a
// start speed, size, colour and lifetime, fall with `gravity` and vanish at
// the end of their life. Particles come from a steady rate per second and
// from bursts, during `duration` seconds after `startDelay` (again and again
// when looping), never more than MaxParticles at once.
//
// It runs in the animate phase on the scaled clock (or the unscaled one
// with UseUnscaledTime) and is drawn by the SDL renderer in the order of its
// canvas, like a graphic (see UiPainter); headless it keeps the same state. The simulation is
// repeatable: each Play from a stopped state restarts the system's own generator from its seed
// (taken from the world's Random when the system is made, unless set).
// A running system counts as a visual change in every phase in which it has
// or emits particles, so idle frames are only skipped once it is done.
//
// Play, Stop and Clear act on the systems on the children too unless told
// otherwise. Main thread only.
class ParticleSystem : public Component {
public:
    // The most particles one system may hold: a template asking for more
    // gets this many, with a Warn line.
    static constexpr int32_t kMaxParticlesCap = 10000;

    struct Particle {
        Vector3 position;  // local to the system
        Vector3 velocity;
        Color color;
        float size = 1;
        float age = 0;
        float lifetime = 1;
    };

    ParticleSystem();
    ~ParticleSystem() override;

    // Starts (or resumes after Pause) emitting; a system that plays already
    // goes on.
    void Play(bool withChildren = true);
    // No more particles; with StopEmittingAndClear the particles out go too.
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    // Removes the particles out (emission goes on when playing).
    void Clear(bool withChildren = true);
    // Freezes the particles and the emission until Play.
    void Pause(bool withChildren = true);
    bool IsPlaying() const { return m_state == State::Playing; }
    bool IsPaused() const { return m_state == State::Paused; }
    bool IsEmitting() const;
    // Playing or with particles out (the children's too when asked).
    bool IsAlive(bool withChildren = true) const;
    int32_t ParticleCount() const { return static_cast<int32_t>(m_particles.size()); }
    const std::vector<Particle>& Particles() const { return m_particles; }
    // Seconds into the current cycle (delay excluded).
    float Time() const { return static_cast<float>(m_time); }

    // --- settings (safe values; bad ones are refused with a Warn) -------
    int32_t MaxParticles() const { return m_maxParticles; }
    void SetMaxParticles(int32_t max);
    float Duration() const { return m_duration; }
    void SetDuration(float seconds);
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    float StartDelay() const { return m_startDelay; }
    void SetStartDelay(float seconds);
    bool PlayOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool play) { m_playOnAwake = play; }
    // Applied in the animate phase when a run ends: the system has stopped
    // emitting (its course ran out, or Stop) and its last particle is gone.
    // A looping system that is never stopped never ends; a Stop with no
    // particle out ends no run.
    ParticleStopAction StopAction() const { return m_stopAction; }
    void SetStopAction(ParticleStopAction action) { m_stopAction = action; }
    bool UseUnscaledTime() const { return m_unscaled; }
    void SetUseUnscaledTime(bool unscaled) { m_unscaled = unscaled; }
    // Particles per second.
    float EmissionRate() const { return m_rate; }
    void SetEmissionRate(float perSecond);
    const std::vector<ParticleBurst>& Bursts() const { return m_bursts; }
    void SetBursts(std::vector<ParticleBurst> bursts);
    ParticleRange StartLifetime() const { return m_lifetime; }
    void SetStartLifetime(ParticleRange seconds);
    ParticleRange StartSpeed() const { return m_speed; }
    void SetStartSpeed(ParticleRange speed) { m_speed = speed; }
    ParticleRange StartSize() const { return m_size; }
    void SetStartSize(ParticleRange size);
    ParticleColorRange StartColor() const { return m_color; }
    void SetStartColor(ParticleColorRange color) { m_color = color; }
    // Acceleration in local units per second squared.
    Vector3 Gravity() const { return m_gravity; }
    void SetGravity(Vector3 gravity) { m_gravity = gravity; }
    const std::shared_ptr<const Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { m_sprite = std::move(sprite); }
    uint32_t Seed() const { return m_seed; }
    void SetSeed(uint32_t seed) { m_seed = seed; }

    // The animate phase's step (ParticleSystemRunner).
    void Simulate(engine::Duration scaledDelta, engine::Duration unscaledDelta);
    // A number no other system of the process has (addresses are reused).
    uint64_t Serial() const { return m_serial; }

protected:
    void Created() override;
    void Start() override;
    void Enabled() override;
    void Disabled() override;

private:
    enum class State { Stopped, Playing, Paused };

    std::vector<ParticleSystem*> Family(bool withChildren);
    void PlaySelf();
    void Emit(int count);
    void Step(double dt);
    // Emits the rate's and bursts' particles of cycle time (from, to].
    void EmitBetween(double from, double to, double dt);
    // The bursts at 0 of a cycle that starts.
    void StartCycle();

    State m_state = State::Stopped;
    bool m_emitting = false;
    double m_delayLeft = 0;
    double m_time = 0;
    double m_rateCarry = 0;
    bool m_cyclePending = false;  // the first cycle has not started yet
    std::vector<Particle> m_particles;
    Random::Generator m_random{1};

    int32_t m_maxParticles = 1000;
    float m_duration = 5;
    bool m_loop = true;
    float m_startDelay = 0;
    bool m_playOnAwake = true;
    ParticleStopAction m_stopAction = ParticleStopAction::None;
    bool m_unscaled = false;
    float m_rate = 10;
    std::vector<ParticleBurst> m_bursts;
    ParticleRange m_lifetime{5, 5};
    ParticleRange m_speed{5, 5};
    ParticleRange m_size{1, 1};
    ParticleColorRange m_color;
    Vector3 m_gravity;
    std::shared_ptr<const Sprite> m_sprite;
    uint32_t m_seed = 0;
    uint64_t m_serial;
    inline static uint64_t s_serials = 0;
};

}  // namespace engine
