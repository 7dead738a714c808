/*
 * Shows the last end-game panel and then holds the phase open until the player continues, unless
 * the level-up phase has already taken that press.
 */
#include "gondel/flow/endgame/GondelEndGameMetaWIthUIPhasePhase.h"

#include <utility>

#include "cardgame/messages/DebugLogUtils.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "gondel/flow/endgame/GondelEndGameRecords.h"
#include "gondel/presentation/screens/GondelEndGamePresenter.h"
#include "messaging/QuarloIMSController.h"

namespace {
constexpr const char* END_OF_GAME_IMS_EVENT = "2";
}  // namespace

engine::Task<void> GondelEndGameMetaWIthUIPhasePhase::StartPhase(std::any context) {
    return Run(&GondelEndGameMetaWIthUIPhasePhase::StartBody, this, std::move(context));
}

engine::Task<void> GondelEndGameMetaWIthUIPhasePhase::StartBody(std::any context) {
    auto base = EndGameMetaWithUIPhase::StartPhase(std::move(context));
    co_await base;
    co_await engine::NextFrame();
    // Tested after both awaits, so a time-out during the panel or during the extra frame ends the
    // phase before the presenter is touched.
    if (_isTimeout)
        co_return;
    auto* presenter = dynamic_cast<GondelEndGamePresenter*>(_endGamePresenter.Get());
    if (presenter == nullptr) {
        DebugLogUtils::Log("_endGamePresenter is not GondelEndGamePresenter", LoggingLevel::Error);
        co_return;
    }
    // Stored before the level-up test, so the field is set after a level-up as well, although this
    // phase then does not wait on it.
    _continueButtonCompletionSource = presenter->GetCompletionButtonCTS();
    // The level-up phase fired the event and waited for continue already.
    if (GondelEndGameRecords::DidLevelUp(_gameDataProvider))
        co_return;
    if (QuarloIMSController* ims = QuarloIMSController::Instance())
        engine::Forget(ims->TriggerEvent(END_OF_GAME_IMS_EVENT, true),
                       "GondelEndGameMetaWIthUIPhasePhase.TriggerEvent");
    // Completes at once when continue was pressed earlier.
    co_await _continueButtonCompletionSource->Task();
}
