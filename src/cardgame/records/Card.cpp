/*
 * Compares cards by run-time class and texts, but hashes them by address, so equal cards usually
 * hash differently.
 */
#include "cardgame/records/Card.h"

#include <functional>
#include <typeinfo>

bool Card::Equals(const Card& other) const {
    return typeid(*this) == typeid(other) && Value == other.Value && Type == other.Type;
}

std::size_t Card::GetHashCode() const {
    return std::hash<const Card*>{}(this);
}
