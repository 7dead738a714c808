/*
 * Fills the texts of a social connect or disconnect overlay and drives its animator through two
 * phases. SetConnecting and SetDisconnecting choose a pair of texts and fire the in-progress
 * trigger; ShowConnectionSuccessful later fires the completed trigger and waits for that state to
 * play.
 */
#include "ui/QuarloLoadingSocialOverlay.h"

#include "engine/anim/Animator.h"
#include "engine/core/Duration.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Text.h"
#include "platform/common/GeneralUtilities.h"

namespace {

std::string WithService(std::string text, SocialService service) {
    const std::string name(SocialServiceName(service));
    // The search resumes behind the inserted name, so a name that itself held "{0}" could not make
    // the loop run forever.
    for (std::size_t at = text.find("{0}"); at != std::string::npos;
         at = text.find("{0}", at + name.size()))
        text.replace(at, 3, name);
    return text;
}

}  // namespace

void QuarloLoadingSocialOverlay::SetConnecting(SocialService service) {
    SetTextsAndTriggerInProgressAnimation(CONNECTING_TEXT, CONNECTED_TEXT, service);
}

void QuarloLoadingSocialOverlay::SetDisconnecting(SocialService service) {
    SetTextsAndTriggerInProgressAnimation(DISCONNECTING_TEXT, DISCONNECTED_TEXT, service);
}

void QuarloLoadingSocialOverlay::SetTextsAndTriggerInProgressAnimation(
    const std::string& inProgress, const std::string& completed, SocialService service) {
    if (inProgressText)
        inProgressText->SetText(WithService(inProgress, service));
    if (operationCompletedText)
        operationCompletedText->SetText(WithService(completed, service));
    if (animator)
        animator->SetTrigger(triggerInProgress);
}

engine::Task<void> QuarloLoadingSocialOverlay::ShowConnectionSuccessful() {
    return Run(&QuarloLoadingSocialOverlay::ShowConnectionSuccessfulBody, this);
}

engine::Task<void> QuarloLoadingSocialOverlay::ShowConnectionSuccessfulBody() {
    if (!animator)
        co_return;
    animator->SetTrigger(triggerCompleted);
    // A zero-length update lets the animator take in the trigger without advancing time; the
    // state's length is read a frame later, once the switch has had a chance to happen.
    animator->Update(engine::Duration::zero());
    co_await engine::NextFrame();
    // The animator may have been destroyed during the frame's wait, so it is tested again before
    // use.
    if (!animator)
        co_return;
    const float length = animator->GetCurrentStateInfo(0).Length();
    co_await engine::Delay(engine::Milliseconds(GeneralUtilities::ToMiliseconds(length)), {},
                           engine::TimeSource::Realtime);
}
