/*
 * Opens the how-to-play popup from the nav bar or the booster and keeps a second one from opening
 * beside it. Both entries meet in OnHowToPlayPressed, which disarms the button, marks the creation
 * as running and leaves the rest to the unawaited OpenHowToPlay. That coroutine arranges for
 * RegisterHowToPlay to run again: at once when no popup was made, otherwise on the popup's close
 * or when its object is destroyed.
 */
#include "gondel/flow/steps/GondelInitNavBarGameStep.h"

#include <utility>

#include "cardgame/navbar/NavBarPresenter.h"
#include "cardgame/services/TaskUtils.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/DestroyTokens.h"
#include "engine/tasks/Forget.h"
#include "gondel/presentation/screens/GondelHowToPlayPopup.h"
#include "gondel/presentation/table/GondelInGameNavBarPresenter.h"
#include "platform/contract/QuarloPopupAddMode.h"
#include "platform/logging/QuarloLogger.h"
#include "ui/PopupView.h"
#include "ui/QuarloPopupsManager.h"

namespace {

// Null for a null presenter as well as for one of another type, so callers need a single test.
GondelInGameNavBarPresenter* GameBar(NavBarPresenter* presenter) {
    return dynamic_cast<GondelInGameNavBarPresenter*>(presenter);
}

}  // namespace

void GondelInitNavBarGameStep::InitStep(IGameDataProvider* context) {
    InitNavBarGameStep::InitStep(context);
    OnBoosterInfoRequested().Resubscribe(this, &GondelInitNavBarGameStep::ShowBoosterHowToPlay);
}

engine::Task<void> GondelInitNavBarGameStep::StartStep(IGameDataProvider* context) {
    return Run(&GondelInitNavBarGameStep::StartBody, this, context);
}

engine::Task<void> GondelInitNavBarGameStep::StartBody(IGameDataProvider* context) {
    co_await TaskUtils::DoTask(InitNavBarGameStep::StartStep(context), "base.StartStep(context)",
                               TaskType::Core);
    // The bar is looked up at the moment of this call and nothing is armed without it, hence the
    // wait for the framework's start first.
    RegisterHowToPlay();
}

engine::Task<void> GondelInitNavBarGameStep::Reconnect(std::shared_ptr<ReconnectCommandDTO> dto) {
    return TaskUtils::DoTask(InitNavBarGameStep::Reconnect(std::move(dto)), "base.Reconnect(dto)",
                             TaskType::Core);
}

void GondelInitNavBarGameStep::ShowBoosterHowToPlay() {
    OnHowToPlayPressed(ENTRY_TO_BOOSTERS_HOW_TO_PLAY_TRIGGER);
}

void GondelInitNavBarGameStep::OnHowToPlayPressed(const std::string& entryTrigger) {
    // Disarming the button does not stop the booster's request, which calls this method directly;
    // this test covers both entries. The flag fills the time in which the popup is asked for but
    // the Ref is still empty.
    if (_howToPlayPopupGO || m_creatingPopup) {
        QuarloLogger::Debug("how to play popup already exists");
        return;
    }
    QuarloLogger::Debug("how to play pressed");
    if (NavBarPresenter* presenter = GetNavBarPresenter())
        presenter->CloseNavBar();
    UnRegisterHowToPlay();
    m_creatingPopup = true;
    engine::Forget(Run(&GondelInitNavBarGameStep::OpenHowToPlay, this, entryTrigger),
                   "GondelInitNavBarGameStep.OnHowToPlayPressed");
}

// The trigger is taken by value because the coroutine reads it after its wait, when the caller's
// string may be gone.
engine::Task<void> GondelInitNavBarGameStep::OpenHowToPlay(std::string entryTrigger) {
    engine::GameObject* popup = nullptr;
    if (QuarloPopupsManager* popups = QuarloPopupsManager::Instance()) {
        engine::Task<engine::GameObject*> creation = popups->CreatePopup(
            HOW_TO_PLAY_POPUP, QuarloPopupAddMode::AddToQueueEnd, false, true, false, false, false);
        popup = co_await TaskUtils::DoTask(std::move(creation), "CreatePopup-HowToPlay",
                                           TaskType::General);
    }
    // Cleared for both outcomes. On success the Ref is set below with no wait in between, so no
    // press can slip through.
    m_creatingPopup = false;
    if (popup == nullptr) {
        // Left disarmed, the button would stay dead for the rest of the match.
        QuarloLogger::Warn("How to play popup not created; the button stays armed");
        RegisterHowToPlay();
        co_return;
    }
    _howToPlayPopupGO = engine::Ref<engine::GameObject>(popup);
    // The popup may outlive this step, so the callback holds a Ref and does nothing once the step
    // is gone.
    engine::Ref<GondelInitNavBarGameStep> self(this);
    const auto rearm = [self] {
        if (GondelInitNavBarGameStep* step = self.Get())
            step->RegisterHowToPlay();
    };
    if (PopupView* view = popup->GetComponent<PopupView>()) {
        // The slot holds one handler: the button is armed once per close.
        view->AfterClose = rearm;
    }
    // A popup removed without its close flow (all popups dropped at a reload,
    // a session time-out or the end of the game) runs no AfterClose: the
    // button is armed again once the object is gone, however it went.
    m_popupGone = engine::DestroyToken(*popup).Register(rearm);
    // Skipped for the nav bar's default entry, and for a popup object without the
    // GondelHowToPlayPopup component.
    if (!entryTrigger.empty())
        if (auto* howToPlay = popup->GetComponent<GondelHowToPlayPopup>())
            howToPlay->SetAlternativeEntryTrigger(entryTrigger);
}

void GondelInitNavBarGameStep::RegisterHowToPlay() {
    if (GondelInGameNavBarPresenter* bar = GameBar(GetNavBarPresenter()))
        bar->HowToPlayButtonPressed.Resubscribe(this,
                                                &GondelInitNavBarGameStep::OnHowToPlayPressed);
}

void GondelInitNavBarGameStep::UnRegisterHowToPlay() {
    if (GondelInGameNavBarPresenter* bar = GameBar(GetNavBarPresenter()))
        bar->HowToPlayButtonPressed.Remove(this, &GondelInitNavBarGameStep::OnHowToPlayPressed);
}

void GondelInitNavBarGameStep::UnsubscribeFromEvents() {
    OnBoosterInfoRequested().Remove(this, &GondelInitNavBarGameStep::ShowBoosterHowToPlay);
    InitNavBarGameStep::UnsubscribeFromEvents();
}

void GondelInitNavBarGameStep::Destroyed() {
    UnRegisterHowToPlay();
    InitNavBarGameStep::Destroyed();
}
