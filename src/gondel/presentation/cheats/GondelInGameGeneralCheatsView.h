#pragma once

#ifdef GONDEL_DEV_TOOLS

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "gondel/flow/cheats/CheatSelectedColor.h"
#include "gondel/flow/cheats/InGameCheatHandler.h"

namespace engine {
class Image;
class InputField;
}  // namespace engine
class GondelInGameCheatsCardsSelectorView;

// The general panel of the match cheats popup. Its operations are bound to
// the panel's controls in the template; each collects the developer's choice
// and hands it to the match cheat handler, which sends the cheat to the game
// server. Every operation that sends a cheat (quick adds aside) raises
// CheatSent. A code out of range is logged at Error level and sends nothing.
// Development builds only; main thread only.
class GondelInGameGeneralCheatsView : public engine::Component {
public:
    static constexpr int32_t NUM_OF_COLORS = 5;

    // Raised after a cheat was handed to the handler; one per world.
    static engine::Event<>& CheatSent();

    // Set in the template.
    engine::Ref<GondelInGameCheatsCardsSelectorView> _cardsSelectorWindow;
    engine::Ref<engine::InputField> _myHandInputField;
    engine::Ref<engine::InputField> _oppHandInputField;
    // One per colour, in CheatSelectedColor's order.
    std::vector<engine::Ref<engine::Image>> _selectedHighlights;

    // "C1" with the text; CheatSent.
    void SetColor(const std::string& toColor);
    // "LK", "LC", "SZ", "FZ": a plain card; "P1": in the selected colour;
    // "D2", "DA", "Random": the handler's special add. With the quick last
    // card on, the client's hand becomes that card. Other texts do nothing.
    // Never raises CheatSent.
    void QuickAdd(const std::string& card);
    // 0 or 1: "C6"; CheatSent. Otherwise "bad winner code {0}".
    void SetPhaseWinner(int32_t winner);
    // The running tasks of the table's task registry, to the log.
    void LogTasks();
    // The card selector for the client (position 0) or the opponent (1).
    void OnPlayerHandEditorClicked();
    void OnBotHandEditorClicked();
    void ToggleQuickLastCard(bool value);
    // 0 to 4: only that highlight enabled, and that colour selected; any other
    // index logs "tried to select color {0}, out of range" and changes nothing.
    void SelectColor(int32_t colorIndex);
    // The text of the panel's hand field when it is not empty, else toHand,
    // for position 0 (client) or 1 (opponent).
    void SetPlayerHand(const std::string& toHand);
    void SetOpponentHand(const std::string& toHand);
    // "C3" with both; CheatSent.
    void SetHand(const std::string& toHand, int32_t position);
    // An EndRoundType name ("TieGame"): "C5" with its value; CheatSent.
    // Otherwise "bad string conversion to enum " and the text.
    void EndGame(const std::string& endRoundType);
    // 0 or 1: "C5" with it; CheatSent. Otherwise "bad end round code {0}".
    void EndGame(int32_t endRoundType);

    CheatSelectedColor SelectedColor() const { return _cheatSelectedColor; }
    bool MakeQuickAddLastCard() const { return _makeQuickAddLastCard; }

protected:
    // Hides the card selector window.
    void Created() override;

private:
    void OpenCardsSelector(bool isPlayer);

    InGameCheatHandler _cheatHandler;
    CheatSelectedColor _cheatSelectedColor = CheatSelectedColor::Black;
    bool _makeQuickAddLastCard = false;
};

#endif  // GONDEL_DEV_TOOLS
