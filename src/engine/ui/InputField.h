#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/events/UiEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

// A one-line text entry. A click (or ActivateInputField) gives it focus and
// selects it, with the caret at the end; Return submits. Focus ends by
// DeactivateInputField, by a press elsewhere, or by Return.
//
// While focused: typed text replaces the selection (or goes in at the
// caret); Left, Right, Home and End move the caret (with Shift they grow
// the selection); Backspace and Delete remove the selection or the
// character before or after the caret; Control with A selects all, with C
// copies the selection to the Clipboard, with X cuts it, with V pastes. A
// press puts the caret under the pointer and a drag selects. Typed and
// pasted text loses its control characters, and only as much of it as the
// CharacterLimit leaves room for goes in; the whole text always passes the
// ContentType filter. The caret (CaretWidth units wide, blinking
// CaretBlinkRate times a second) and the selection are drawn by two
// images, "Caret" and "Selection", made as children of the TextComponent.
// Caret and selection positions count code points.
//
// Events: OnValueChanged(text) after every change by typing or SetText;
// OnSubmit(text) on Return; OnEndEdit(text) when focus ends (after
// OnSubmit on Return). SetTextWithoutNotify raises nothing. The
// TextComponent shows the text; the Placeholder is enabled only while the
// text is empty. In a window, typing comes from SDL text input; tests type
// through the pointer injector.
class InputField : public Selectable,
                   public IPointerClickHandler,
                   public IInitializePotentialDragHandler,
                   public IDragHandler,
                   public ITextInputHandler {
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

    int32_t CaretPosition() const { return m_caret; }
    void SetCaretPosition(int32_t position);
    // The selection runs between the anchor and the caret.
    int32_t SelectionAnchor() const { return m_anchor; }
    void SetSelection(int32_t anchor, int32_t caret);
    std::string SelectedText() const;
    float CaretBlinkRate() const { return m_caretBlinkRate; }
    void SetCaretBlinkRate(float rate) { m_caretBlinkRate = rate < 0 ? 0 : rate; }
    float CaretWidth() const { return m_caretWidth; }
    void SetCaretWidth(float width) { m_caretWidth = width < 0 ? 0 : width; }
    // Whether the caret is drawn now (focused, no selection, blink phase on).
    bool CaretVisible() const;

    UiEvent<std::string>& OnValueChanged() { return m_onValueChanged; }
    UiEvent<std::string>& OnEndEdit() { return m_onEndEdit; }
    UiEvent<std::string>& OnSubmit() { return m_onSubmit; }

    void OnPointerClick(PointerEventData& data) override;
    void OnDeselect() override;
    void OnPointerDown(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnTextInput(const std::string& text) override;
    void OnSubmitKey() override;
    void OnEditKey(EditKey key, bool extend) override;

protected:
    void Disabled() override;
    void Update() override;

private:
    std::string Filter(const std::string& text) const;
    // Replaces the selection with `text` (control characters dropped, cut
    // to the room the limit leaves) and puts the caret after it.
    void Insert(const std::string& text);
    void DeleteSelection();
    int32_t Length() const;
    // The caret index under a screen point.
    int32_t IndexAt(const PointerEventData& data) const;
    // The x of the caret before character `index`, in the text's space.
    float CaretX(int32_t index) const;
    void RestartBlink();
    void UpdateCaretVisuals();
    void Store(const std::string& text, bool notify);
    void UpdateDisplay();

    std::string m_text;
    int32_t m_characterLimit = 0;
    ContentTypes m_contentType = ContentTypes::Standard;
    Ref<engine::Text> m_textComponent;
    Ref<engine::Text> m_placeholder;
    bool m_focused = false;
    int32_t m_caret = 0;
    int32_t m_anchor = 0;
    float m_caretBlinkRate = 0.85f;
    float m_caretWidth = 2;
    double m_blinkStart = 0;
    Ref<engine::GameObject> m_caretObject;
    Ref<engine::GameObject> m_selectionObject;
    UiEvent<std::string> m_onValueChanged;
    UiEvent<std::string> m_onEndEdit;
    UiEvent<std::string> m_onSubmit;
};

}  // namespace engine
