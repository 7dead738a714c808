/*
 * Converts between a counter text and its integer value.
 */
#include "gondel/presentation/animations/SpecialCardCounterText.h"

#include <charconv>
#include <string>

#include "engine/core/GameObject.h"

namespace SpecialCardCounterText {

int32_t Read(const engine::Text* text) {
    if (text == nullptr)
        return 0;
    const std::string& s = text->GetText();
    int32_t value = 0;
    // On failure or overflow from_chars leaves value at 0. It stops at the first non-digit, so
    // "12x" reads as 12.
    std::from_chars(s.data(), s.data() + s.size(), value);
    return value;
}

void Write(engine::Text* text, int32_t value) {
    if (text == nullptr)
        return;
    text->GameObject().SetActive(true);
    text->SetText(std::to_string(value));
}

}  // namespace SpecialCardCounterText
