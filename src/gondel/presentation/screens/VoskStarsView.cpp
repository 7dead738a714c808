/*
 * Writes the multiplier text and switches exactly one star on by giving the two objects opposite
 * states.
 */
#include "gondel/presentation/screens/VoskStarsView.h"

#include <array>
#include <string>

#include "platform/logging/CompositeFormat.h"

void VoskStarsView::InitStarsView(int32_t multiplier, bool isClientWinning) {
    if (engine::Text* text = _multiplierText.Get()) {
        const std::array<std::string, 1> args{std::to_string(multiplier)};
        // A multiplier of 3 reads "X3"; if formatting gives no value, the plain "3" is shown.
        text->SetText(CompositeFormat::Format(STARS_MULTIPLIER_FORMAT, args).value_or(args[0]));
    }
    if (engine::GameObject* star = _winningStar.Get())
        star->SetActive(isClientWinning);
    if (engine::GameObject* star = _losingStar.Get())
        star->SetActive(!isClientWinning);
}
