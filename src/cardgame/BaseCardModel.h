#pragma once

#include <any>

#include "cardgame/AbstractModel.h"
#include "cardgame/Card.h"

// The model of one card view: the card it stands for.
class BaseCardModel : public AbstractModel {
public:
    ::Card Card;

    // Keeps the context when it is a Card; any other context leaves the card
    // as it was. Raises nothing.
    void InitModel(const std::any& context) override {
        if (const auto* card = std::any_cast<::Card>(&context))
            Card = *card;
    }
};
