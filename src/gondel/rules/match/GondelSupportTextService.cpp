/*
 * Chooses the hint for the player in turn and shows it in the support popup. The choice is a
 * static function without side effects, and the request only passes its result on.
 */
#include "gondel/rules/match/GondelSupportTextService.h"

#include "cardgame/players/IPlayer.h"
#include "cardgame/services/TaskUtils.h"
#include "gondel/rules/messages/GondelClickableCardsStatusDTO.h"

std::string GondelSupportTextService::ActiveSupportText(
    IPlayer* currentPlayingPlayer, bool wasCardPlayed,
    const GondelClickableCardsStatusDTO* statusDto) {
    // The null test comes first because the later tests call the player.
    if (currentPlayingPlayer == nullptr || !currentPlayingPlayer->IsClient() || wasCardPlayed)
        return WAIT_YOUR_TURN;
    if (currentPlayingPlayer->IsLastObject())
        return TAP_TO_WIN;
    if (statusDto != nullptr && !statusDto->Status.empty())
        return statusDto->Status;
    return PLAY_HIGHLIGHTED_CARD;
}

engine::Task<void> GondelSupportTextService::RequestActiveSupportText(
    IPlayer* currentPlayingPlayer, bool wasCardPlayed,
    const GondelClickableCardsStatusDTO* statusDto) {
    // The text is taken before the co_await and lives in the coroutine, so neither the player nor
    // the status record is read after a suspension.
    const std::string text = ActiveSupportText(currentPlayingPlayer, wasCardPlayed, statusDto);
    co_await TaskUtils::DoTask(LoadSupportPopup(SupportTextsType::SupportError, text),
                               "SupportTextService.LoadSupportPopup(SupportTextsType.SupportError",
                               TaskType::General);
}
