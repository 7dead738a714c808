#pragma once

#ifdef GONDEL_DEV_TOOLS

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

// One card of the cheats' card selector: its label, its amount and the two
// buttons that change the amount. Every change is reported through the
// world's OnAmountChanged, which the open selector listens to. Development
// builds only; main thread only.
class GondelInGameCheatsCardSelectorButtonView : public engine::Component {
public:
    // (card code, amount); one per world.
    static engine::Event<const std::string&, int32_t>& OnAmountChanged();

    // Set in the template.
    engine::Ref<engine::Text> _cardName;
    engine::Ref<engine::Text> _amountText;
    engine::Ref<engine::Image> _bg;

    // Keeps the code, shows its label (GetAlias) and the amount, and sets the
    // background when bg is given.
    void Init(const std::string& cardName, std::shared_ptr<const engine::Sprite> bg,
              int32_t amount);
    // Amount + 1; amount - 1 but never below 0. Both show the amount and
    // report it, also when it did not change.
    void Add();
    void Subtract();

    // The button's label for a card code: the code without its colour
    // letter, with the special kinds named ("Y7" -> "7", "LK" -> "King",
    // "FDCS" -> "GBDA", "SZ" -> "RY0").
    static std::string GetAlias(const std::string& cardType);

    const std::string& CardType() const { return _cardType; }
    int32_t Amount() const { return _amount; }

private:
    void Changed();

    int32_t _amount = 0;
    std::string _cardType;
};

#endif  // GONDEL_DEV_TOOLS
