/*
 * Created looks up the two parts once, and PlayIntro hands the sequence to Run, which ties its
 * life to this component.
 */
#include "ui/IntroView.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Waits.h"
#include "platform/socket/AsyncAnimationUtilities.h"

void IntroView::Created() {
    _animation = engine::Ref<engine::ClipPlayer>(GameObject().GetComponent<engine::ClipPlayer>());
    _audioSource =
        engine::Ref<engine::AudioSource>(GameObject().GetComponent<engine::AudioSource>());
}

engine::Task<void> IntroView::PlayIntro() {
    return Run(&IntroView::PlayIntroBody, this);
}

engine::Task<void> IntroView::PlayIntroBody() {
    co_await engine::DelayFrames(_framesDelay);
    // The sound is started but not awaited, so it runs beside the clip and does not lengthen the
    // task.
    if (_audioSource)
        _audioSource->Play();
    if (!_animation)
        co_return;
    co_await AsyncAnimationUtilities::PlayAsync(_animation, _animation->DefaultClip());
}
