#include "platform/common/BidiTextHelper.h"

#include "engine/core/Text.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "platform/common/HebrewCharsExtensions.h"

void BidiTextHelper::MakeRTL(engine::Text* text, int minRtlChars) {
    if (text == nullptr || text->GetText().empty())
        return;
    int hebrew = 0;
    for (char32_t c : engine::Utf8Decode(text->GetText())) {
        if (HebrewCharsExtensions::IsHebrew(c, HebrewCharTypes::All))
            ++hebrew;
    }
    text->SetRightToLeft(hebrew >= minRtlChars);
}

void BidiTextHelper::MakeRTL(engine::InputField* inputField) {
    if (inputField == nullptr)
        return;
    MakeRTL(inputField->TextComponent(), 2);
}
