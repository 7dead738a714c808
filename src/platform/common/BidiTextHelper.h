#pragma once

namespace engine {
class Text;
class InputField;
}  // namespace engine

// Right-to-left display for texts that hold Hebrew: nicknames and other
// player texts are shown through it after every change. Main thread.
class BidiTextHelper {
public:
    BidiTextHelper() = delete;

    // Turns the component's right-to-left display on when its text holds at
    // least minRtlChars Hebrew characters, off otherwise. A missing component
    // or an empty text leaves the setting as it is.
    static void MakeRTL(engine::Text* text, int minRtlChars = 2);

    // The same, with 2, on the field's text component.
    static void MakeRTL(engine::InputField* inputField);
};
