/*
 * Advances each layer of a controller through its states, calls the clip events that time passes
 * and writes the clips' tracks. Animate and Update both lead to Evaluate, which takes the layers
 * in index order; within a layer a pending Play or the time step comes first, then transitions,
 * then sampling. Parameter setters and Play only record values for the next evaluation to read.
 * m_parameters and m_layers run parallel to the controller's lists and are rebuilt together by
 * ResetToDefaults. Event handlers run in the middle of an evaluation and may cause such a rebuild,
 * so m_generation is compared after them and a false result unwinds the layer.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationEventDispatcher.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// Speed 1 skips the round trip through floating point, so ordinary playback adds the delta
// exactly.
Duration Scale(Duration d, float factor) {
    if (factor == 1)
        return d;
    // Seconds saturates, so a huge speed from data cannot overflow.
    return Seconds(ToSeconds(d) * factor);
}

// a + b for b >= 0, held at the largest time instead of overflowing.
Duration Add(Duration a, Duration b) {
    // Testing a + b > max would itself overflow; max - b cannot, because b is not negative.
    return a > Duration::max() - b ? Duration::max() : a + b;
}

// The hash overloads pass an empty name, so their warnings show the number instead. The text
// becomes part of WarnOnce's key, so a bad name and its hash are reported separately.
std::string Describe(int32_t hash, std::string_view name) {
    return name.empty() ? "with hash " + std::to_string(hash) : "'" + std::string(name) + "'";
}

}  // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

// Registration does not depend on being enabled; Animate tests that on each call.
void Animator::Created() {
    World::Current().System<AnimatorSystem>().Register(*this);
}

// With the flag set, parameters, state times, a running transition and a pending Play all stay as
// they were and carry on at the next evaluation.
void Animator::Disabled() {
    if (!m_keepStateOnDisable)
        ResetToDefaults();
}

bool Animator::IsActiveAndEnabled() const {
    return IsEnabled() && GameObject().ActiveInHierarchy();
}

// The reset must follow at once: until then the parameter and layer lists still have the old
// controller's sizes and indices. Passing the controller already in use also restarts it.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    m_controller = std::move(controller);
    ResetToDefaults();
}

// The count goes up even when no controller is set, so an evaluation further up the call stack
// sees that its layers are gone. m_warned is kept, so a reset does not repeat old warnings.
void Animator::ResetToDefaults() {
    ++m_generation;
    m_parameters.clear();
    m_layers.clear();
    if (!m_controller)
        return;
    // The order must match the controller's list: conditions refer to a parameter by index, and
    // Find reads its type from the same index.
    for (const auto& p : m_controller->parameters)
        m_parameters.push_back({AnimatorHash(p.name), p.defaultValue});
    for (const auto& layer : m_controller->layers) {
        // `entered` starts false, which makes the first evaluation run the default state's entry
        // events. A Play still pending from before is dropped.
        LayerRuntime runtime;
        runtime.current = layer.defaultState;
        m_layers.push_back(runtime);
    }
}

// The whole text is the key, so SetBool and GetBool on the same unknown name give one line each.
// The set is shared with the event dispatcher and the track binding, and is mutable so that const
// queries can warn too.
void Animator::WarnOnce(const std::string& what) const {
    if (!m_warned.insert(what).second)
        return;
    Log::Warn("Animator on '" + GameObject().Path() + "': " + what);
}

// Scans for the first entry with the hash. A type mismatch ends the search, and values are not
// converted: SetFloat on an Int parameter warns and changes nothing. Without a controller
// m_parameters is empty, so the loop does not reach m_controller.
const Animator::ParameterValue* Animator::Find(int32_t hash, std::string_view name, bool anyType,
                                               AnimatorParameterType type,
                                               const char* operation) const {
    for (std::size_t i = 0; i < m_parameters.size(); ++i) {
        if (m_parameters[i].hash != hash)
            continue;
        if (!anyType && m_controller->parameters[i].type != type) {
            WarnOnce(std::string(operation) + ": parameter " + Describe(hash, name) +
                     " has another type");
            return nullptr;
        }
        return &m_parameters[i];
    }
    WarnOnce(std::string(operation) + ": no parameter " + Describe(hash, name));
    return nullptr;
}

Animator::ParameterValue* Animator::Find(int32_t hash, std::string_view name, bool anyType,
                                         AnimatorParameterType type, const char* operation) {
    // Casting const away is valid because this overload runs on a non-const animator.
    return const_cast<ParameterValue*>(
        static_cast<const Animator*>(this)->Find(hash, name, anyType, type, operation));
}

// The value is a flag, not a count: two calls before an evaluation act as one.
void Animator::SetTrigger(std::string_view name) {
    if (auto* p =
            Find(AnimatorHash(name), name, false, AnimatorParameterType::Trigger, "SetTrigger"))
        p->value = 1;
}
void Animator::SetTrigger(int32_t hash) {
    if (auto* p = Find(hash, {}, false, AnimatorParameterType::Trigger, "SetTrigger"))
        p->value = 1;
}
void Animator::ResetTrigger(std::string_view name) {
    if (auto* p =
            Find(AnimatorHash(name), name, false, AnimatorParameterType::Trigger, "ResetTrigger"))
        p->value = 0;
}
void Animator::ResetTrigger(int32_t hash) {
    if (auto* p = Find(hash, {}, false, AnimatorParameterType::Trigger, "ResetTrigger"))
        p->value = 0;
}
bool Animator::GetTriggerSet(std::string_view name) const {
    auto* p =
        Find(AnimatorHash(name), name, false, AnimatorParameterType::Trigger, "GetTriggerSet");
    return p && p->value != 0;
}
bool Animator::GetTriggerSet(int32_t hash) const {
    auto* p = Find(hash, {}, false, AnimatorParameterType::Trigger, "GetTriggerSet");
    return p && p->value != 0;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (auto* p = Find(AnimatorHash(name), name, false, AnimatorParameterType::Bool, "SetBool"))
        p->value = value ? 1 : 0;
}
void Animator::SetBool(int32_t hash, bool value) {
    if (auto* p = Find(hash, {}, false, AnimatorParameterType::Bool, "SetBool"))
        p->value = value ? 1 : 0;
}
bool Animator::GetBool(std::string_view name) const {
    auto* p = Find(AnimatorHash(name), name, false, AnimatorParameterType::Bool, "GetBool");
    return p && p->value != 0;
}
bool Animator::GetBool(int32_t hash) const {
    auto* p = Find(hash, {}, false, AnimatorParameterType::Bool, "GetBool");
    return p && p->value != 0;
}
// Integers share the float storage that conditions compare against, which is exact for magnitudes
// up to 16777216.
void Animator::SetInteger(std::string_view name, int value) {
    if (auto* p = Find(AnimatorHash(name), name, false, AnimatorParameterType::Int, "SetInteger"))
        p->value = static_cast<float>(value);
}
void Animator::SetInteger(int32_t hash, int value) {
    if (auto* p = Find(hash, {}, false, AnimatorParameterType::Int, "SetInteger"))
        p->value = static_cast<float>(value);
}
// A missing parameter reads as 0, the same as a real 0; HasParameter tells the two apart.
int Animator::GetInteger(std::string_view name) const {
    auto* p = Find(AnimatorHash(name), name, false, AnimatorParameterType::Int, "GetInteger");
    return p ? static_cast<int>(p->value) : 0;
}
int Animator::GetInteger(int32_t hash) const {
    auto* p = Find(hash, {}, false, AnimatorParameterType::Int, "GetInteger");
    return p ? static_cast<int>(p->value) : 0;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (auto* p = Find(AnimatorHash(name), name, false, AnimatorParameterType::Float, "SetFloat"))
        p->value = value;
}
void Animator::SetFloat(int32_t hash, float value) {
    if (auto* p = Find(hash, {}, false, AnimatorParameterType::Float, "SetFloat"))
        p->value = value;
}
float Animator::GetFloat(std::string_view name) const {
    auto* p = Find(AnimatorHash(name), name, false, AnimatorParameterType::Float, "GetFloat");
    return p ? p->value : 0;
}
float Animator::GetFloat(int32_t hash) const {
    auto* p = Find(hash, {}, false, AnimatorParameterType::Float, "GetFloat");
    return p ? p->value : 0;
}

// Compares names rather than hashes and does not warn, so it suits asking about optional
// parameters.
bool Animator::HasParameter(std::string_view name, AnimatorParameterType type) const {
    if (!m_controller)
        return false;
    return std::any_of(m_controller->parameters.begin(), m_controller->parameters.end(),
                       [&](const auto& p) { return p.name == name && p.type == type; });
}

// A non-null result also proves the index valid for m_layers, which has one entry per controller
// layer; the queries below rely on this.
const AnimatorController::Layer* Animator::LayerAt(int layer) const {
    if (!m_controller || layer < 0 || layer >= static_cast<int>(m_controller->layers.size()))
        return nullptr;
    return &m_controller->layers[static_cast<std::size_t>(layer)];
}

// Index -1, used for "no current state" and "no transition", gives nullptr here, which Info turns
// into an empty answer.
const AnimatorController::State* Animator::StateAt(int layer, int state) const {
    const AnimatorController::Layer* l = LayerAt(layer);
    if (!l || state < 0 || state >= static_cast<int>(l->states.size()))
        return nullptr;
    return &l->states[static_cast<std::size_t>(state)];
}

// A state without a clip counts as one second long, so normalised and exit times still work: exit
// time 0.5 is then reached after 0.5 seconds at speed 1. Needs a controller to be set.
double Animator::BaseLength(const AnimatorController::State& state) const {
    if (state.clip < 0)
        return 1.0;
    return m_controller->clips[static_cast<std::size_t>(state.clip)].length;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    PlayHash(AnimatorHash(state), state, layer, normalizedTime);
}

void Animator::Play(int32_t stateHash, int layer, float normalizedTime) {
    PlayHash(stateHash, {}, layer, normalizedTime);
}

void Animator::PlayHash(int32_t hash, std::string_view name, int layer, float normalizedTime) {
    const AnimatorController::Layer* l = LayerAt(layer);
    if (!l) {
        WarnOnce("Play: no layer " + std::to_string(layer));
        return;
    }
    // Either the short or the full path hash matches, and the first state in list order wins. Only
    // the request is stored, so a second Play on the layer before the next evaluation replaces the
    // first.
    for (std::size_t i = 0; i < l->states.size(); ++i) {
        if (l->states[i].shortNameHash == hash || l->states[i].fullPathHash == hash) {
            m_layers[static_cast<std::size_t>(layer)].pendingPlay =
                std::make_pair(static_cast<int>(i), normalizedTime);
            return;
        }
    }
    WarnOnce("Play: no state " + Describe(hash, name) + " on layer " + std::to_string(layer));
}

// A negative delta counts as zero, so state time does not run backwards. Unlike Animate, this also
// evaluates a disabled or inactive animator.
void Animator::Update(Duration dt) {
    Evaluate(std::max(dt, Duration::zero()));
}

void Animator::Animate(Duration scaledDelta, Duration unscaledDelta) {
    if (!IsActiveAndEnabled())
        return;
    Evaluate(m_updateMode == AnimatorUpdateMode::UnscaledTime ? unscaledDelta : scaledDelta);
}

void Animator::Evaluate(Duration dt) {
    if (!m_controller)
        return;
    // A handler on one layer may rebuild m_layers, perhaps with another count. The remaining
    // layers are then left for the next evaluation instead of continuing with fresh ones halfway
    // through.
    const uint64_t generation = m_generation;
    for (int i = 0; i < static_cast<int>(m_layers.size()) && generation == m_generation; ++i)
        EvaluateLayer(i, dt);
}

const AnimationClip* Animator::ClipOf(int layer, int state) const {
    const AnimatorController::State* s = StateAt(layer, state);
    if (!s || s->clip < 0)
        return nullptr;
    return &m_controller->clips[static_cast<std::size_t>(s->clip)];
}

// Progress already includes |speed|, so only the direction matters here. With a 2-second clip at
// negative speed, progress 0.5 gives 1.5 and progress 3 gives -1; wrapping is left to the callee
// or to SampleTracks.
double Animator::ClipTime(int layer, int state, Duration progress) const {
    const AnimatorController::State* s = StateAt(layer, state);
    const AnimationClip* clip = ClipOf(layer, state);
    if (!s || !clip)
        return 0;
    // A negative speed plays the clip from its end backwards.
    return s->speed < 0 ? clip->length - ToSeconds(progress) : ToSeconds(progress);
}

// Equal `from` and `to` with `entered` set runs just the events at that time, which is how a
// state's entry is reported. After false, callers must return without using their LayerRuntime
// reference, as it may point into a cleared vector.
bool Animator::PassEvents(int layer, int state, Duration from, Duration to, bool entered) {
    const AnimationClip* clip = ClipOf(layer, state);
    // No handler runs on this path, so the generation needs no check.
    if (!clip || clip->events.empty())
        return !AnimationEventDispatcher::Gone(GameObject(), this);
    // A handler may replace the controller or reset the animator (by turning
    // its object off); the layer being evaluated is then gone.
    const uint64_t generation = m_generation;
    const bool going =
        AnimationEventDispatcher::Pass(GameObject(), this, *clip, ClipTime(layer, state, from),
                                       ClipTime(layer, state, to), entered, m_warned);
    return going && generation == m_generation;
}

// Writes the current state at full weight first, then the next state over it with the transition's
// weight, so the order of the two calls matters.
void Animator::SampleTracks(int index) {
    LayerRuntime& runtime = m_layers[static_cast<std::size_t>(index)];
    const auto sample = [&](ClipTracks& tracks, int state, Duration time, float weight) {
        const AnimationClip* clip = ClipOf(index, state);
        // Clearing drops what an earlier clip had bound, so a state without tracks does not keep
        // it.
        if (!clip || clip->tracks.empty()) {
            tracks.Clear();
            return;
        }
        tracks.Bind(GameObject(), *clip, m_warned);
        double t = ClipTime(index, state, time);
        if (clip->loop && clip->length > 0) {
            // fmod keeps the sign of its input, hence the added length: for a 2-second clip, 5
            // becomes 1, while -0.5 stays -0.5 and then becomes 1.5.
            t = std::fmod(t, static_cast<double>(clip->length));
            if (t < 0)
                t += clip->length;
        }
        tracks.Apply(static_cast<float>(t), weight);
    };
    sample(runtime.currentTracks, runtime.current, runtime.time, 1);
    if (runtime.next >= 0) {
        const double d = ToSeconds(runtime.transitionDuration);
        // 0.1 seconds into a 0.4-second transition gives weight 0.25. A zero duration would divide
        // by zero, so it counts as fully blended.
        const float w = d > 0 ? static_cast<float>(ToSeconds(runtime.transitionElapsed) / d) : 1;
        sample(runtime.nextTracks, runtime.next, runtime.nextTime, std::clamp(w, 0.0f, 1.0f));
    } else {
        runtime.nextTracks.Clear();
    }
}

void Animator::EvaluateLayer(int index, Duration dt) {
    LayerRuntime& runtime = m_layers[static_cast<std::size_t>(index)];
    const AnimatorController::Layer& layer = m_controller->layers[static_cast<std::size_t>(index)];
    if (runtime.current < 0)
        return;
    if (runtime.pendingPlay) {
        // The pair is copied and the request cleared before any event runs, so a Play called by a
        // handler stays pending for the next evaluation instead of being wiped.
        const auto [state, normalized] = *runtime.pendingPlay;
        runtime.pendingPlay.reset();
        runtime.current = state;
        // Normalised 0.5 in a state with a 2-second clip starts at 1 second. The delta is not
        // added in this branch.
        runtime.time =
            Seconds(normalized * BaseLength(layer.states[static_cast<std::size_t>(state)]));
        runtime.next = -1;
        runtime.transitionElapsed = runtime.transitionDuration = Duration::zero();
        runtime.entered = true;
        if (!PassEvents(index, runtime.current, runtime.time, runtime.time, true))
            return;
    } else {
        // Set before the events run, so a handler that calls Update does not enter the state a
        // second time.
        if (!runtime.entered) {
            // The default state is entered at the first evaluation.
            runtime.entered = true;
            if (!PassEvents(index, runtime.current, runtime.time, runtime.time, true))
                return;
        }
        // Entry covers exactly the start time and the step that follows excludes it, so an event
        // at the start is called once, not twice.
        if (dt > Duration::zero() && !AdvanceLayer(index, dt))
            return;
    }
    // A transition that ended in this step leaves next at -1, so another may start in the same
    // evaluation. One started here is sampled below at weight 0.
    if (runtime.next < 0 && !CheckTransitions(index))
        return;
    SampleTracks(index);
}

bool Animator::AdvanceLayer(int index, Duration dt) {
    LayerRuntime& runtime = m_layers[static_cast<std::size_t>(index)];
    const AnimatorController::Layer& layer = m_controller->layers[static_cast<std::size_t>(index)];
    {
        const auto& current = layer.states[static_cast<std::size_t>(runtime.current)];
        const Duration before = runtime.time;
        // State time is scaled by speed: a delta of 0.1 at speed 2 adds 0.2. The sign is dropped
        // because ClipTime handles direction.
        runtime.time = Add(runtime.time, Scale(dt, std::fabs(current.speed)));
        if (!PassEvents(index, runtime.current, before, runtime.time, false))
            return false;
        if (runtime.next >= 0) {
            const auto& next = layer.states[static_cast<std::size_t>(runtime.next)];
            const Duration nextBefore = runtime.nextTime;
            runtime.nextTime = Add(runtime.nextTime, Scale(dt, std::fabs(next.speed)));
            // The raw delta is used here, so a transition's length does not depend on the speed of
            // either state.
            runtime.transitionElapsed = Add(runtime.transitionElapsed, dt);
            if (!PassEvents(index, runtime.next, nextBefore, runtime.nextTime, false))
                return false;
            if (runtime.transitionElapsed >= runtime.transitionDuration) {
                runtime.current = runtime.next;
                // The destination keeps the time it gathered while blending, so it continues
                // rather than restarting.
                runtime.time = runtime.nextTime;
                runtime.next = -1;
                runtime.transitionElapsed = runtime.transitionDuration = Duration::zero();
                // The destination's track bindings move along with its state, ready for sampling
                // as the current one.
                std::swap(runtime.currentTracks, runtime.nextTracks);
            }
        }
    }
    return true;
}

// Searches the whole list for Any transitions before looking at the current state's own, so an Any
// transition wins even when listed later. Called only while no transition is running.
bool Animator::CheckTransitions(int index) {
    LayerRuntime& runtime = m_layers[static_cast<std::size_t>(index)];
    const AnimatorController::Layer& layer = m_controller->layers[static_cast<std::size_t>(index)];
    const AnimatorController::Transition* chosen = nullptr;
    for (const auto& t : layer.transitions) {
        if (t.from != AnimatorController::Transition::kAny)
            continue;
        // Without this skip, an Any transition on a bool that stays true would restart its own
        // destination at every evaluation.
        if (t.to == runtime.current && !t.toSelf)
            continue;
        if (Holds(t, runtime, index)) {
            chosen = &t;
            break;
        }
    }
    if (!chosen) {
        for (const auto& t : layer.transitions) {
            if (t.from == runtime.current && Holds(t, runtime, index)) {
                chosen = &t;
                break;
            }
        }
    }
    if (!chosen)
        return true;
    Start(*chosen, runtime);
    // The state entered (at once, or as the transition's destination).
    const int entered = runtime.next >= 0 ? runtime.next : runtime.current;
    // Start leaves next at -1 for an instant change, which tells the two cases apart; the time is
    // 0 in both.
    const Duration at = runtime.next >= 0 ? runtime.nextTime : runtime.time;
    return PassEvents(index, entered, at, at, true);
}

// Exit time and every condition must hold together; a transition with neither holds at once.
// Testing changes nothing, since triggers are cleared in Start, so a rejected transition leaves
// them set.
bool Animator::Holds(const AnimatorController::Transition& transition, const LayerRuntime& runtime,
                     int layer) const {
    if (transition.exitTime) {
        const auto* state = StateAt(layer, runtime.current);
        // State time is not wrapped, so exit time 1.5 on a 2-second looping clip means 3 seconds,
        // and once reached it stays satisfied until the state is left or restarted.
        const Duration exitAt = Seconds(*transition.exitTime * BaseLength(*state));
        if (runtime.time < exitAt)
            return false;
    }
    using Op = AnimatorController::ConditionOp;
    for (const auto& c : transition.conditions) {
        const float v = m_parameters[static_cast<std::size_t>(c.parameter)].value;
        bool ok = false;
        switch (c.op) {
            // A trigger reads like a bool here; only its consumption differs.
            case Op::Trigger:
            case Op::True:
                ok = v != 0;
                break;
            case Op::False:
                ok = v == 0;
                break;
            case Op::Eq:
                ok = v == c.value;
                break;
            case Op::Ne:
                ok = v != c.value;
                break;
            case Op::Gt:
                ok = v > c.value;
                break;
            case Op::Lt:
                ok = v < c.value;
                break;
        }
        if (!ok)
            return false;
    }
    return true;
}

void Animator::Start(const AnimatorController::Transition& transition, LayerRuntime& runtime) {
    // Goes by the parameter's type, not the condition's operator, so a trigger tested in any way
    // is cleared. Parameters belong to the whole animator: a trigger consumed by layer 0 is
    // already clear when layer 1 is checked in the same evaluation.
    for (const auto& c : transition.conditions) {
        const auto& parameter = m_controller->parameters[static_cast<std::size_t>(c.parameter)];
        if (parameter.type == AnimatorParameterType::Trigger)
            m_parameters[static_cast<std::size_t>(c.parameter)].value = 0;
    }
    // An instant change leaves `next` untouched, so the layer does not count as being in
    // transition.
    if (transition.duration <= 0) {
        runtime.current = transition.to;
        runtime.time = Duration::zero();
        return;
    }
    runtime.next = transition.to;
    runtime.nextTime = Duration::zero();
    runtime.transitionElapsed = Duration::zero();
    runtime.transitionDuration = Seconds(transition.duration);
}

// Length is the real playing time: a 3-second clip at speed 2 reports 1.5. Normalised time divides
// by the unscaled length because `time` already includes speed, and it counts loops: 3 seconds in
// a 2-second clip gives 1.5. Speed 0 reports the plain length, and an empty clip gives normalised
// time 0.
AnimatorStateInfo Animator::Info(int layer, int state, Duration time) const {
    const AnimatorController::State* s = StateAt(layer, state);
    if (!s)
        return {};
    const double base = BaseLength(*s);
    const double speed = std::fabs(s->speed);
    const double length = speed > 0 ? base / speed : base;
    const double normalized = base > 0 ? ToSeconds(time) / base : 0.0;
    return AnimatorStateInfo(s->shortNameHash, s->fullPathHash, static_cast<float>(length),
                             static_cast<float>(normalized), s->speed, s->loop);
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    if (!LayerAt(layer))
        return {};
    const LayerRuntime& r = m_layers[static_cast<std::size_t>(layer)];
    return Info(layer, r.current, r.time);
}

AnimatorStateInfo Animator::GetNextStateInfo(int layer) const {
    if (!LayerAt(layer))
        return {};
    const LayerRuntime& r = m_layers[static_cast<std::size_t>(layer)];
    return Info(layer, r.next, r.nextTime);
}

bool Animator::IsInTransition(int layer) const {
    return LayerAt(layer) && m_layers[static_cast<std::size_t>(layer)].next >= 0;
}

float Animator::GetTransitionDuration(int layer) const {
    if (!IsInTransition(layer))
        return 0;
    return static_cast<float>(
        ToSeconds(m_layers[static_cast<std::size_t>(layer)].transitionDuration));
}

int Animator::CurrentClipCount(int layer) const {
    if (!LayerAt(layer))
        return 0;
    const auto* s = StateAt(layer, m_layers[static_cast<std::size_t>(layer)].current);
    return (s && s->clip >= 0) ? 1 : 0;
}

// Tests the same two hashes as Play, so true means Play would find a state on that layer. It does
// not warn.
bool Animator::HasState(int layer, int32_t stateHash) const {
    const AnimatorController::Layer* l = LayerAt(layer);
    if (!l)
        return false;
    return std::any_of(l->states.begin(), l->states.end(), [&](const auto& s) {
        return s.shortNameHash == stateHash || s.fullPathHash == stateHash;
    });
}

// With duplicate names the lowest index is returned.
int Animator::LayerIndex(std::string_view name) const {
    if (!m_controller)
        return -1;
    for (std::size_t i = 0; i < m_controller->layers.size(); ++i) {
        if (m_controller->layers[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

int Animator::LayerCount() const {
    return m_controller ? static_cast<int>(m_controller->layers.size()) : 0;
}

std::vector<ClipInfo> Animator::Clips() const {
    std::vector<ClipInfo> clips;
    if (!m_controller)
        return clips;
    // Keeping the controller's order means a position here equals the clip index that states refer
    // to.
    for (const auto& c : m_controller->clips)
        clips.push_back({c.name, c.length, c.loop ? ClipWrapMode::Loop : ClipWrapMode::Once, 1});
    return clips;
}

}  // namespace engine
