#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/events/UiEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

// A one-line text entry. A click (or ActivateInputField) gives it focus and
// selects it; typed text is appended at the end, filtered by ContentType
// and cut at CharacterLimit; Return submits. Focus ends by
// DeactivateInputField, by a press elsewhere, or by Return.
//
// Events: OnValueChanged(text) after every change by typing or SetText;
// OnSubmit(text) on Return; OnEndEdit(text) when focus ends (after
// OnSubmit on Return). SetTextWithoutNotify raises nothing. The
// TextComponent shows the text; the Placeholder is enabled only while the
// text is empty. Editing beyond appending (caret, selection, deletion) is not
// supported. In a window, typing comes from SDL text input; tests type
// through the pointer injector.
class InputField : public Selectable, public IPointerClickHandler, public ITextInputHandler {
public:
    enum class ContentTypes { Standard, IntegerNumber, Name };

    const std::string& Text() const { return m_text; }
    // Applies the content type and limit, then raises OnValueChanged if the
    // text changed.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    // In UTF-16 units; 0 means no limit.
    int32_t CharacterLimit() const { return m_characterLimit; }
    void SetCharacterLimit(int32_t limit);
    ContentTypes ContentType() const { return m_contentType; }
    void SetContentType(ContentTypes type);

    // Not owned; may be null.
    engine::Text* TextComponent() const { return m_textComponent.Get(); }
    void SetTextComponent(engine::Text* text);
    engine::Text* Placeholder() const { return m_placeholder.Get(); }
    void SetPlaceholder(engine::Text* text);

    void ActivateInputField();
    void DeactivateInputField();
    bool IsFocused() const { return m_focused; }

    UiEvent<std::string>& OnValueChanged() { return m_onValueChanged; }
    UiEvent<std::string>& OnEndEdit() { return m_onEndEdit; }
    UiEvent<std::string>& OnSubmit() { return m_onSubmit; }

    void OnPointerClick(PointerEventData& data) override;
    void OnDeselect() override;
    void OnTextInput(const std::string& text) override;
    void OnSubmitKey() override;

protected:
    void Disabled() override;

private:
    std::string Filter(const std::string& text) const;
    void Store(const std::string& text, bool notify);
    void UpdateDisplay();

    std::string m_text;
    int32_t m_characterLimit = 0;
    ContentTypes m_contentType = ContentTypes::Standard;
    Ref<engine::Text> m_textComponent;
    Ref<engine::Text> m_placeholder;
    bool m_focused = false;
    UiEvent<std::string> m_onValueChanged;
    UiEvent<std::string> m_onEndEdit;
    UiEvent<std::string> m_onSubmit;
};

}  // namespace engine
