/*
 * Drives a seat's frozen state through one flag, m_isFrozen, which decides whether a freeze
 * request starts the freeze sequence or only changes the shown number. The freeze and change
 * sequences each start a clip, wait out that clip's length and then ask for the idle loop, which
 * is refused once the flag is cleared. The waits depend on the clip lengths, not on the clip
 * player, so the sequences also run through without a player.
 */
#include "gondel/presentation/animations/GondelPlayerFreezeView.h"

#include <chrono>
#include <string>

#include "cardgame/services/TaskUtils.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "platform/common/GeneralUtilities.h"

namespace {

engine::Task<bool> WaitSeconds(float seconds, const char* name, TaskType kind) {
    return TaskUtils::DoTask(
        engine::Delay(std::chrono::milliseconds(GeneralUtilities::ToMiliseconds(seconds))), name,
        kind);
}

}  // namespace

void GondelPlayerFreezeView::FreezePlayer(int32_t freezeTurnsAmount) {
    engine::Forget(Run(&GondelPlayerFreezeView::Freeze, this, freezeTurnsAmount),
                   "GondelPlayerFreezeView.FreezePlayer");
}

engine::Task<void> GondelPlayerFreezeView::Freeze(int32_t freezeTurnsAmount) {
    if (m_isFrozen) {
        co_await ChangeIndicatorNumber(freezeTurnsAmount);
        co_return;
    }
    // Set before the first wait, so a second request during the freeze clip takes the change path
    // instead of starting the freeze again.
    m_isFrozen = true;
    SetIndicatorNumber(freezeTurnsAmount);
    PlayClip(freezePlayerAnim);
    co_await WaitSeconds(freezePlayerAnim.length, "Wait for freeze player animation",
                         TaskType::Animation);
    PlayIdle();
}

void GondelPlayerFreezeView::UnfreezePlayer() {
    if (!m_isFrozen)
        return;
    // Cleared first, so that a freeze or change still waiting finds it false in PlayIdle and
    // cannot replace the unfreeze clip with the idle loop.
    m_isFrozen = false;
    if (engine::ClipPlayer* player = playerAnimation.Get())
        player->Stop();
    PlayClip(unfreezePlayerAnim);
}

engine::Task<void> GondelPlayerFreezeView::ChangeIndicatorNumber(int32_t updatedIndicatorNumber) {
    return Run(&GondelPlayerFreezeView::ChangeNumber, this, updatedIndicatorNumber);
}

engine::Task<void> GondelPlayerFreezeView::ChangeNumber(int32_t updatedIndicatorNumber) {
    if (updatedIndicatorNumber == _currentFrozenOutIndicator)
        co_return;
    if (engine::ClipPlayer* player = playerAnimation.Get())
        player->Stop();
    PlayClip(_changeFrozenOutIndicatorAnim);
    // Not awaited, so the delay runs alongside the clip: with a 1 s clip and a 0.4 s delay the
    // number changes at 0.4 s and the idle loop starts at 1 s.
    UpdateIndicatorWithAnimation(updatedIndicatorNumber);
    co_await WaitSeconds(_changeFrozenOutIndicatorAnim.length,
                         "wait for indicator change animation", TaskType::Delay);
    PlayIdle();
}

void GondelPlayerFreezeView::UpdateIndicatorWithAnimation(int32_t freezeTurnsAmount) {
    engine::Forget(Run(&GondelPlayerFreezeView::WriteNumberLater, this, freezeTurnsAmount),
                   "GondelPlayerFreezeView.UpdateIndicatorWithAnimation");
}

engine::Task<void> GondelPlayerFreezeView::WriteNumberLater(int32_t freezeTurnsAmount) {
    co_await WaitSeconds(_delayForChangeFrozenOutIndicator,
                         "delay for change frozen out indicator text", TaskType::Delay);
    SetIndicatorNumber(freezeTurnsAmount);
}

void GondelPlayerFreezeView::SetIndicatorNumber(int32_t freezeTurnsAmount) {
    if (engine::Text* text = _freezeIndicatorText.Get())
        text->SetText(std::to_string(freezeTurnsAmount));
}

void GondelPlayerFreezeView::PlayIdle() {
    if (m_isFrozen)
        PlayClip(freezeIdlePlayerAnim);
}

void GondelPlayerFreezeView::PlayClip(const engine::ClipInfo& clip) {
    if (engine::ClipPlayer* player = playerAnimation.Get())
        player->Play(clip.name);
}
