#pragma once

// Marks a component that holds table objects (a hand or a pile), so that a
// seat can keep its deck without knowing the deck's class.
class IObjectDeck {
public:
    virtual ~IObjectDeck() = default;
};
