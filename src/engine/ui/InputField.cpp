#include "engine/ui/InputField.h"

#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Text.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSelection.h"
#include "engine/ui/Utf8Encode.h"

namespace engine {

namespace {

bool IsAsciiLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

std::string InputField::Filter(const std::string& text) const {
    const std::u32string in = Utf8Decode(text);
    std::u32string out;
    switch (m_contentType) {
        case ContentTypes::Standard:
            // One line: line breaks are dropped.
            for (char32_t c : in) {
                if (c != U'\n' && c != U'\r')
                    out.push_back(c);
            }
            break;
        case ContentTypes::IntegerNumber:
            for (char32_t c : in) {
                if ((c >= U'0' && c <= U'9') || (c == U'-' && out.empty()))
                    out.push_back(c);
            }
            break;
        case ContentTypes::Name:
            // Letters (any script), single spaces and apostrophes; each word
            // starts upper case, the rest of an ASCII word is lower case.
            for (char32_t c : in) {
                const bool wordStart = out.empty() || out.back() == U' ';
                if (c == U' ') {
                    if (!out.empty() && out.back() != U' ')
                        out.push_back(c);
                } else if (c == U'\'') {
                    if (!wordStart)
                        out.push_back(c);
                } else if (IsAsciiLetter(c)) {
                    out.push_back(static_cast<char32_t>(wordStart
                                                            ? std::toupper(static_cast<int>(c))
                                                            : std::tolower(static_cast<int>(c))));
                } else if (c >= 0x80 && !IsWhiteSpace(c)) {
                    out.push_back(c);
                }
            }
            break;
    }
    std::string encoded;
    for (char32_t c : out)
        AppendUtf8(encoded, c);
    if (m_characterLimit > 0 && Utf16Length(encoded) > m_characterLimit)
        encoded = Utf8Sanitize(Utf16Substr(encoded, 0, m_characterLimit));
    return encoded;
}

void InputField::Store(const std::string& text, bool notify) {
    const std::string filtered = Filter(text);
    if (filtered == m_text) {
        UpdateDisplay();
        return;
    }
    m_text = filtered;
    UpdateDisplay();
    if (notify)
        m_onValueChanged.Invoke(m_text);
}

void InputField::SetText(const std::string& text) {
    Store(text, true);
}

void InputField::SetTextWithoutNotify(const std::string& text) {
    Store(text, false);
}

void InputField::SetCharacterLimit(int32_t limit) {
    m_characterLimit = limit < 0 ? 0 : limit;
    Store(m_text, true);
}

void InputField::SetContentType(ContentTypes type) {
    m_contentType = type;
    Store(m_text, true);
}

void InputField::SetTextComponent(engine::Text* text) {
    m_textComponent = text;
    UpdateDisplay();
}

void InputField::SetPlaceholder(engine::Text* text) {
    m_placeholder = text;
    UpdateDisplay();
}

void InputField::UpdateDisplay() {
    if (engine::Text* t = m_textComponent.Get())
        t->SetText(m_text);
    if (engine::Text* p = m_placeholder.Get())
        p->SetEnabled(m_text.empty());
}

void InputField::ActivateInputField() {
    if (!IsInteractable())
        return;
    m_focused = true;
    UiSelection::Current().Select(&GameObject());
}

void InputField::DeactivateInputField() {
    if (!m_focused)
        return;
    m_focused = false;
    if (UiSelection::Current().Selected() == &GameObject())
        UiSelection::Current().Select(nullptr);
    m_onEndEdit.Invoke(m_text);
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    DeactivateInputField();
}

void InputField::OnTextInput(const std::string& text) {
    if (m_focused && IsInteractable())
        SetText(m_text + text);
}

void InputField::OnSubmitKey() {
    if (!m_focused)
        return;
    m_onSubmit.Invoke(m_text);
    DeactivateInputField();
}

void InputField::Disabled() {
    Selectable::Disabled();
    if (m_focused) {
        m_focused = false;
        if (World::HasCurrent() && UiSelection::Current().Selected() == &GameObject())
            UiSelection::Current().Select(nullptr);
    }
}

}  // namespace engine
