/*
 * Starts a clip, then waits out its length on a scaled-time delay instead of watching the player.
 * The delay's token joins the object's destruction with the caller's cancellation, so either one
 * ends the wait by throwing.
 */
#include "platform/socket/AsyncAnimationUtilities.h"

#include <cmath>
#include <optional>
#include <stdexcept>

#include "engine/core/Duration.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/DestroyTokens.h"
#include "engine/tasks/OnCancel.h"
#include "engine/tasks/Waits.h"

engine::Task<void> AsyncAnimationUtilities::PlayAsync(engine::Ref<engine::ClipPlayer> animation,
                                                      std::string animationName,
                                                      engine::CancellationToken cancellationToken) {
    if (!animation)
        co_return;
    const std::optional<engine::ClipInfo> clip = animation->GetClip(animationName);
    animation->Play(animationName);
    if (!clip)
        throw std::invalid_argument("The animation on '" + animation->GameObject().Path() +
                                    "' has no clip named '" + animationName + "'");
    engine::CancellationToken token = engine::DestroyToken(*animation);
    // Kept in the frame: the link lives as long as the wait needs it.
    std::optional<engine::CancellationTokenSource> linked;
    // A token that can't be cancelled adds nothing, so the destroy token then serves alone and no
    // linked source is made.
    if (cancellationToken.CanBeCanceled()) {
        linked.emplace(engine::CancellationTokenSource::CreateLinked(token, cancellationToken));
        token = linked->Token();
    }
    // Float arithmetic on purpose: a 0.3 s clip is 300 ms, not 301.
    const float milliseconds = std::ceil(clip->length * 1000.0f);
    engine::Duration wait = engine::Duration::max();  // a length beyond any wait
    // NaN fails every comparison, so without this test it would keep the maximum wait. Lengths
    // from 9.0e12 ms up, positive infinity included, do keep it, which spares them the cast to
    // int64_t.
    if (std::isnan(milliseconds))
        wait = engine::Duration::zero();
    else if (milliseconds < 9.0e12f)
        wait = engine::Milliseconds(static_cast<int64_t>(milliseconds));
    co_await engine::Delay(wait, token, engine::TimeSource::Scaled, engine::OnCancel::Throw);
}
