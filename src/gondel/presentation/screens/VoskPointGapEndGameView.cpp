/*
 * Fills the score texts, their positions, the badge and the gap from one map of avatar data, and
 * runs the tooltip's timed close. Init does its work in one pass and keeps no scores. The tooltip
 * is driven by m_autoClose: each opening cancels the old timer and starts one with a fresh token.
 */
#include "gondel/presentation/screens/VoskPointGapEndGameView.h"

#include <array>
#include <cstdlib>

#include "cardgame/services/HapticFeedbackWrapperService.h"
#include "cardgame/services/ServiceProvider.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/logging/CompositeFormat.h"
#include "platform/logging/QuarloLogger.h"

void VoskPointGapEndGameView::Init(const std::map<int32_t, EndGameAvatarData>& endGameAvatarsData) {
    const auto client = endGameAvatarsData.find(0);
    const auto opponent = endGameAvatarsData.find(1);
    // Checked before anything is written, so incomplete data leaves the texts, positions and badge
    // as they were.
    if (client == endGameAvatarsData.end() || opponent == endGameAvatarsData.end()) {
        QuarloLogger::Warn("The point gap needs the client's and the opponent's scores.");
        return;
    }
    const int32_t clientScore = client->second.Score;
    const int32_t opponentScore = opponent->second.Score;
    const bool clientLeads = clientScore >= opponentScore;
    SetScorePositions(clientLeads);
    if (_pointsGapImage)
        _pointsGapImage->SetSprite(clientLeads ? _positiveGapImage : _negativeGapImage);
    if (_clientPoint)
        _clientPoint->SetText(Score(clientScore));
    if (_opponentPoints)
        _opponentPoints->SetText(Score(opponentScore));
    // Widened to 64 bits before subtracting: 2000000000 against -2000000000 gives 4000000000,
    // which does not fit in an int32_t. The sign is dropped, as the badge already tells who leads.
    if (_pointsGapText)
        _pointsGapText->SetText(std::to_string(
            std::llabs(static_cast<int64_t>(clientScore) - static_cast<int64_t>(opponentScore))));
}

std::string VoskPointGapEndGameView::Score(int32_t score) const {
    // The brackets are applied before the format, so -5 fills the placeholder as "(-5)". If
    // formatting gives no value, that same text is shown bare.
    const std::array<std::string, 1> args{EncaseNegativeNumberInBrackets(score)};
    return CompositeFormat::Format(_pointsFormat, args).value_or(args[0]);
}

void VoskPointGapEndGameView::SetScorePositions(bool isClientLeading) {
    engine::RectTransform* clientSpot =
        isClientLeading ? _winnerTextPosition.Get() : _looserTextPosition.Get();
    engine::RectTransform* opponentSpot =
        isClientLeading ? _looserTextPosition.Get() : _winnerTextPosition.Get();
    // Each holder moves only if it and its target spot are set, so one missing reference does not
    // stop the other. Copying anchored positions assumes that holders and spots share the same
    // anchors and parent space.
    if (_clientPointsHolder && clientSpot != nullptr)
        _clientPointsHolder->SetAnchoredPosition(clientSpot->AnchoredPosition());
    if (_opponentPointsHolder && opponentSpot != nullptr)
        _opponentPointsHolder->SetAnchoredPosition(opponentSpot->AnchoredPosition());
}

std::string VoskPointGapEndGameView::EncaseNegativeNumberInBrackets(int32_t number) {
    const std::string text = std::to_string(number);
    return number < 0 ? "(" + text + ")" : text;
}

void VoskPointGapEndGameView::OpenToolTip() {
    // Without this, the timer of an earlier opening would close the tooltip too soon. With the
    // default 3 seconds, opening at 0 and again at 2 closes it at 5, not at 3.
    if (m_autoClose)
        m_autoClose->Cancel();
    if (ServiceProvider* provider = ServiceProvider::Instance())
        if (HapticFeedbackWrapperService* haptics = provider->hapticFeedbackWrapperService.Get())
            haptics->PlaySelection();
    if (_toolTip)
        _toolTip->SetActive(true);
    // A cancelled source stays cancelled, so a new one is built in place for this opening.
    m_autoClose.emplace();
    engine::Forget(Run(&VoskPointGapEndGameView::CloseAfter, this, m_autoClose->Token()));
}

engine::Task<void> VoskPointGapEndGameView::CloseAfter(engine::CancellationToken token) {
    // False when the token was cancelled, in which case a newer opening or the teardown has taken
    // over.
    const bool passed =
        co_await engine::Delay(engine::Seconds(_automaticCloseTooltipAfterSeconds), token);
    if (passed)
        CloseToolTip();
}

void VoskPointGapEndGameView::CloseToolTip() {
    // Closing by hand leaves the timer running; when it fires later, it finds the tooltip inactive
    // and changes nothing.
    if (_toolTip && _toolTip->ActiveSelf())
        _toolTip->SetActive(false);
}

void VoskPointGapEndGameView::Destroyed() {
    // Ends the pending wait, so it does not close a tooltip on a destroyed view.
    if (m_autoClose)
        m_autoClose->Cancel();
}
