#pragma once

#include <cstddef>
#include <functional>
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
// no OnComplete). When the world itself goes, tweens are dropped without
// callbacks and their Completion tasks stay pending, as other waits do.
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
    // Kills the running tweens whose target is `target` / whose id is `id`;
    // returns how many.
    int KillByTarget(const Object& target, bool complete);
    int KillById(std::string_view id, bool complete);
    // Root tweens and sequences still running.
    std::size_t ActiveCount() const;

private:
    void Compact();
    // Runs action on every tween that is active and not nested in a sequence.
    void ForEachActiveRoot(const std::function<void(detail::TweenCore&)>& action);

    std::vector<std::shared_ptr<detail::TweenCore>> m_tweens;
    std::vector<std::shared_ptr<detail::TweenCore>> m_added;  // join at the next phase
    bool m_running = false;
    Duration m_lastRealtime{0};
    bool m_realtimeSampled = false;
};

}  // namespace engine
