#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorHash.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/AnimatorUpdateMode.h"
#include "engine/anim/ClipInfo.h"
#include "engine/anim/ClipTracks.h"
#include "engine/core/Component.h"
#include "engine/core/Duration.h"

namespace engine {

// Plays an AnimatorController: per layer one current state whose time
// advances, transitions between states driven by parameters and exit times.
// It keeps the timing and state queries that flows wait on, calls the clips'
// animation events (AnimationEventDispatcher: an event passed by the state's
// time, also across a loop's wrap and at entry) and writes their property
// tracks (ClipTracks: the current state's, blended with the next state's
// during a transition) in every evaluation.
//
// Evaluation runs in the animate phase while the animator is enabled and
// active (by the scaled or unscaled delta, see UpdateMode), or when Update
// is called. Per layer and evaluation: a pending Play jumps first (the jump
// counts no time); otherwise the state's time, and a running transition,
// advance by the delta. Then, unless a transition is running, the Any
// transitions and then the current state's are checked in list order, and
// the first that holds starts (at most one per layer and evaluation):
//   - a trigger it tests is consumed; a trigger no transition uses stays set
//     until consumed or reset;
//   - with duration 0 the destination becomes current at once, at time 0;
//     with duration d > 0 the source stays current and the destination is
//     the next state until d seconds have passed.
// Play and parameter changes thus act at the next evaluation; Update(0)
// evaluates now without moving time.
//
// On deactivation (or Enabled false) the animator goes back to its default
// states and parameters, unless KeepStateOnDisable is set.
//
// Unknown parameters, states and layers are ignored with one Warn line per
// name. Main thread only.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    // Replaces the controller and starts again from its default states and
    // parameters (entry events included); null stops playing. The
    // controller is shared, never changed.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& Controller() const { return m_controller; }

    static int32_t StringToHash(std::string_view name) { return AnimatorHash(name); }

    // --- parameters ------------------------------------------------------
    void SetTrigger(std::string_view name);
    void SetTrigger(int32_t hash);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int32_t hash);
    // True while the trigger is set and not yet consumed.
    bool GetTriggerSet(std::string_view name) const;
    bool GetTriggerSet(int32_t hash) const;
    void SetBool(std::string_view name, bool value);
    void SetBool(int32_t hash, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int32_t hash) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int32_t hash, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int32_t hash) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(int32_t hash, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int32_t hash) const;
    // Whether a parameter of that exact name and type exists.
    bool HasParameter(std::string_view name, AnimatorParameterType type) const;

    // --- playing ---------------------------------------------------------
    // Jumps to the state at the next evaluation, at normalizedTime, ending a
    // running transition.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
    void Play(int32_t stateHash, int layer = 0, float normalizedTime = 0);
    // Evaluates now, moving time by dt (0: apply pending changes only).
    void Update(Duration dt);

    // --- queries (a bad layer index gives empty answers) ----------------
    AnimatorStateInfo GetCurrentStateInfo(int layer) const;
    // The destination of the running transition, or an empty info.
    AnimatorStateInfo GetNextStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    // Seconds of the running transition; 0 when none.
    float GetTransitionDuration(int layer) const;
    // 1 when the current state has a clip, else 0.
    int CurrentClipCount(int layer) const;
    bool HasState(int layer, int32_t stateHash) const;
    // -1 when no layer has that name.
    int LayerIndex(std::string_view name) const;
    int LayerCount() const;
    // Name and length of every clip of the controller, in its order.
    std::vector<ClipInfo> Clips() const;

    // --- settings --------------------------------------------------------
    bool IsActiveAndEnabled() const;
    AnimatorUpdateMode UpdateMode() const { return m_updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { m_updateMode = mode; }
    bool KeepStateOnDisable() const { return m_keepStateOnDisable; }
    void SetKeepStateOnDisable(bool keep) { m_keepStateOnDisable = keep; }

    // The animate phase's evaluation (AnimatorSystem).
    void Animate(Duration scaledDelta, Duration unscaledDelta);

protected:
    // The frame hooks keep their names beside Update(dt) and the private
    // Start of a transition.
    using Component::Start;
    using Component::Update;
    void Created() override;
    void Disabled() override;

private:
    struct ParameterValue {
        int32_t hash = 0;
        float value = 0;  // bools and triggers as 0/1
    };
    struct LayerRuntime {
        int current = -1;
        Duration time{0};  // in the current state, speed applied
        int next = -1;
        Duration nextTime{0};
        Duration transitionElapsed{0};
        Duration transitionDuration{0};
        std::optional<std::pair<int, float>> pendingPlay;  // state, normalised time
        bool entered = false;  // the entry events of the first state ran
        ClipTracks currentTracks;
        ClipTracks nextTracks;
    };

    void ResetToDefaults();
    void Evaluate(Duration dt);
    void EvaluateLayer(int index, Duration dt);
    // Moves the layer's time (and a running transition) by dt; false when an
    // event handler removed the object.
    bool AdvanceLayer(int index, Duration dt);
    // Starts the first transition that holds; false when an event handler
    // removed the object.
    bool CheckTransitions(int index);
    const AnimationClip* ClipOf(int layer, int state) const;
    // Clip time of a state at a progress (time at |speed|), unwrapped.
    double ClipTime(int layer, int state, Duration progress) const;
    // Calls the events the state's clip passes; false when the object went.
    bool PassEvents(int layer, int state, Duration from, Duration to, bool entered);
    void SampleTracks(int index);
    bool Holds(const AnimatorController::Transition& transition, const LayerRuntime& runtime,
               int layer) const;
    void Start(const AnimatorController::Transition& transition, LayerRuntime& runtime);
    // The parameter for name/hash with the given types, or nullptr (Warn).
    ParameterValue* Find(int32_t hash, std::string_view name, bool anyType,
                         AnimatorParameterType type, const char* operation);
    const ParameterValue* Find(int32_t hash, std::string_view name, bool anyType,
                               AnimatorParameterType type, const char* operation) const;
    void PlayHash(int32_t hash, std::string_view name, int layer, float normalizedTime);
    const AnimatorController::Layer* LayerAt(int layer) const;
    const AnimatorController::State* StateAt(int layer, int state) const;
    // Seconds of one pass at speed 1 (the clip's length, or 1 without one).
    double BaseLength(const AnimatorController::State& state) const;
    AnimatorStateInfo Info(int layer, int state, Duration time) const;
    void WarnOnce(const std::string& what) const;

    std::shared_ptr<const AnimatorController> m_controller;
    std::vector<ParameterValue> m_parameters;
    std::vector<LayerRuntime> m_layers;
    AnimatorUpdateMode m_updateMode = AnimatorUpdateMode::Normal;
    bool m_keepStateOnDisable = false;
    mutable std::unordered_set<std::string> m_warned;
    uint64_t m_generation = 0;  // counts resets, which rebuild m_layers
};

}  // namespace engine
