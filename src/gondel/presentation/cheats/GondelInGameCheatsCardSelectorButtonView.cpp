/*
 * Keeps the amount of one card and shows it on the button. Init fills in the code, label and
 * amount without reporting anything; Add and Subtract change the amount and go through Changed,
 * which updates the text and then raises the world's event. Listeners receive the full card code,
 * while the label shows the shorter alias.
 */
#include "gondel/presentation/cheats/GondelInGameCheatsCardSelectorButtonView.h"

#ifdef GONDEL_DEV_TOOLS

#include <utility>

#include "engine/assets/Sprite.h"
#include "engine/core/WorldScoped.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// The two-colour discard-all cards: F green-blue, S red-yellow.
std::string GetDualDiscardName(char color) {
    if (color == 'F')
        return "GBDA";
    if (color == 'S')
        return "RYDA";
    // Other first letters get the bare kind, so "YDCS" would be labelled "DCS".
    return "DCS";
}

}  // namespace

engine::Event<const std::string&, int32_t>&
GondelInGameCheatsCardSelectorButtonView::OnAmountChanged() {
    // Created on first use and shared by the buttons of one world, so a listener subscribes once
    // instead of to each button.
    return engine::WorldScoped<engine::Event<const std::string&, int32_t>,
                               GondelInGameCheatsCardSelectorButtonView>::GetOrCreate();
}

void GondelInGameCheatsCardSelectorButtonView::Init(const std::string& cardName,
                                                    std::shared_ptr<const engine::Sprite> bg,
                                                    int32_t amount) {
    _cardType = cardName;
    _amount = amount;
    if (engine::Text* label = _cardName.Get())
        label->SetText(GetAlias(cardName));
    // Written directly instead of through Changed, so building the buttons does not raise the
    // event.
    if (engine::Text* text = _amountText.Get())
        text->SetText(std::to_string(_amount));
    if (bg)
        if (engine::Image* image = _bg.Get())
            image->SetSprite(std::move(bg));
}

void GondelInGameCheatsCardSelectorButtonView::Add() {
    ++_amount;
    Changed();
}

void GondelInGameCheatsCardSelectorButtonView::Subtract() {
    // At 0 the amount stays, yet Changed still runs and listeners receive 0 again.
    if (_amount > 0)
        --_amount;
    Changed();
}

void GondelInGameCheatsCardSelectorButtonView::Changed() {
    if (engine::Text* text = _amountText.Get())
        text->SetText(std::to_string(_amount));
    OnAmountChanged().Invoke(_cardType, _amount);
}

std::string GondelInGameCheatsCardSelectorButtonView::GetAlias(const std::string& cardType) {
    if (cardType.empty())
        return cardType;
    // The first character is the colour and the remainder the kind: "YD2" splits into 'Y' and "D2"
    // and shows "+2". Kinds are compared whole, so "LD2C" gives "D2C" and "+2 CC", never "+2".
    const char color = cardType[0];
    const std::string rest = cardType.substr(1);
    if (rest == "D2")
        return "+2";
    if (rest == "P1")
        return "+";
    if (rest == "DAC")
        return "Dis + CC";
    if (rest == "DA")
        return "Discard";
    if (rest == "DCS")
        return GetDualDiscardName(color);
    if (rest == "D2C")
        return "+2 CC";
    if (rest == "LMCA")
        return "MSA";
    if (rest == "C")
        return "CC";
    if (rest == "K")
        return "King";
    // Only 'F' gives "GB0"; every other first letter gives "RY0".
    if (rest == "Z")
        return color == 'F' ? "GB0" : "RY0";
    // Numbers and unnamed kinds show as they are: "R5" becomes "5" and "LLD" becomes "LD".
    return rest;
}

#endif  // GONDEL_DEV_TOOLS
