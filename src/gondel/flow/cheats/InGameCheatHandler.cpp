/*
 * Translates menu actions into cheat messages. The quick-add operations first compose a card text,
 * then pass it down to SetHand or GetCards, and every message leaves through Send. No state is
 * kept between calls.
 */
#include "gondel/flow/cheats/InGameCheatHandler.h"

#ifdef GONDEL_DEV_TOOLS

#include <array>
#include <memory>

#include "cardgame/messages/DebugLogUtils.h"
#include "engine/core/Random.h"
#include "gondel/flow/cheats/InGameCheatFactory.h"
#include "platform/socket/SimpleParam.h"

namespace {

// Order matters: a value's place in the list is its parameter index in the message.
ParamList Texts(std::initializer_list<std::string> values) {
    ParamList parameters;
    for (const std::string& value : values)
        parameters.push_back(std::make_shared<SimpleParam>(value));
    return parameters;
}

}  // namespace

void InGameCheatHandler::EndRound(EndRoundType endRoundType) {
    // The cast selects the int32_t overload; passing the enum itself would call this function
    // again.
    EndRound(static_cast<int32_t>(endRoundType));
}

void InGameCheatHandler::EndRound(int32_t endRoundType) {
    Send("C5", Texts({std::to_string(endRoundType)}));
}

void InGameCheatHandler::SetColor(const std::string& toColor) {
    Send("C1", Texts({toColor}));
}

void InGameCheatHandler::SetHand(const std::string& toHand, int32_t position) {
    Send("C3", Texts({toHand, std::to_string(position)}));
}

void InGameCheatHandler::GetCards(const std::string& cards) {
    Send("C2", Texts({cards}));
}

void InGameCheatHandler::SetPhaseWinner(int32_t winner) {
    Send("C6", Texts({std::to_string(winner)}));
}

void InGameCheatHandler::HandleSimpleAddGetCards(const std::string& card,
                                                 bool makeQuickAddLastCard) {
    if (makeQuickAddLastCard)
        SetHand(card, 0);
    else
        GetCards(card);
}

void InGameCheatHandler::HandleAddGetColorCards(const std::string& card, bool makeQuickAddLastCard,
                                                CheatSelectedColor selectedColor) {
    // Black is replaced by a random colour before GetColor is asked, so its "L" is never used on
    // this path. Red with card "5" gives "R5".
    const std::optional<std::string> letter = selectedColor == CheatSelectedColor::Black
                                                  ? std::optional(GetRandomColor())
                                                  : GetColor(selectedColor);
    if (!letter)
        return;
    HandleSimpleAddGetCards(*letter + card, makeQuickAddLastCard);
}

void InGameCheatHandler::HandleSpecialAddGetCards(const std::string& card,
                                                  bool makeQuickAddLastCard,
                                                  CheatSelectedColor selectedColor) {
    const bool black = selectedColor == CheatSelectedColor::Black;
    if (card == "DA" || card == "D2") {
        // Built here because HandleAddGetColorCards would swap Black for a random colour, giving
        // "RDA", say, instead of "LDAC".
        if (black)
            HandleSimpleAddGetCards("L" + card + "C", makeQuickAddLastCard);
        else
            HandleAddGetColorCards(card, makeQuickAddLastCard, selectedColor);
    } else if (card == "Random") {
        // The upper bound is excluded, so the value is 1 to 9. A draw of 7 with Blue sends "B7".
        const std::string value = std::to_string(engine::Random::Range(1, 10));
        if (black)
            HandleSimpleAddGetCards(GetRandomColor() + value, makeQuickAddLastCard);
        else
            HandleAddGetColorCards(value, makeQuickAddLastCard, selectedColor);
    }
}

std::optional<std::string> InGameCheatHandler::GetColor(CheatSelectedColor selectedColor) {
    switch (selectedColor) {
        case CheatSelectedColor::Yellow:
            return "Y";
        case CheatSelectedColor::Blue:
            return "B";
        case CheatSelectedColor::Red:
            return "R";
        case CheatSelectedColor::Green:
            return "G";
        case CheatSelectedColor::Black:
            return "L";
    }
    // Reached only by a number cast to the enum from outside its values, such as 7, since each
    // named colour returns above.
    DebugLogUtils::Log("Cheat colour " + std::to_string(static_cast<int32_t>(selectedColor)) +
                           " is not a colour of the menu: nothing sent",
                       LoggingLevel::Error);
    return std::nullopt;
}

std::string InGameCheatHandler::GetRandomColor() {
    static constexpr std::array<const char*, 4> kColors = {"Y", "B", "R", "G"};
    // Range(0, 4) yields 0 to 3, the array's indexes; change the bound together with the array's
    // size.
    return kColors[static_cast<std::size_t>(engine::Random::Range(0, 4))];
}

void InGameCheatHandler::Send(const std::string& code, const ParamList& parameters) {
    if (std::shared_ptr<InGameCheat> cheat = InGameCheatFactory::GetInGameCheat(code, parameters))
        cheat->ProcessCheat();
}

#endif  // GONDEL_DEV_TOOLS
