/*
 * Builds a hand text from per-card amounts. Init clears the window, creates a button for each code
 * in the cheat list and subscribes to the buttons' shared event; each report then lands in
 * _cardsAmounts, from which SetHand builds the text for the callback. Close and Destroyed both end
 * the subscription, so the event does not keep calling a window that is gone. Reset rebuilds the
 * buttons but leaves subscription, seat and callback as they were.
 */
#include "gondel/presentation/cheats/GondelInGameCheatsCardsSelectorView.h"

#ifdef GONDEL_DEV_TOOLS

#include <algorithm>

#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "gondel/presentation/cheats/GondelInGameCheatsCardSelectorButtonView.h"

const std::vector<std::string>& GondelInGameCheatsCardsSelectorView::CheatCardList() {
    // Built once, on the first call. Four colours with nine numbers and three specials make 48
    // codes, and the 14 listed singly bring it to 62.
    static const std::vector<std::string> cards = [] {
        std::vector<std::string> list;
        for (const char* color : {"Y", "B", "R", "G"}) {
            for (int value = 1; value <= 9; ++value)
                list.push_back(color + std::to_string(value));
            for (const char* special : {"D2", "P1", "DA"})
                list.push_back(std::string(color) + special);
        }
        for (const char* card : {"LC", "LD2C", "LD4", "LK", "LKP", "LDAC", "LLD", "LFR", "FZ", "SZ",
                                 "LMCS", "LTCS", "SDCS", "FDCS"})
            list.emplace_back(card);
        return list;
    }();
    return cards;
}

void GondelInGameCheatsCardsSelectorView::Init(bool isPlayer, OnConfirm onConfirm) {
    // Must come before CreateButtons: it removes the old buttons and empties the amounts that the
    // new ones start from.
    ClearButtons();
    _isPlayer = isPlayer;
    CreateButtons();
    GondelInGameCheatsCardSelectorButtonView::OnAmountChanged().Add(
        this, &GondelInGameCheatsCardsSelectorView::OnCardAmountChanged);
    _onConfirm = std::move(onConfirm);
}

void GondelInGameCheatsCardsSelectorView::Reset() {
    ClearButtons();
    CreateButtons();
}

void GondelInGameCheatsCardsSelectorView::ClearButtons() {
    // Also what opens the window again after Close deactivated it.
    GameObject().SetActive(true);
    if (engine::Transform* holder = _buttonsHolder.Get())
        holder->DestroyChildren();
    _cardsAmounts.clear();
}

void GondelInGameCheatsCardsSelectorView::CreateButtons() {
    engine::Transform* holder = _buttonsHolder.Get();
    if (holder == nullptr || !_cardSelectorButton)
        return;
    for (const std::string& card : CheatCardList()) {
        engine::GameObject* button = _cardSelectorButton->Instantiate(holder);
        if (button == nullptr)
            continue;
        // Both callers have just emptied the amounts, so AmountOf gives 0 for every button here.
        if (auto* view = button->GetComponent<GondelInGameCheatsCardSelectorButtonView>())
            view->Init(card, GetBgColor(card), AmountOf(card));
    }
}

int32_t GondelInGameCheatsCardsSelectorView::AmountOf(const std::string& cardType) const {
    for (const auto& [card, amount] : _cardsAmounts)
        if (card == cardType)
            return amount;
    return 0;
}

void GondelInGameCheatsCardsSelectorView::OnCardAmountChanged(const std::string& cardType,
                                                              int32_t amount) {
    // A known card is updated in place and keeps its position, even at amount 0. With "Y7" changed
    // first and "LK" second, taking "Y7" down to 0 and up again still puts it ahead of "LK" in the
    // hand.
    for (auto& [card, stored] : _cardsAmounts)
        if (card == cardType) {
            stored = amount;
            return;
        }
    // A first report of 0, from Subtract on an untouched button, is stored too; HandText adds
    // nothing for it.
    _cardsAmounts.emplace_back(cardType, amount);
}

std::string GondelInGameCheatsCardsSelectorView::HandText() const {
    std::string hand;
    // Each copy is followed by a separator: "Y7" at 2 and "LK" at 1 give "Y7|Y7|LK|", and the last
    // "|" is then removed.
    for (const auto& [card, amount] : _cardsAmounts)
        for (int32_t i = 0; i < amount; ++i)
            hand += card + "|";
    // With no cards the string is empty, and pop_back on an empty string is undefined.
    if (!hand.empty())
        hand.pop_back();
    return hand;
}

void GondelInGameCheatsCardsSelectorView::SetHand() {
    // Runs even when no card is chosen, passing an empty hand. The window stays open and the
    // amounts remain.
    if (_onConfirm)
        _onConfirm(HandText(), _isPlayer ? 0 : 1);
}

void GondelInGameCheatsCardsSelectorView::Close() {
    GondelInGameCheatsCardSelectorButtonView::OnAmountChanged().Remove(
        this, &GondelInGameCheatsCardsSelectorView::OnCardAmountChanged);
    GameObject().SetActive(false);
}

// Covers a window destroyed without Close, whose address would otherwise stay in the world's
// event.
void GondelInGameCheatsCardsSelectorView::Destroyed() {
    GondelInGameCheatsCardSelectorButtonView::OnAmountChanged().Remove(
        this, &GondelInGameCheatsCardsSelectorView::OnCardAmountChanged);
}

std::shared_ptr<const engine::Sprite> GondelInGameCheatsCardsSelectorView::GetBgColor(
    const std::string& cardType) const {
    if (cardType.empty())
        return nullptr;
    // _colors and _colorsBGs are matched by position: "R5" finds "R" at index 2 and takes the
    // third background. "LK" finds no colour and gives null, so its button keeps the template's
    // background.
    const auto found = std::find(_colors.begin(), _colors.end(), std::string(1, cardType[0]));
    if (found == _colors.end())
        return nullptr;
    const auto index = static_cast<std::size_t>(found - _colors.begin());
    // The backgrounds come from the template, so the list may be shorter than _colors.
    return index < _colorsBGs.size() ? _colorsBGs[index] : nullptr;
}

#endif  // GONDEL_DEV_TOOLS
