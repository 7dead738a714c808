/*
 * Sets up the tutorial's closing overlay and carries out its single button. Start lets an
 * experiment choose between two setups, lobby or matchmaking, which differ in texts and target
 * scene and meet in SetUp. SetUp binds the chosen scene to the button, and a press runs
 * PerformButtonAction as a task: it locks the button, plays the exit animation, then requests the
 * scene and reports the funnel event.
 */
#include "gondel/presentation/tutorial/FTUESummaryOverlayView.h"

#include <string>
#include <vector>

#include "cardgame/services/CoreManager.h"
#include "cardgame/services/SceneService.h"
#include "engine/anim/Animator.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gondel/flow/match/GondelTableController.h"
#include "platform/analytics/AnalyticsEvent.h"
#include "platform/analytics/QuarloExperimentController.h"
#include "platform/analytics/QuarloFirstSessionEventSendingManager.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"

namespace {

constexpr const char* FINISH_FUNNEL_EVENT = "LD:300_FTUE_finish";
constexpr const char* LOBBY_SCENE = "Lobby";
constexpr const char* MATCHMAKING_SCENE = "MatchMaking";

}  // namespace

void FTUESummaryOverlayView::Start() {
    if (engine::Button* clicked = button.Get())
        clicked->OnClick().RemoveAllListeners();
    QuarloExperimentController* experiments = QO::C().Experiments();
    if (experiments == nullptr) {
        // No experiments read at all: the same as an absent value.
        SetupMoveToGame();
        return;
    }
    experiments->RunIf(
        FTUE_EXPERIMENT_ID, FTUE_EXPERIMENT_EXPECT_VAL, [this] { SetupReturnToLobby(); },
        [this] { SetupMoveToGame(); });
}

void FTUESummaryOverlayView::SetupReturnToLobby() {
    SetUp(RETURN_TO_LOBBY_SUMMARY, RETURN_TO_LOBBY_BUTTON, LOBBY_SCENE);
}

void FTUESummaryOverlayView::SetupMoveToGame() {
    CoreManager* root = CoreManager::Instance();
    // The cast gives null for a controller of another type, so that case and a missing root share
    // the log line below. Either way the overlay is still set up for matchmaking.
    auto* tables = root != nullptr
                       ? dynamic_cast<GondelTableController*>(root->CoreTableController.get())
                       : nullptr;
    // This happens while the overlay is being set up, not on the press, so the table id is updated
    // before matchmaking can be requested from here.
    if (tables != nullptr)
        tables->UpdateTableId();
    else
        QuarloLogger::Debug("No game root with a table controller: no table is selected");
    SetUp(MOVE_TO_GAME_SUMMARY, MOVE_TO_GAME_BUTTON, MATCHMAKING_SCENE);
}

void FTUESummaryOverlayView::SetUp(const char* summary, const char* buttonLabel,
                                   const char* sceneToLoad) {
    if (engine::Text* text = summaryText.Get())
        text->SetText(summary);
    if (engine::Text* text = buttonText.Get())
        text->SetText(buttonLabel);
    engine::Button* clicked = button.Get();
    // Both texts are already filled in by now; without a button no action is bound, so this
    // overlay requests no scene.
    if (clicked == nullptr) {
        QuarloLogger::Error("The tutorial's summary overlay has no button");
        return;
    }
    const std::string scene = sceneToLoad;
    ButtonUtils::GetButtonDoubleClickProtection(*clicked).AddButtonClickedAction([this, scene] {
        engine::Forget(Run(&FTUESummaryOverlayView::PerformButtonAction, this, scene),
                       "FTUESummaryOverlayView::PerformButtonAction");
    });
}

engine::Task<void> FTUESummaryOverlayView::PerformButtonAction(std::string sceneToLoad) {
    if (engine::Button* clicked = button.Get()) {
        // Once pressed the overlay is on its way out: the protection must not
        // make the button interactable again.
        ButtonUtils::GetButtonDoubleClickProtection(*clicked).SetButtonEnabled(false);
        clicked->SetInteractable(false);
    }
    if (engine::Animator* exit = animator.Get())
        exit->SetTrigger(EXIT_ANIM_TRIGGER);
    // The trigger gets a frame to act, since a state read at once could still be the one before
    // the exit.
    co_await engine::NextFrame();
    // Stays zero without an animator, so the delay is zero and the scene change still follows.
    float exitLength = 0;
    if (engine::Animator* exit = animator.Get())
        exitLength = exit->GetCurrentStateInfo(0).Length();
    co_await engine::Delay(engine::Milliseconds(GeneralUtilities::ToMiliseconds(exitLength)));
    // The request is not awaited, so the event below is sent without waiting for the new scene.
    SceneService::RequestMoveToSceneAsync(sceneToLoad);
    QO::C().FirstSessionEventSendingManager().SendEvent(
        AnalyticsEvent(FINISH_FUNNEL_EVENT,
                       std::vector<std::string>{"Development", FTUE_SCENE_NAME, "Bootstrapper"}),
        false, {});
}
