/*
 * Flies an item to a point on a card and reports the arrival on a separate timer. Initialize picks
 * the end point and starts Flight, which builds the tween sequence, starts Complete beside it and
 * waits for the sequence alone. Complete reads the callback, the target and the burst from
 * members, so Initialize sets them before the flight begins. CometEnd closes both the flight and
 * the early exit.
 */
#include "gondel/presentation/animations/GondelFreezeComet.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "gondel/presentation/table/GondelCardPresenter.h"
#include "gondel/presentation/table/GondelFreezeCardView.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// The sideways nudge of a comet that starts exactly above its target.
constexpr float SAME_X_OFFSET = 0.05f;
// The X curve's key value at the threshold distance.
constexpr float OFFSET_KEY_MAX = 1.2f;
constexpr float ZERO_THRESHOLD_VALUE = 0.01f;

void SetActive(const engine::Ref<engine::Transform>& transform, bool active) {
    if (transform)
        transform->GameObject().SetActive(active);
}

}  // namespace

engine::Task<void> GondelFreezeComet::Initialize(GondelCardPresenter* targetGondelCardPresenter,
                                                 CometCompleteAction onCometComplete) {
    _onCometComplete = std::move(onCometComplete);
    GondelFreezeCardView* overlay = targetGondelCardPresenter != nullptr
                                        ? targetGondelCardPresenter->FreezeCardView()
                                        : nullptr;
    // Only a card that lacks its overlay is worth a line; a null card takes the same exit
    // silently.
    if (targetGondelCardPresenter != nullptr && overlay == nullptr)
        QuarloLogger::Warn(
            "The freeze comet's target card has no freeze overlay; it flies to "
            "no card.");
    engine::RectTransform* end = overlay != nullptr ? overlay->GetFreezeCometTarget() : nullptr;
    // An unset _cometItem ends here too, without a warning.
    if (end == nullptr || !_cometItem) {
        _onCometComplete = nullptr;
        CometEnd();
        return engine::CompletedTask();
    }
    // The card cannot be null here, since end is only non-null when it came from the card's
    // overlay.
    _targetTransform = engine::Ref<engine::Transform>(&targetGondelCardPresenter->Transform());
    const engine::Vector3 at = end->Position();
    // The burst shows where the item lands, not where the comet starts.
    if (_particlesGondel)
        _particlesGondel->SetPosition(at);
    SetActive(_particlesGondel, false);
    SetActive(_cometItem, true);
    return DoAnimationForGoodItem(*_cometItem, at.x, at.y);
}

engine::Task<void> GondelFreezeComet::DoAnimationForGoodItem(engine::Transform& itemTransform,
                                                             float xPos, float yPos) {
    return Run(&GondelFreezeComet::Flight, this, engine::Ref<engine::Transform>(&itemTransform),
               xPos, yPos);
}

engine::Task<void> GondelFreezeComet::Flight(engine::Ref<engine::Transform> item, float xPos,
                                             float yPos) {
    const float a = Transform().Position().x;
    // A move between equal X values has no span for the X curve to shape, so the end is shifted
    // 0.05 left or right at random.
    if (a == xPos)
        xPos += engine::Random::Value() < 0.5f ? -SAME_X_OFFSET : SAME_X_OFFSET;
    // With a threshold of 0 the test below could not hold for any distance; 0.01 lets a nearly
    // vertical flight still get its key.
    if (_offsetTreshold == 0)
        _offsetTreshold = ZERO_THRESHOLD_VALUE;
    const float d = std::fabs(a - xPos);
    // The key's value grows with the distance: with the default threshold 0.3 and power 0, d =
    // 0.05 gives 0.05 / 0.3 * 1.2 = 0.2, and d = 0.15 gives 0.6.
    if (d < _offsetTreshold)
        _curveX.AddKey(_offsetKeyTime,
                       _offsetKeyPower + std::clamp(d / _offsetTreshold, 0.0f, 1.0f) *
                                             (OFFSET_KEY_MAX - _offsetKeyPower));
    engine::Transform& flying = *item;
    const engine::Duration flight = engine::Seconds(_animDuration);
    engine::Sequence sequence = engine::Tweens::Sequence();
    // The three tweens inserted at 0 run together for _animDuration; what is appended after them
    // starts when they end.
    sequence
        .Insert(engine::Duration(0), engine::Tweens::MoveX(flying, xPos, flight).SetEase(_curveX))
        .Insert(engine::Duration(0), engine::Tweens::MoveY(flying, yPos, flight).SetEase(_curveY))
        .Insert(engine::Duration(0),
                engine::Tweens::BlendableScaleBy(
                    flying, engine::Vector3(_scaleAmount, _scaleAmount, _scaleAmount), flight)
                    .SetEase(_curveScale));
    // Without a canvas group an empty interval takes the fade's place, so the sequence lasts
    // _animDuration + _fadeDuration either way.
    if (auto* group = flying.GameObject().GetComponent<engine::CanvasGroup>())
        sequence.Append(engine::Tweens::Fade(*group, 0, engine::Seconds(_fadeDuration)));
    else
        sequence.AppendInterval(engine::Seconds(_fadeDuration));
    sequence.SetTarget(flying);
    // Started without being awaited: waiting for it here would hold CometEnd back until the
    // callback had run.
    engine::Forget(InvokeCometCompletedAction(), "GondelFreezeComet.InvokeCometCompletedAction");
    co_await sequence.Completion();
    CometEnd();
}

engine::Task<void> GondelFreezeComet::InvokeCometCompletedAction() {
    return Run(&GondelFreezeComet::Complete, this);
}

engine::Task<void> GondelFreezeComet::Complete() {
    co_await engine::Delay(
        std::chrono::milliseconds(GeneralUtilities::ToMiliseconds(_onCometCompleteDelay)));
    if (_onCometComplete)
        _onCometComplete(_targetTransform.Get());
    // The burst comes up after the callback has returned, and also when no callback was given.
    SetActive(_particlesGondel, true);
}

// The delay counts from this call: a 1 s flight, a 0.2 s fade and a delay of 0.5 s remove the
// object about 1.7 s after the start.
void GondelFreezeComet::CometEnd() {
    engine::Destroy(&GameObject(), engine::Seconds(_delayBeforeDestroy));
}
