#pragma once

#include <cstddef>
#include <string>
#include <utility>

// One playing card: a type and a value, whose meaning is the game's (in
// Gondel the colour letter and the number or special-card code).
//
// Cards compare by value (Equals, ==), but a card's identity is the object:
// a deck keys its cards by object (GetHashCode, or a map keyed by pointer),
// so two equal cards stay two entries and a look-up finds only the very card
// that was added.
class Card {
public:
    // No type, no value.
    Card() = default;
    Card(const Card& other) = default;
    Card& operator=(const Card& other) = default;
    // Value first, type second.
    Card(std::string value, std::string type) : Type(std::move(type)), Value(std::move(value)) {}
    virtual ~Card() = default;

    std::string Type;
    std::string Value;

    // True for a card of the same run-time kind with the same type and value.
    virtual bool Equals(const Card& other) const;
    // The object's identity, not its value.
    std::size_t GetHashCode() const;
    // Type followed by value: "R7".
    std::string ToString() const { return Type + Value; }

    friend bool operator==(const Card& a, const Card& b) { return a.Equals(b); }
};
