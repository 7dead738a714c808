/*
 * Keeps the background of the lobby's table play button in line with the unique level and turns a
 * press into a pre-game popup or a direct match start. Created makes the analytics provider that
 * ButtonClicked uses, so it has to run before the first press. Start, Initialize and the level
 * model's update event all lead to RunUniqueLevelLook, which starts the same coroutine without
 * waiting for it. A press passes the table check, then analytics and sound, and only then picks
 * its route by whether a pre-game controller exists.
 */
#include "gondel/lobby/pregame/LobbyPlayMomentumTableButtonView.h"

#include <string>

#include "engine/tasks/Forget.h"
#include "engine/ui/Text.h"
#include "gondel/flow/endgame/UniqueLevelController.h"
#include "gondel/lobby/GondelGameBootController.h"
#include "gondel/lobby/pregame/PreGameController.h"
#include "gondel/lobby/root/GondelManager.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/logging/QuarloLogger.h"

namespace {

PreGameController* GamePreGameController() {
    GondelManager* root = GondelManager::Instance();
    return root != nullptr ? root->PreGameController() : nullptr;
}

}  // namespace

LobbyPlayMomentumTableButtonView::LobbyPlayMomentumTableButtonView()
    : _uniqueLevelLook("LobbyPlayMomentumTableButtonView", false) {}

void LobbyPlayMomentumTableButtonView::Created() {
    LobbyPlayButtonBaseView::Created();
    _analyticsEventProvider = std::make_unique<LobbyAnalyticsEventProvider>();
}

void LobbyPlayMomentumTableButtonView::Start() {
    LobbyPlayButtonBaseView::Start();
    UniqueLevelController::Instance().OnModelUpdated.Resubscribe(
        this, &LobbyPlayMomentumTableButtonView::RunUniqueLevelLook);
    // Initialize, when it already ran above, started the look.
    if (!m_initialized && !_uniqueLevelLook.HasBackground())
        RunUniqueLevelLook();
}

// The event lives on the shared controller, not on this button, so a handler left there could
// still be called after the view is gone.
void LobbyPlayMomentumTableButtonView::Destroyed() {
    UniqueLevelController::Instance().OnModelUpdated.Remove(
        this, &LobbyPlayMomentumTableButtonView::RunUniqueLevelLook);
}

void LobbyPlayMomentumTableButtonView::RunUniqueLevelLook() {
    engine::Forget(Run(&LobbyPlayMomentumTableButtonView::UpdateUniqueLevelLook, this),
                   "LobbyPlayMomentumTableButtonView.UpdateUniqueLevelLook");
}

engine::Task<void> LobbyPlayMomentumTableButtonView::UpdateUniqueLevelLook() {
    co_await _uniqueLevelLook.Apply(_uniqueLevelBgHolder);
}

void LobbyPlayMomentumTableButtonView::Initialize() {
    LobbyPlayButtonBaseView::Initialize();
    // Tells Start that a look is already under way. HasBackground alone can't show that, because
    // it stays false while the art is still loading.
    m_initialized = true;
    RunUniqueLevelLook();
    if (engine::Text* text = _entryCostText.Get()) {
        text->SetText(TranslationOr(PLAY, "PLAY"));
    }
}

void LobbyPlayMomentumTableButtonView::ButtonClicked() {
    // Comes first so that a press without a table sends no analytics, plays no sound and never
    // reaches the dereference of _tableModel below.
    if (!HasTableToPlay("LobbyPlayMomentumTableButtonView"))
        return;
    _analyticsEventProvider->SendLobbyPlayButtonClickedAnalytics();
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->PlaySound(PLAY_BUTTON_LOBBY_TABLE_CLICKED);
    if (GamePreGameController() != nullptr) {
        EnterGame();
        return;
    }
    GondelGameBootController::Instance().StartGame(*_tableModel);
    // The root has no pre-game controller below the pre-game level or with
    // the skip banner: the normal start of every new player's match, not a
    // fault.
    QuarloLogger::Info(NO_CONTROLLER_LINE);
}

// Looks up the controller and checks the table again, since this public override can also be
// called without going through ButtonClicked.
void LobbyPlayMomentumTableButtonView::EnterGame() {
    PreGameController* preGame = GamePreGameController();
    if (preGame == nullptr || !HasTableToPlay("LobbyPlayMomentumTableButtonView"))
        return;
    engine::Forget(preGame->CreatePreGamePopup(_tableModel, false, -1),
                   "LobbyPlayMomentumTableButtonView.CreatePreGamePopup");
}
