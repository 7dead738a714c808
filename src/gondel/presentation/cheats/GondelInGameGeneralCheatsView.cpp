/*
 * Turns the choices made on the cheats panel into calls on the match cheat handler. The methods
 * that take a numeric code or a result name check it first and stop with an error line when it is
 * unknown, so a rejected choice neither reaches the handler nor raises CheatSent. The selected
 * colour and the last-card flag are plain state that a later quick add reads. Hands come from a
 * text field, from the control's own argument or from the card selector's callback, and all of
 * them end in SetHand.
 */
#include "gondel/presentation/cheats/GondelInGameGeneralCheatsView.h"

#ifdef GONDEL_DEV_TOOLS

#include <array>
#include <optional>
#include <utility>

#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/services/TaskService.h"
#include "engine/core/GameObject.h"
#include "engine/core/WorldScoped.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "gondel/presentation/cheats/GondelInGameCheatsCardsSelectorView.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// The match is exact and case-sensitive: "TieGame" gives EndRoundType::TieGame, while "tiegame"
// gives nullopt, which EndGame reports as an error.
std::optional<EndRoundType> EndRoundTypeNamed(const std::string& name) {
    static const std::array<std::pair<const char*, EndRoundType>, 5> names = {{
        {"WinRound", EndRoundType::WinRound},
        {"LoseRound", EndRoundType::LoseRound},
        {"WinGame", EndRoundType::WinGame},
        {"LoseGame", EndRoundType::LoseGame},
        {"TieGame", EndRoundType::TieGame},
    }};
    for (const auto& [text, type] : names)
        if (name == text)
            return type;
    return std::nullopt;
}

}  // namespace

// The view type given as second argument keys the event, which belongs to the world rather than to
// one view, so a listener needs no pointer to the panel.
engine::Event<>& GondelInGameGeneralCheatsView::CheatSent() {
    return engine::WorldScoped<engine::Event<>, GondelInGameGeneralCheatsView>::GetOrCreate();
}

void GondelInGameGeneralCheatsView::Created() {
    if (GondelInGameCheatsCardsSelectorView* selector = _cardsSelectorWindow.Get())
        selector->GameObject().SetActive(false);
}

void GondelInGameGeneralCheatsView::SetColor(const std::string& toColor) {
    _cheatHandler.SetColor(toColor);
    CheatSent().Invoke();
}

// The text picks the handler call. CheatSent is left out on purpose of the popup's rule: it closes
// on that event, and quick adds must leave it open.
void GondelInGameGeneralCheatsView::QuickAdd(const std::string& card) {
    if (card == "LK" || card == "LC" || card == "SZ" || card == "FZ")
        _cheatHandler.HandleSimpleAddGetCards(card, _makeQuickAddLastCard);
    else if (card == "P1")
        _cheatHandler.HandleAddGetColorCards(card, _makeQuickAddLastCard, _cheatSelectedColor);
    else if (card == "D2" || card == "DA" || card == "Random")
        _cheatHandler.HandleSpecialAddGetCards(card, _makeQuickAddLastCard, _cheatSelectedColor);
}

void GondelInGameGeneralCheatsView::SetPhaseWinner(int32_t winner) {
    if (winner != 0 && winner != 1) {
        DebugLogUtils::Log("bad winner code " + std::to_string(winner), LoggingLevel::Error);
        return;
    }
    _cheatHandler.SetPhaseWinner(winner);
    CheatSent().Invoke();
}

// Sends no cheat, so CheatSent is not raised and the popup stays open.
void GondelInGameGeneralCheatsView::LogTasks() {
    TaskService::ShowAllRunningTasks();
}

void GondelInGameGeneralCheatsView::OnPlayerHandEditorClicked() {
    OpenCardsSelector(true);
}

void GondelInGameGeneralCheatsView::OnBotHandEditorClicked() {
    OpenCardsSelector(false);
}

void GondelInGameGeneralCheatsView::OpenCardsSelector(bool isPlayer) {
    GondelInGameCheatsCardsSelectorView* selector = _cardsSelectorWindow.Get();
    if (selector == nullptr)
        return;
    // The callback may run after this call has returned, so it holds a Ref and asks it for the
    // view each time; if the Ref yields null, the chosen hand is dropped.
    engine::Ref<GondelInGameGeneralCheatsView> self(this);
    selector->Init(isPlayer, [self](const std::string& hand, int32_t position) {
        if (GondelInGameGeneralCheatsView* view = self.Get())
            view->SetHand(hand, position);
    });
}

void GondelInGameGeneralCheatsView::ToggleQuickLastCard(bool value) {
    _makeQuickAddLastCard = value;
}

void GondelInGameGeneralCheatsView::SelectColor(int32_t colorIndex) {
    // The check must come before the cast below, which would accept any integer. Indices 0 to 4
    // pass; 5 is logged and leaves both the highlights and the colour as they were.
    if (colorIndex < 0 || colorIndex >= NUM_OF_COLORS) {
        QuarloLogger::ErrorFormat("tried to select color {0}, out of range", colorIndex);
        return;
    }
    // The loop runs over the list's own size and skips null entries, so a template with fewer
    // highlights still selects the colour.
    for (std::size_t i = 0; i < _selectedHighlights.size(); ++i)
        if (engine::Image* highlight = _selectedHighlights[i].Get())
            highlight->SetEnabled(static_cast<int32_t>(i) == colorIndex);
    _cheatSelectedColor = static_cast<CheatSelectedColor>(colorIndex);
}

void GondelInGameGeneralCheatsView::SetPlayerHand(const std::string& toHand) {
    const engine::InputField* field = _myHandInputField.Get();
    // Typed text wins over the control's argument; a missing or empty field falls back to toHand.
    SetHand(field != nullptr && !field->Text().empty() ? field->Text() : toHand, 0);
}

void GondelInGameGeneralCheatsView::SetOpponentHand(const std::string& toHand) {
    const engine::InputField* field = _oppHandInputField.Get();
    SetHand(field != nullptr && !field->Text().empty() ? field->Text() : toHand, 1);
}

void GondelInGameGeneralCheatsView::SetHand(const std::string& toHand, int32_t position) {
    _cheatHandler.SetHand(toHand, position);
    CheatSent().Invoke();
}

// Works on result names; the overload below takes the numeric codes 0 and 1 and passes them to the
// handler unconverted.
void GondelInGameGeneralCheatsView::EndGame(const std::string& endRoundType) {
    const std::optional<EndRoundType> type = EndRoundTypeNamed(endRoundType);
    if (!type) {
        DebugLogUtils::Log("bad string conversion to enum " + endRoundType, LoggingLevel::Error);
        return;
    }
    _cheatHandler.EndRound(*type);
    CheatSent().Invoke();
}

void GondelInGameGeneralCheatsView::EndGame(int32_t endRoundType) {
    if (endRoundType != 0 && endRoundType != 1) {
        DebugLogUtils::Log("bad end round code " + std::to_string(endRoundType),
                           LoggingLevel::Error);
        return;
    }
    _cheatHandler.EndRound(endRoundType);
    CheatSent().Invoke();
}

#endif  // GONDEL_DEV_TOOLS
