#pragma once

namespace engine {

// The keys the game reads: Escape doubles as the device back key, Return
// submits an input field; the arrows, Home, End, Backspace and Delete edit
// it, and A, C, V and X with Control select all, copy, paste and cut.
enum class KeyCode {
    Escape,
    Return,
    LeftArrow,
    RightArrow,
    Home,
    End,
    Backspace,
    Delete,
    A,
    C,
    V,
    X
};

}  // namespace engine
