#pragma once

// What the play-card logic sees of the match's turn.
class ITurn {
public:
    virtual ~ITurn() = default;

    // The client played a card in the running turn.
    virtual void CardPlayed() = 0;
};
