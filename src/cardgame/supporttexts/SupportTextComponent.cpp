/*
 * Fills a hint with its words and runs its timed life: entry clip, reading pause, exit clip,
 * finish event. PlayClip starts a clip and reports its length, which PlayOut uses as the time to
 * wait. InitComponent has to run before PlayAnimation, because the stored type picks the clips and
 * is what the event carries.
 */
#include "cardgame/supporttexts/SupportTextComponent.h"

#include <optional>

#include "cardgame/services/TaskUtils.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Text.h"
#include "platform/common/ActionUtilities.h"

void SupportTextComponent::InitComponent(SupportTextsType supportType,
                                         const std::string& notificationText) {
    if (engine::Text* text = _notificationText.Get())
        text->SetText(notificationText);
    _supportType = supportType;
}

void SupportTextComponent::PlayAnimation() {
    engine::Forget(Run(&SupportTextComponent::PlayOut, this), "SupportTextComponent.PlayAnimation");
}

// Zero is a valid result for a clip shorter than a millisecond, so callers test for a negative
// value. The fraction is cut off: a 1.25 s clip gives 1250.
int32_t SupportTextComponent::PlayClip(const std::string& suffix) {
    engine::ClipPlayer* player = _animation.Get();
    if (player == nullptr)
        return -1;
    const std::string name = SupportTextsTypeName(_supportType) + suffix;
    const std::optional<engine::ClipInfo> clip = player->GetClip(name);
    if (!clip || !player->Play(name))
        return -1;
    return static_cast<int32_t>(clip->length * 1000.0f);
}

engine::Task<void> SupportTextComponent::PlayOut() {
    const int32_t entry = PlayClip("_Entry");
    if (entry < 0)
        co_return;
    // One wait covers both the clip and the reading time: an entry clip of 1250 ms gives 1250 +
    // 2000 = 3250.
    const int32_t shown = entry + READ_TIME_MILLISECONDS;
    co_await TaskUtils::DoTask(engine::Delay(engine::Milliseconds(shown)),
                               "delay " + std::to_string(shown), TaskType::Delay);
    const int32_t exit = PlayClip("_Exit");
    if (exit < 0)
        co_return;
    co_await TaskUtils::DoTask(engine::Delay(engine::Milliseconds(exit)),
                               "Delay(" + std::to_string(exit), TaskType::Delay);
    // Kept as the last step because the presenter's handler destroys this component's object.
    ActionUtilities::SafeInvoke(OnFinishAnimation, _supportType);
}
