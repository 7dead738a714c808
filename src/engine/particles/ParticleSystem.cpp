/*
 * Emits, moves and retires the particles of one emitter around a small state machine (Stopped,
 * Playing, Paused). Play from Stopped resets the run's clocks and generator; each Simulate then
 * turns the frame's delta into one Step, which ages the particles already out, uses up the start
 * delay, and walks the cycle time, emitting for each stretch. All emission ends in Emit, which
 * applies the particle limit. Playing and emitting are separate: a one-shot past its duration
 * stays Playing until its last particle is gone.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystemRunner.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

constexpr float kTwoPi = 6.28318530717958647692f;
// Longer phases are cut: a stalled frame must not emit a flood.
constexpr double kMaxStep = 0.25;
// Times this close count as equal, so that ten phases of 0.1 s reach 1 s.
constexpr double kTimeSlack = 1e-6;

// A constant range takes no draw from the generator, so making a range constant or variable shifts
// every later value that the same seed gives.
float Pick(Random::Generator& random, ParticleRange range) {
    return range.min == range.max ? range.min : random.Range(range.min, range.max);
}

bool Finite(float v) {
    return std::isfinite(v);
}

}  // namespace

// Made, destroyed, enabled or disabled, a system changes what the renderer
// draws in a canvas's order, as a graphic does.
ParticleSystem::ParticleSystem() : m_serial(++s_serials) {
    Graphic::NoteDrawSetChange();
}

ParticleSystem::~ParticleSystem() {
    Graphic::NoteDrawSetChange();
}

void ParticleSystem::Enabled() {
    Graphic::NoteDrawSetChange();
}

void ParticleSystem::Disabled() {
    Graphic::NoteDrawSetChange();
}

void ParticleSystem::Created() {
    World::Current().System<ParticleSystemRunner>().Register(*this);
    // Seed 0 means "not set". The draw starts at 1, so a drawn seed cannot be mistaken for an
    // unset one.
    if (m_seed == 0)
        m_seed = static_cast<uint32_t>(Random::Range(1, std::numeric_limits<int>::max()));
}

void ParticleSystem::Start() {
    // Only a Stopped system is started, so an earlier Play or Pause is left as it is. Children are
    // not started from here.
    if (m_playOnAwake && m_state == State::Stopped)
        PlaySelf();
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    if (!withChildren)
        return {this};
    return GameObject().GetComponentsInChildren<ParticleSystem>(IncludeInactive::Yes);
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* s : Family(withChildren))
        s->PlaySelf();
}

void ParticleSystem::PlaySelf() {
    if (m_state == State::Playing)
        return;
    // Resuming from Paused skips this block, so the delay, cycle time, rate carry and random
    // sequence go on where they were. Particles left from an earlier run are not cleared and count
    // against the limit.
    if (m_state == State::Stopped) {
        // A fresh run: the same seed gives the same particles.
        m_random = Random::Generator(m_seed);
        m_delayLeft = m_startDelay;
        m_time = 0;
        m_rateCarry = 0;
        m_cyclePending = true;
        m_particles.reserve(static_cast<std::size_t>(m_maxParticles));
    }
    m_state = State::Playing;
    m_emitting = true;
    Graphic::NoteVisualChange();
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    for (ParticleSystem* s : Family(withChildren)) {
        s->m_state = State::Stopped;
        s->m_emitting = false;
        if (behavior == StopBehavior::StopEmittingAndClear && !s->m_particles.empty()) {
            s->m_particles.clear();
            Graphic::NoteVisualChange();
        }
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* s : Family(withChildren)) {
        if (!s->m_particles.empty()) {
            s->m_particles.clear();
            Graphic::NoteVisualChange();
        }
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* s : Family(withChildren)) {
        // A Stopped system whose last particles are still out is not paused; they go on ageing.
        if (s->m_state == State::Playing)
            s->m_state = State::Paused;
    }
}

bool ParticleSystem::IsEmitting() const {
    // m_emitting stays true through a pause, so the state has to be checked too. The result is
    // also true during the start delay.
    return m_state == State::Playing && m_emitting;
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    const auto alive = [](const ParticleSystem& s) {
        return s.m_state != State::Stopped || !s.m_particles.empty();
    };
    if (!withChildren)
        return alive(*this);
    for (const ParticleSystem* s :
         GameObject().GetComponentsInChildren<ParticleSystem>(IncludeInactive::Yes)) {
        if (alive(*s))
            return true;
    }
    return false;
}

void ParticleSystem::SetMaxParticles(int32_t max) {
    if (max < 0) {
        Log::Warn("ParticleSystem on '" + GameObject().Path() + "': MaxParticles " +
                  std::to_string(max) + " is negative; 0 is used");
        max = 0;
    } else if (max > kMaxParticlesCap) {
        Log::Warn("ParticleSystem on '" + GameObject().Path() + "': MaxParticles " +
                  std::to_string(max) + " is over the cap; " + std::to_string(kMaxParticlesCap) +
                  " is used");
        max = kMaxParticlesCap;
    }
    m_maxParticles = max;
    // Emit subtracts the particle count from the limit as unsigned values, so the count must never
    // exceed it. New particles are appended, so the cut removes the newest.
    if (m_particles.size() > static_cast<std::size_t>(max))
        m_particles.resize(static_cast<std::size_t>(max));
}

void ParticleSystem::SetDuration(float seconds) {
    // A bad value keeps the old duration instead of becoming 0: with a duration of 0, a looping
    // Step would take steps of 0 and never use up its time.
    if (!Finite(seconds) || seconds <= 0) {
        Log::Warn("ParticleSystem on '" + GameObject().Path() +
                  "': a duration must be positive; kept at " + std::to_string(m_duration));
        return;
    }
    m_duration = seconds;
}

void ParticleSystem::SetStartDelay(float seconds) {
    if (!Finite(seconds) || seconds < 0) {
        Log::Warn("ParticleSystem on '" + GameObject().Path() +
                  "': a start delay cannot be negative; 0 is used");
        seconds = 0;
    }
    // Read only when a run starts from Stopped, so a change during a run counts from the next one.
    m_startDelay = seconds;
}

void ParticleSystem::SetEmissionRate(float perSecond) {
    if (!Finite(perSecond) || perSecond < 0) {
        Log::Warn("ParticleSystem on '" + GameObject().Path() +
                  "': an emission rate cannot be negative; 0 is used");
        perSecond = 0;
    }
    m_rate = perSecond;
}

void ParticleSystem::SetBursts(std::vector<ParticleBurst> bursts) {
    for (ParticleBurst& b : bursts) {
        // A bad burst stays in the list with count 0. For example, time -1 with count 20 becomes
        // time 0 with count 0.
        if (b.count < 0 || !Finite(b.time) || b.time < 0) {
            Log::Warn("ParticleSystem on '" + GameObject().Path() +
                      "': a burst with a negative count or time emits nothing");
            b.count = 0;
            b.time = Finite(b.time) ? std::max(b.time, 0.0f) : 0;
        }
        // With each count capped, adding one to a running total that is itself capped reaches
        // 20,000 at most, so the int sums in EmitBetween and StartCycle cannot overflow.
        b.count = std::min(b.count, kMaxParticlesCap);
    }
    std::stable_sort(
        bursts.begin(), bursts.end(),
        [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
    m_bursts = std::move(bursts);
}

void ParticleSystem::SetStartLifetime(ParticleRange seconds) {
    if (!Finite(seconds.min) || !Finite(seconds.max) || seconds.min < 0 || seconds.max < 0) {
        Log::Warn("ParticleSystem on '" + GameObject().Path() +
                  "': a lifetime cannot be negative; kept as it was");
        return;
    }
    m_lifetime = seconds;
}

void ParticleSystem::SetStartSize(ParticleRange size) {
    if (!Finite(size.min) || !Finite(size.max) || size.min < 0 || size.max < 0) {
        Log::Warn("ParticleSystem on '" + GameObject().Path() +
                  "': a size cannot be negative; kept as it was");
        return;
    }
    m_size = size;
}

void ParticleSystem::Emit(int count) {
    const std::size_t room = static_cast<std::size_t>(m_maxParticles) - m_particles.size();
    // Particles that find no room are dropped, not put off to a later phase.
    const std::size_t n = std::min(static_cast<std::size_t>(std::max(count, 0)), room);
    for (std::size_t i = 0; i < n; ++i) {
        Particle p;
        // The order of the draws is part of what a seed means: reordering them changes the
        // particles of every seeded system.
        const float angle = m_random.Range(0.0f, kTwoPi);
        const float speed = Pick(m_random, m_speed);
        p.velocity = Vector3{std::cos(angle), std::sin(angle), 0} * speed;
        p.size = Pick(m_random, m_size);
        p.color = Color::Lerp(m_color.min, m_color.max, m_random.Value());
        p.lifetime = Pick(m_random, m_lifetime);
        m_particles.push_back(p);
    }
}

void ParticleSystem::EmitBetween(double from, double to, double dt) {
    // The fraction of a particle is carried to the next call. At 10 per second and steps of 0.016
    // s each call adds 0.16; the seventh reaches 1.12, emits one particle and keeps 0.12.
    m_rateCarry += m_rate * dt;
    const double whole = std::floor(m_rateCarry);
    m_rateCarry -= whole;
    int count = static_cast<int>(std::min(whole, static_cast<double>(kMaxParticlesCap)));
    for (const ParticleBurst& b : m_bursts) {
        // A burst at 0 goes off when its cycle starts (StartCycle).
        if (b.time > from && b.time <= to)
            count = std::min(count + b.count, kMaxParticlesCap);
    }
    Emit(count);
}

void ParticleSystem::StartCycle() {
    int count = 0;
    for (const ParticleBurst& b : m_bursts) {
        if (b.time <= 0)
            count = std::min(count + b.count, kMaxParticlesCap);
    }
    Emit(count);
}

void ParticleSystem::Step(double dt) {
    // Age and move what is out; the dead go, the order of the others kept.
    const float fdt = static_cast<float>(dt);
    // Runs before any emission, so a new particle keeps age 0 and its start position until the
    // next phase. Velocity changes before position: from rest, gravity -10 over 0.1 s gives
    // velocity -1 and a move of -0.1.
    for (Particle& p : m_particles) {
        p.age += fdt;
        p.velocity += m_gravity * fdt;
        p.position += p.velocity * fdt;
    }
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!IsEmitting())
        return;
    if (m_delayLeft > 0) {
        m_delayLeft -= dt;
        if (m_delayLeft > kTimeSlack)
            return;
        // With 0.1 s of delay left and a phase of 0.25 s, the cycle gets the remaining 0.15 s.
        dt = std::max(0.0, -m_delayLeft);  // what is left of the phase after the delay
        m_delayLeft = 0;
    }
    // Done outside the loop below, so bursts at 0 go off even when the delay used up the whole
    // phase.
    if (m_cyclePending) {
        m_cyclePending = false;
        StartCycle();
    }
    double left = dt;
    // One phase can span several cycles. Looping with a duration of 0.1 s, a phase of 0.25 s takes
    // steps of 0.1, 0.1 and 0.05, starting a new cycle after each of the first two.
    while (left > 0 && m_emitting) {
        const double step = std::min(left, m_duration - m_time);
        const double from = m_time;
        m_time += step;
        EmitBetween(from, m_time, step);
        left -= step;
        if (m_time < m_duration - kTimeSlack)
            break;
        if (!m_loop) {
            m_emitting = false;  // the particles out live on
            break;
        }
        m_time = 0;
        StartCycle();
    }
}

void ParticleSystem::Simulate(engine::Duration scaledDelta, engine::Duration unscaledDelta) {
    if (m_state == State::Paused)
        return;
    // Taken before Step, which may remove the last particle; that phase must still count as a
    // visual change so that the particle disappears from the screen.
    const bool hadParticles = !m_particles.empty();
    // This also means that a stop that leaves no particle out, clearing included, never reaches
    // the stop action below.
    if (m_state == State::Stopped && !hadParticles)
        return;
    const double dt =
        std::clamp(ToSeconds(m_unscaled ? unscaledDelta : scaledDelta), 0.0, kMaxStep);
    Step(dt);
    // A system that ran its course stops once its last particle is gone.
    const bool wasRunning = m_state == State::Playing || hadParticles;
    if (m_state == State::Playing && !m_emitting && m_particles.empty())
        m_state = State::Stopped;
    if (hadParticles || !m_particles.empty())
        Graphic::NoteVisualChange();
    if (wasRunning && m_state == State::Stopped && m_particles.empty() &&
        m_stopAction == ParticleStopAction::Destroy && !GameObject().IsDestroyRequested())
        engine::Destroy(&GameObject());
}

}  // namespace engine
