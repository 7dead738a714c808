#pragma once

#include <any>
#include <cstdint>

#include "cardgame/mvp/AbstractView.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// The count of the floating deck.
class GondelFloatingDeckView : public AbstractView {
public:
    // Set in the template.
    engine::Ref<engine::Text> numberOfCardsText;

    void InitializeView(const std::any&) override {}
    void UpdateView(const std::any&) override {}
    // The count in decimal, shown only above 0.
    void UpdateNumberOfCards(int32_t numberOfCards);
};
