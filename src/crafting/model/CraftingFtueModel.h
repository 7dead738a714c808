#pragma once

#include <cstdint>

// The state of the crafting tutorial (first-time-user experience).
class CraftingFtueModel {
public:
    CraftingFtueModel(bool isCompleted, int64_t initialFreeTokens)
        : IsCompleted(isCompleted), m_initialFreeTokens(initialFreeTokens) {}

    bool IsCompleted = false;

    // The tokens the server grants for the tutorial, kept from the reply.
    int64_t InitialFreeTokens() const { return m_initialFreeTokens; }
    void SetInitialFreeTokens(int64_t tokens) { m_initialFreeTokens = tokens; }

private:
    int64_t m_initialFreeTokens = 0;
};
