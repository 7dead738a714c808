/*
 * Reads a win count typed into a field, parses it strictly and hands it to the pre-game controller
 * found through the game root. A missing link on that path, from field to controller, ends the
 * press silently.
 */
#include "gondel/lobby/cheats/GondelMomentumLobbyCheatsView.h"

#ifdef GONDEL_DEV_TOOLS

#include <cctype>
#include <charconv>

#include "engine/ui/InputField.h"
#include "gondel/lobby/pregame/PreGameController.h"
#include "gondel/lobby/root/GondelManager.h"

namespace {

bool IsSpace(char c) {
    // isspace is undefined for negative values other than EOF, which a plain char can hold, hence
    // the cast.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

std::optional<int32_t> GondelMomentumLobbyCheatsView::ParseWholeNumber(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    // from_chars takes a minus sign but no plus sign.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // Without the check for a minus, "+-5" would pass as -5.
        if (text.empty() || text.front() == '-')
            return std::nullopt;
    }
    if (text.empty())
        return std::nullopt;
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: "12a" parses 12 without an error but stops before the end, while
    // "3000000000" reports out of range for 32 bits.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

void GondelMomentumLobbyCheatsView::SetMomentumWinStreak() {
    const engine::InputField* field = _inputSetMomentum.Get();
    if (field == nullptr)
        return;
    const std::optional<int32_t> number = ParseWholeNumber(field->Text());
    if (!number)
        return;
    GondelManager* root = GondelManager::Instance();
    if (root == nullptr)
        return;
    if (PreGameController* preGame = root->PreGameController())
        // The controller forgets the task itself; it ends with the request.
        static_cast<void>(preGame->SetMomentumWinStreakViaCheat(*number));
}

#endif  // GONDEL_DEV_TOOLS
