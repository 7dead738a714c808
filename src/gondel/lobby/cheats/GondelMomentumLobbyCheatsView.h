#pragma once

#ifdef GONDEL_DEV_TOOLS

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class InputField;
}

// The lobby cheats' momentum panel: a field for the number of won games in a
// row and a button that sets the player's momentum streak on the server
// ("setMomentumWinGames"). Development builds only; main thread only.
class GondelMomentumLobbyCheatsView : public engine::Component {
public:
    // Set in the template.
    engine::Ref<engine::InputField> _inputSetMomentum;

    // The field's whole number to the game root's pre-game controller; an
    // empty field, white space or anything but a whole number is ignored, as
    // is a root without a pre-game controller.
    void SetMomentumWinStreak();

    // The text as a 32-bit whole number (surrounding white space and a sign
    // allowed), else nullopt.
    static std::optional<int32_t> ParseWholeNumber(std::string_view text);
};

#endif  // GONDEL_DEV_TOOLS
