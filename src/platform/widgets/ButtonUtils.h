#pragma once

class ButtonDoubleClickProtection;

namespace engine {
class Button;
}

// Where code reaches a button's click protection.
class ButtonUtils {
public:
    ButtonUtils() = delete;

    // The protection on the button's object, added when missing. Owned by
    // the object.
    static ButtonDoubleClickProtection& GetButtonDoubleClickProtection(engine::Button& button);
};
