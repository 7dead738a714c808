#pragma once

#include <any>
#include <optional>

#include "cardgame/mvp/AbstractModel.h"
#include "cardgame/records/Card.h"

// The model of one card view: the card it stands for, none until it is
// given one. The card lives inside the model, so its address is the card
// object's identity for as long as the model lives (a deck keys its cards by
// it); a later card replaces the value in place and keeps that identity.
class BaseCardModel : public AbstractModel {
public:
    std::optional<::Card> Card;

    // Keeps the context when it is a Card; any other context leaves the card
    // as it was. Raises nothing.
    void InitModel(const std::any& context) override {
        if (const auto* card = std::any_cast<::Card>(&context))
            Card = *card;
    }
};
