/*
 * Holds a one-line text with a caret and a selection anchor, edits it and draws both marks.
 * Typing, pasting, deleting and the text setters all end in Store, which filters the text, clamps
 * the two positions, refreshes the display and then raises OnValueChanged if asked to. Positions
 * count code points while the limit counts UTF-16 units, so edits decode the UTF-8 text to UTF-32
 * first. Keys, typed text and drags act only while m_focused is set, which ActivateInputField
 * does.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Clipboard.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSelection.h"
#include "engine/ui/Utf8Encode.h"

namespace engine {

namespace {

bool IsAsciiLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Covers the C0 range, DEL and the C1 range, so tabs and line breaks count as control characters
// too.
bool IsControl(char32_t c) {
    return c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F);
}

std::string Encode(std::u32string_view s) {
    std::string out;
    for (char32_t c : s)
        AppendUtf8(out, c);
    return out;
}

int32_t CodePoints(const std::string& s) {
    return static_cast<int32_t>(Utf8Decode(s).size());
}

// An image that draws a plain colour and takes no hits.
engine::GameObject& MakeMark(engine::Text& parent, const char* name, Color color) {
    engine::GameObject* object = engine::GameObject::Create(name, &parent.Transform(), true);
    RectTransform* rect = object->RectTransformOrNull();
    // Anchors and pivot sit on the parent's bottom-left corner, so AnchoredPosition is the offset
    // from that corner and SizeDelta is the size itself.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    auto& image = object->AddComponent<engine::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(false);
    // Starts hidden; UpdateCaretVisuals turns it on when there is something to show.
    object->SetActive(false);
    return *object;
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
                // A minus is kept only while nothing has been kept before it: "a-5-2" becomes
                // "-52".
                if ((c >= U'0' && c <= U'9') || (c == U'-' && out.empty()))
                    out.push_back(c);
            }
            break;
        case ContentTypes::Name:
            // Letters (any script), single spaces and apostrophes; each word
            // starts upper case, the rest of an ASCII word is lower case.
            for (char32_t c : in) {
                // Looks at the output, not the input, so dropped characters do not count: "john
                // o'NEIL" becomes "John O'neil", as an apostrophe does not start a word.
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
    // The limit is in UTF-16 units, so the cut can fall inside a surrogate pair; the cut text goes
    // through Utf8Sanitize before it is stored.
    if (m_characterLimit > 0 && Utf16Length(encoded) > m_characterLimit)
        encoded = Utf8Sanitize(Utf16Substr(encoded, 0, m_characterLimit));
    return encoded;
}

// The single place where m_text changes. Text that filters to the current value raises no event,
// even with notify set, but still refreshes the display.
void InputField::Store(const std::string& text, bool notify) {
    const std::string filtered = Filter(text);
    if (filtered == m_text) {
        UpdateDisplay();
        return;
    }
    m_text = filtered;
    const int32_t length = Length();
    // A shorter text can leave the positions past its end, so they are clamped before
    // UpdateDisplay measures them.
    m_caret = std::clamp(m_caret, 0, length);
    m_anchor = std::clamp(m_anchor, 0, length);
    UpdateDisplay();
    // Raised last, so handlers already see the new text, valid positions and an updated display.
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
    // Storing the current text again applies the new limit to it, and raises OnValueChanged if
    // that shortens it.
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
    // The text component must have the new text before UpdateCaretVisuals runs, because CaretX
    // measures that component's layout.
    if (engine::Text* t = m_textComponent.Get())
        t->SetText(m_text);
    if (engine::Text* p = m_placeholder.Get())
        p->SetEnabled(m_text.empty());
    UpdateCaretVisuals();
}

int32_t InputField::Length() const {
    return CodePoints(m_text);
}

void InputField::SetCaretPosition(int32_t position) {
    SetSelection(position, position);
}

// Takes positions outside the text and clamps them to 0..Length, so callers may pass m_caret - 1
// at the start or m_caret + 1 at the end. The blink restarts so that the caret shows right after a
// move.
void InputField::SetSelection(int32_t anchor, int32_t caret) {
    const int32_t length = Length();
    m_anchor = std::clamp(anchor, 0, length);
    m_caret = std::clamp(caret, 0, length);
    RestartBlink();
    UpdateCaretVisuals();
}

std::string InputField::SelectedText() const {
    const std::u32string text = Utf8Decode(m_text);
    // The anchor may lie on either side of the caret, so the range runs from the smaller to the
    // larger.
    const auto a = static_cast<std::size_t>(std::min(m_caret, m_anchor));
    const auto b = static_cast<std::size_t>(std::max(m_caret, m_anchor));
    return Encode(std::u32string_view(text).substr(a, b - a));
}

void InputField::Insert(const std::string& text) {
    const std::u32string current = Utf8Decode(m_text);
    const auto a = static_cast<std::size_t>(std::min(m_caret, m_anchor));
    const auto b = static_cast<std::size_t>(std::max(m_caret, m_anchor));
    const std::u32string before = current.substr(0, a);
    const std::u32string after = current.substr(b);
    std::u32string clean;
    for (char32_t c : Utf8Decode(text)) {
        if (!IsControl(c))
            clean.push_back(c);
    }
    if (m_characterLimit > 0) {
        // Whole characters only: a pair that does not fit is left out.
        int32_t room = m_characterLimit - Utf16Length(Filter(Encode(before + after)));
        std::size_t fits = 0;
        while (fits < clean.size()) {
            // Code points above 0xFFFF take two UTF-16 units, so with one unit of room left such a
            // character stops the loop.
            const int32_t units = clean[fits] > 0xFFFF ? 2 : 1;
            if (units > room)
                break;
            room -= units;
            ++fits;
        }
        clean.resize(fits);
    }
    const std::string inserted = Encode(clean);
    // The filters read left to right, so the caret lands after the filtered
    // prefix.
    const std::string head = Encode(before) + inserted;
    // Counts what the filter keeps of the head. In an IntegerNumber field holding "12" with the
    // caret at 1, inserting "x3" gives the head "1x3", which filters to "13", so the caret goes to
    // 2 in "132".
    const int32_t caret = CodePoints(Filter(head));
    Store(head + Encode(after), true);
    // Follows Store, since the position is clamped to the length of the text now held, which a
    // handler of OnValueChanged may have changed.
    SetCaretPosition(caret);
}

// Removes the range between anchor and caret and leaves the caret where it began. With an empty
// range the text stays the same and no event is raised.
void InputField::DeleteSelection() {
    const std::u32string current = Utf8Decode(m_text);
    const auto a = static_cast<std::size_t>(std::min(m_caret, m_anchor));
    const auto b = static_cast<std::size_t>(std::max(m_caret, m_anchor));
    const int32_t caret = CodePoints(Filter(Encode(current.substr(0, a))));
    Store(Encode(current.substr(0, a)) + Encode(current.substr(b)), true);
    SetCaretPosition(caret);
}

void InputField::OnEditKey(EditKey key, bool extend) {
    if (!m_focused || !IsInteractable())
        return;
    const int32_t length = Length();
    const bool hasSelection = m_caret != m_anchor;
    const int32_t lo = std::min(m_caret, m_anchor);
    const int32_t hi = std::max(m_caret, m_anchor);
    // With extend the anchor stays and only the caret moves; without it both land on the same
    // place, which clears the selection.
    auto move = [&](int32_t to) { SetSelection(extend ? m_anchor : to, to); };
    switch (key) {
        case EditKey::Left:
            // A plain Left with a selection goes to its left edge instead of one step on from the
            // caret; Right does the same with the right edge.
            if (hasSelection && !extend)
                move(lo);
            else
                move(m_caret - 1);
            break;
        case EditKey::Right:
            if (hasSelection && !extend)
                move(hi);
            else
                move(m_caret + 1);
            break;
        case EditKey::Home:
            move(0);
            break;
        case EditKey::End:
            move(length);
            break;
        case EditKey::Backspace:
            // Without a selection the character before the caret is selected first, so
            // DeleteSelection does the work. In "abc" with the caret at 2 the anchor becomes 1,
            // "b" goes and the caret ends at 1. At position 0 the range stays empty.
            if (!hasSelection && m_caret > 0)
                m_anchor = m_caret - 1;
            DeleteSelection();
            break;
        case EditKey::Delete:
            // The mirror of Backspace: the anchor moves past the next character, so the caret
            // stays in place after the removal.
            if (!hasSelection && m_caret < length)
                m_anchor = m_caret + 1;
            DeleteSelection();
            break;
        case EditKey::SelectAll:
            SetSelection(0, length);
            break;
        case EditKey::Copy:
            if (hasSelection)
                Clipboard::SetText(SelectedText());
            break;
        case EditKey::Cut:
            if (hasSelection) {
                Clipboard::SetText(SelectedText());
                DeleteSelection();
            }
            break;
        case EditKey::Paste:
            Insert(Clipboard::GetText());
            break;
    }
}

// Gives the x in the text rectangle's local space, or 0 without a text component or rectangle.
// UpdateCaretVisuals places the marks by it and IndexAt compares the pointer with it, so both
// agree.
float InputField::CaretX(int32_t index) const {
    const engine::Text* text = m_textComponent.Get();
    const engine::RectTransform* rect = text ? text->RectTransform() : nullptr;
    if (!rect)
        return 0;
    const engine::Rect r = rect->Rect();
    const engine::Text::Layout& layout = text->CurrentLayout();
    // With no laid-out line there is nothing to measure, so the caret stands where the alignment
    // would start the text.
    if (layout.lines.empty()) {
        switch (text->GetHorizontalAlignment()) {
            case engine::Text::HorizontalAlignment::Left:
                return r.x;
            case engine::Text::HorizontalAlignment::Center:
                return r.x + r.width / 2;
            case engine::Text::HorizontalAlignment::Right:
                return r.x + r.width;
        }
    }
    const engine::Text::LaidLine& line = layout.lines.front();
    // Without tags (the usual case for typed text) glyph i is character i.
    const auto count = static_cast<int32_t>(layout.glyphs.size());
    // An index at or past the last glyph, or a glyph count that differs from the text's length,
    // gives the right end of the line.
    if (index < count && count == Length())
        return line.left + layout.glyphs[static_cast<std::size_t>(index)].x;
    return line.left + line.width;
}

int32_t InputField::IndexAt(const PointerEventData& data) const {
    const engine::Text* text = m_textComponent.Get();
    const engine::RectTransform* rect = text ? text->RectTransform() : nullptr;
    if (!rect)
        return Length();
    const engine::Canvas* canvas = Canvas::Enclosing(GameObject());
    const Camera* camera = canvas ? canvas->EventCamera() : nullptr;
    const std::optional<Vector2> local =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, data.Position, camera);
    // When the screen point cannot be mapped to the rectangle the caret stays where it is.
    if (!local)
        return m_caret;
    const int32_t length = Length();
    for (int32_t i = 0; i < length; ++i) {
        const float left = CaretX(i);
        const float right = CaretX(i + 1);
        // The middle of a character decides: for one from x 10 to 20, a pointer at 14 gives the
        // index before it, and one at 16 moves on to the next character.
        if (local->x < (left + right) / 2)
            return i;
    }
    return length;
}

void InputField::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    // Only a field that already has focus takes the caret from the press; otherwise
    // ActivateInputField puts it at the end.
    if (m_focused && IsInteractable()) {
        const int32_t index = IndexAt(data);
        SetSelection(index, index);
    }
}

void InputField::OnInitializePotentialDrag(PointerEventData&) {}

void InputField::OnDrag(PointerEventData& data) {
    // The anchor stays where the press put it, and only the caret follows the pointer.
    if (m_focused && IsInteractable())
        SetSelection(m_anchor, IndexAt(data));
}

void InputField::RestartBlink() {
    m_blinkStart = Time::UnscaledTime();
}

bool InputField::CaretVisible() const {
    if (!m_focused || m_caret != m_anchor)
        return false;
    if (m_caretBlinkRate <= 0)
        return true;
    const double period = 1.0 / m_caretBlinkRate;
    // Must read the same clock as RestartBlink. At the default rate of 0.85 the period is about
    // 1.18 seconds, and the caret shows for the first 0.59 of it.
    const double phase = std::fmod(Time::UnscaledTime() - m_blinkStart, period);
    return phase < period / 2;
}

void InputField::UpdateCaretVisuals() {
    engine::Text* text = m_textComponent.Get();
    if (!text || !text->RectTransform())
        return;
    // The marks are made at the first focus. Once they exist, an unfocused field still passes here
    // so that they get hidden.
    if (!m_focused && !m_caretObject && !m_selectionObject)
        return;
    if (!m_selectionObject)
        m_selectionObject = &MakeMark(*text, "Selection", {0.66f, 0.81f, 1.0f, 0.75f});
    if (!m_caretObject) {
        Color color = text->Color();
        color.a = 1;
        m_caretObject = &MakeMark(*text, "Caret", color);
    }
    const engine::Rect r = text->RectTransform()->Rect();
    const bool caretShown = CaretVisible();
    if (engine::GameObject* caret = m_caretObject.Get()) {
        if (caretShown) {
            RectTransform* rect = caret->RectTransformOrNull();
            // CaretX is in the text's local space, while the mark is placed from the rectangle's
            // left edge, hence the subtraction. With r.x -50, caret x -20 and width 2 the offset
            // is 29, which centres the mark on the caret position.
            const Vector2 position{CaretX(m_caret) - r.x - m_caretWidth / 2, 0};
            // This runs every frame while focused, so the setters are called only when a value
            // differs.
            if (rect->AnchoredPosition() != position)
                rect->SetAnchoredPosition(position);
            if (rect->SizeDelta() != Vector2{m_caretWidth, r.height})
                rect->SetSizeDelta({m_caretWidth, r.height});
        }
        if (caret->ActiveSelf() != caretShown)
            caret->SetActive(caretShown);
    }
    if (engine::GameObject* selection = m_selectionObject.Get()) {
        const bool shown = m_focused && m_caret != m_anchor;
        if (shown) {
            const float a = CaretX(std::min(m_caret, m_anchor));
            const float b = CaretX(std::max(m_caret, m_anchor));
            RectTransform* rect = selection->RectTransformOrNull();
            const Vector2 position{a - r.x, 0};
            if (rect->AnchoredPosition() != position)
                rect->SetAnchoredPosition(position);
            if (rect->SizeDelta() != Vector2{b - a, r.height})
                rect->SetSizeDelta({b - a, r.height});
        }
        if (selection->ActiveSelf() != shown)
            selection->SetActive(shown);
    }
}

void InputField::Update() {
    Selectable::Update();
    // Focus needs a refresh each frame for the blink; without it, a mark that is still active
    // needs one more pass to be hidden.
    if (m_focused || (m_caretObject && m_caretObject->ActiveSelf()) ||
        (m_selectionObject && m_selectionObject->ActiveSelf()))
        UpdateCaretVisuals();
}

void InputField::ActivateInputField() {
    if (!IsInteractable())
        return;
    if (!m_focused) {
        // Only a new focus moves the caret to the end; a click in a focused field keeps the
        // position its press set.
        m_caret = m_anchor = Length();
        RestartBlink();
    }
    m_focused = true;
    UiSelection::Current().Select(&GameObject());
    UpdateCaretVisuals();
}

void InputField::DeactivateInputField() {
    if (!m_focused)
        return;
    // Cleared before the selection changes: if that leads to OnDeselect, the nested call returns
    // at the check above and OnEndEdit is raised once.
    m_focused = false;
    // When focus went to another object, that object's selection must not be cleared.
    if (UiSelection::Current().Selected() == &GameObject())
        UiSelection::Current().Select(nullptr);
    UpdateCaretVisuals();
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
        Insert(text);
}

void InputField::OnSubmitKey() {
    if (!m_focused)
        return;
    // If a handler ends the focus itself, the call below returns early and OnEndEdit is not raised
    // again.
    m_onSubmit.Invoke(m_text);
    DeactivateInputField();
}

void InputField::Disabled() {
    Selectable::Disabled();
    if (m_focused) {
        m_focused = false;
        // The selection is looked up only while a world is current, as a component may be disabled
        // when there is none.
        if (World::HasCurrent() && UiSelection::Current().Selected() == &GameObject())
            UiSelection::Current().Select(nullptr);
    }
}

}  // namespace engine
