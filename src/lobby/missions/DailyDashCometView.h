#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/tasks/Task.h"
#include "engine/tween/AnimationCurve.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Template;
}  // namespace engine

// The reward comet of the lobby's missions tab: after a daily claim it flies
// one comet from the claimed challenge to the weekly panel. The comet (a
// copy of _cometItem; its second child holds the goods and has a canvas
// group) moves on two curves while its goods grow from nothing, then the
// goods fade; the start effect plays where it leaves, and the mission
// controller plays the weekly comet sound. The completion callback runs
// _onCometCompleteDelay seconds after the flight starts (not after it ends),
// and the comets go, with the view deactivated, _delayBeforeDestroy seconds
// after the flight. The view is active only while a comet flies. Main
// thread only.
class DailyDashCometView : public engine::Component {
public:
    // Template fields (seconds, or a scale factor).
    float _animDuration = 1.0f;
    float _fadeDuration = 0.2f;
    float _scaleAmount = 1.0f;
    float _onCometCompleteDelay = 1.0f;
    float _delayBeforeStart = 0.0f;
    float _delayBeforeDestroy = 0.5f;
    std::shared_ptr<engine::Template> _cometItem;
    engine::AnimationCurve _curveX;
    engine::AnimationCurve _curveY;
    engine::AnimationCurve _curveScale;
    engine::Ref<engine::ParticleSystem> _onStartEffect;

    // Flies one comet between the world positions; onComplete (may be
    // empty) runs after the completion delay. Completes when the flight
    // ends (or is killed); without a comet template it logs an Error,
    // calls nothing and ends.
    engine::Task<void> Initialize(engine::Vector3 startPosition, engine::Vector3 endPosition,
                                  std::function<void()> onCometComplete);

    // The comets of the flight not yet destroyed.
    const std::vector<engine::Ref<engine::GameObject>>& Comets() const { return m_comets; }

private:
    engine::Task<void> Fly(engine::Vector3 startPosition, engine::Vector3 endPosition);
    engine::Task<void> CompleteAfterDelay(std::function<void()> onCometComplete);
    engine::Task<void> CleanUpAfterDelay(std::vector<engine::Ref<engine::GameObject>> comets);

    std::function<void()> _onCometComplete;
    std::vector<engine::Ref<engine::GameObject>> m_comets;
};
