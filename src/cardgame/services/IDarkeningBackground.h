#pragma once

// The darkening screen's view as the table's darkening service drives it: a
// component of the screen's template implements it (the game's view plays
// the entry and exit animations). The framework only asks it to show or hide.
class IDarkeningBackground {
public:
    virtual ~IDarkeningBackground() = default;

    // true plays the entry (the screen dims the table), false the exit.
    virtual void ShowDarkeningScreen(bool show) = 0;
};
