#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Duration.h"
#include "engine/core/WorldSystem.h"

namespace engine {

namespace detail {
class TweenCore;
}

// The per-world runner of tweens (World::System<TweenManager>()); game code
// uses Tweens instead. In the animate phase, after the animators, it moves
// every running tween by that phase's delta of the tween's time source, in
// the order the tweens were made. A tween made during the phase joins in the
// next frame's phase.
//
// Tweens whose target is destroyed are killed in the destroy phase (OnKill,
// no OnComplete); a tween nested in a sequence is killed alone and its
// sequence runs on. When the world itself goes, tweens are dropped without
// callbacks and their Completion tasks stay pending, as other waits do.
//
// Every tween, nested ones too, is made through Add (Tweens does it), and
// the manager keeps it while it is active, nested or not. So whether a
// destroyed object has tweens aimed at it is one walk of the manager's own
// lists, with no copy and no walk of the sequences: every object and
// component of a destroyed subtree is announced, and the answer is usually
// no.
class TweenManager : public WorldSystem {
public:
    // The phase order of the animate phase: animators first, then tweens.
    static constexpr int kPhaseOrder = 200;

    TweenManager() = default;
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    void OnPhase(FramePhase phase) override;
    void OnDestroying(Object& object) override;
    int PhaseOrder() const override { return kPhaseOrder; }

    // Starts running core (a new root tween).
    void Add(std::shared_ptr<detail::TweenCore> core);
    // Kills the running root tweens (not ones nested in a sequence) whose
    // target is `target` / whose id is `id`; returns how many. Tweens that
    // their callbacks start meanwhile are left running.
    int KillByTarget(const Object& target, bool complete);
    int KillById(std::string_view id, bool complete);
    // Root tweens and sequences still running.
    std::size_t ActiveCount() const;

private:
    void Compact();
    // Whether an active tween, root or nested, has `object` as its target.
    bool AnyActiveAimsAt(const Object& object) const;
    // Runs action on every tween that is active, not nested in a sequence
    // and matches. Copies nothing unless some tween matches; then it works
    // on a snapshot, since OnKill callbacks may start or kill tweens: the
    // tweens they start are not visited.
    template <typename Matches, typename Action>
    void ForEachActiveRoot(const Matches& matches, const Action& action);

    // Active tweens, roots and nested ones (which only their sequence moves).
    std::vector<std::shared_ptr<detail::TweenCore>> m_tweens;
    std::vector<std::shared_ptr<detail::TweenCore>> m_added;  // join at the next phase
    bool m_running = false;
    Duration m_lastRealtime{0};
    bool m_realtimeSampled = false;
};

}  // namespace engine
