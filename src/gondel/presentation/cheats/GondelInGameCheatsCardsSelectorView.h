#pragma once

#ifdef GONDEL_DEV_TOOLS

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Sprite;
class Template;
class Transform;
}  // namespace engine

// The cheats' card selector window: one button per card of the cheat card
// list, each counting how many of that card the new hand gets. Confirmed,
// it hands the hand text ("Y7|Y7|LK") and the seat (0 the client, 1 the
// opponent) to the callback given to Init. The amounts live from one Init
// (or Reset) to the next. Development builds only; main thread only.
class GondelInGameCheatsCardsSelectorView : public engine::Component {
public:
    using OnConfirm = std::function<void(const std::string& hand, int32_t position)>;

    // Set in the template: one background per colour of _colors.
    std::vector<std::shared_ptr<const engine::Sprite>> _colorsBGs;
    std::shared_ptr<engine::Template> _cardSelectorButton;
    engine::Ref<engine::Transform> _buttonsHolder;

    // The 62 card codes of the selector, in the order of its buttons.
    static const std::vector<std::string>& CheatCardList();

    // Clears the window, makes the buttons (all at 0) and listens to their
    // changes; onConfirm receives the hand.
    void Init(bool isPlayer, OnConfirm onConfirm);
    // Clears the window and makes the buttons again, all at 0.
    void Reset();
    // Activates the window, destroys the buttons and forgets the amounts.
    void ClearButtons();
    void OnCardAmountChanged(const std::string& cardType, int32_t amount);
    // The confirm button: the hand text to the callback.
    void SetHand();
    // Stops listening and deactivates the window.
    void Close();
    // The background of the code's colour; null when its first letter is
    // not one of the four colours.
    std::shared_ptr<const engine::Sprite> GetBgColor(const std::string& cardType) const;

    // Every code with an amount of 1 or more, repeated that often, in the
    // order the amounts were first changed, joined by "|".
    std::string HandText() const;

protected:
    void Destroyed() override;

private:
    void CreateButtons();
    int32_t AmountOf(const std::string& cardType) const;

    const std::vector<std::string> _colors = {"Y", "B", "R", "G"};
    std::vector<std::pair<std::string, int32_t>> _cardsAmounts;
    bool _isPlayer = false;
    OnConfirm _onConfirm;
};

#endif  // GONDEL_DEV_TOOLS
