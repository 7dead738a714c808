#pragma once

#ifdef GONDEL_DEV_TOOLS

#include <cstdint>
#include <optional>
#include <string>

#include "cardgame/table/EndRoundType.h"
#include "gondel/flow/cheats/CheatSelectedColor.h"
#include "platform/socket/MMessage.h"

// What the match cheats' menu calls: each operation builds the parameters of one cheat message,
// takes its sender from InGameCheatFactory and runs it (ProcessCheat), which sends it through the
// table's socket service and resynchronises the match on the answer. Integers travel as their
// decimal text. Holds nothing; the menu makes one when it is made. Main thread only; development
// builds only.
class InGameCheatHandler {
public:
    // "C5" [the type's value].
    void EndRound(EndRoundType endRoundType);
    // "C5" [endRoundType].
    void EndRound(int32_t endRoundType);
    // "C1" [toColor, unchanged].
    void SetColor(const std::string& toColor);
    // "C3" [toHand, position].
    void SetHand(const std::string& toHand, int32_t position);
    // "C2" [cards].
    void GetCards(const std::string& cards);
    // "C6" [winner].
    void SetPhaseWinner(int32_t winner);

    // The quick-add buttons. With makeQuickAddLastCard the player's hand becomes that one card
    // (SetHand(card, 0)); otherwise the card is added (GetCards(card)).
    void HandleSimpleAddGetCards(const std::string& card, bool makeQuickAddLastCard);
    // As HandleSimpleAddGetCards with the colour letter in front of card: a random one of "Y",
    // "B", "R", "G" for Black. A colour outside CheatSelectedColor logs an Error and sends nothing.
    void HandleAddGetColorCards(const std::string& card, bool makeQuickAddLastCard,
                                CheatSelectedColor selectedColor);
    // "DA" and "D2": with Black the black cards "LDAC" and "LD2C" (HandleSimpleAddGetCards), with
    // another colour that colour's card (HandleAddGetColorCards). "Random": a value from 1 to 9,
    // with Black after a random colour letter (HandleSimpleAddGetCards), else in the selected
    // colour (HandleAddGetColorCards). Any other text sends nothing.
    void HandleSpecialAddGetCards(const std::string& card, bool makeQuickAddLastCard,
                                  CheatSelectedColor selectedColor);

    // The colour's letter; nullopt, with an Error line, for a value outside the enumeration.
    static std::optional<std::string> GetColor(CheatSelectedColor selectedColor);
    // One of "Y", "B", "R", "G", each equally likely (engine::Random).
    static std::string GetRandomColor();

private:
    // The factory's sender for code, run; nothing for an unknown code.
    static void Send(const std::string& code, const ParamList& parameters);
};

#endif  // GONDEL_DEV_TOOLS
