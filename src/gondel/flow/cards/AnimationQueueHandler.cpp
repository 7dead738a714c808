/*
 * Looks at which clips are playing now to choose between queuing the new clip and starting it at
 * once.
 */
#include "gondel/flow/cards/AnimationQueueHandler.h"

#include "engine/anim/ClipWrapMode.h"

void AnimationQueueHandler::Play(const std::string& animName) {
    engine::ClipPlayer* player = _animation.Get();
    if (player == nullptr)
        return;
    bool playing = false;
    bool looping = false;
    for (const engine::ClipInfo& clip : player->Clips()) {
        if (!player->IsPlaying(clip.name))
            continue;
        playing = true;
        // A single looping clip among those playing decides for Play, even when others would end.
        looping = looping || clip.wrapMode == engine::ClipWrapMode::Loop;
    }
    if (playing && !looping)
        player->CrossFadeQueued(animName, _animationsFadeLength);
    else
        player->Play(animName);
}
