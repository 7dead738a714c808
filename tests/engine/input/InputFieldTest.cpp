/*
 * Exercises a single-line text field: focus, typing, filtering, limits, caret, selection,
 * clipboard and the caret's blinking. Input arrives either through the pointer helper, which
 * focuses the field before it types, or straight through the input backend, which reaches the
 * field only while it has focus. Backend input is queued and takes effect on the next Step, so
 * checks come after one. The change, end and submit callbacks write to one shared list, which
 * fixes their order relative to each other. Table tests reuse one field, so each case sets its own
 * start text and gives up the focus at its end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Text.h"
#include "engine/input/TestInputBackend.h"
#include "engine/ui/Clipboard.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/PointerInjector.h"
#include "support/UiTestHelpers.h"

using engine::GameObject;
using engine::InputField;

namespace {

class InputFieldTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ui = MakeUi();
        engine::Image& box = MakeImage(*ui.rect, "Name", {100, 100, 400, 60});
        field = &box.GameObject().AddComponent<InputField>();
        text = &MakeRect(*box.RectTransform(), "Text", {0, 0, 400, 60})
                    .GameObject()
                    .AddComponent<engine::Text>();
        placeholder = &MakeRect(*box.RectTransform(), "Placeholder", {0, 0, 400, 60})
                           .GameObject()
                           .AddComponent<engine::Text>();
        // Both labels cover the whole box; with raycasts off, presses land on the box that carries
        // the field.
        text->SetRaycastTarget(false);
        placeholder->SetRaycastTarget(false);
        field->SetTextComponent(text);
        field->SetPlaceholder(placeholder);
        // Each entry has a prefix for its callback and the text it was given, so one vector shows
        // the order across all three events.
        field->OnValueChanged().AddListener(
            [this](std::string s) { events.push_back("change:" + s); });
        field->OnEndEdit().AddListener([this](std::string s) { events.push_back("end:" + s); });
        field->OnSubmit().AddListener([this](std::string s) { events.push_back("submit:" + s); });
    }

    UiRoot ui;
    InputField* field = nullptr;
    engine::Text* text = nullptr;
    engine::Text* placeholder = nullptr;
    std::vector<std::string> events;
    PointerInjector pointer{[this] { Step(); }};
};

using Lines = std::vector<std::string>;

TEST_F(InputFieldTest, ClickFocusesTypingAppendsReturnSubmits) {
    EXPECT_TRUE(placeholder->IsEnabled());
    pointer.Click(field->GameObject());
    EXPECT_TRUE(field->IsFocused());
    // Text typed in one go raises one change with the whole new content, not one per character.
    pointer.Type(*field, "Ann");
    pointer.Type(*field, "a");
    EXPECT_EQ(field->Text(), "Anna");
    EXPECT_EQ(text->GetText(), "Anna");
    EXPECT_FALSE(placeholder->IsEnabled());
    pointer.Submit();
    EXPECT_FALSE(field->IsFocused());
    // Submit is reported before the end of the edit, and both carry the final text.
    EXPECT_EQ(events, (Lines{"change:Ann", "change:Anna", "submit:Anna", "end:Anna"}));
    events.clear();
    pointer.Type(*field, "!");  // Type focuses it again
    EXPECT_EQ(field->Text(), "Anna!");
}

TEST_F(InputFieldTest, PressElsewhereEndsTheEdit) {
    pointer.Type(*field, "x");
    pointer.Click(engine::Vector2{1500, 900});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(events, (Lines{"change:x", "end:x"}));
    // Typing focuses the field again and appends to the "x" it still holds, so the edit ends with
    // "xy".
    pointer.Type(*field, "y");
    field->DeactivateInputField();
    EXPECT_EQ(events.back(), "end:xy");
}

TEST_F(InputFieldTest, TypingIsIgnoredWithoutFocus) {
    pointer.Type(*field, "a");
    field->DeactivateInputField();
    // Sent through the backend, because the helper's Type would focus the field and defeat the
    // test.
    engine::TestInputBackend::TypeText("b");
    Step();
    EXPECT_EQ(field->Text(), "a");
}

TEST_F(InputFieldTest, SetTextNotifiesAndWithoutNotifyDoesNot) {
    field->SetText("abc");
    // Setting the text it already has raises no second change event.
    field->SetText("abc");
    field->SetTextWithoutNotify("def");
    EXPECT_EQ(field->Text(), "def");
    EXPECT_EQ(events, (Lines{"change:abc"}));
}

TEST_F(InputFieldTest, ContentTypesAndLimit) {
    struct Case {
        InputField::ContentTypes type;
        int limit;
        const char* input;
        const char* stored;
    };
    using T = InputField::ContentTypes;
    // A limit of 0 means no limit. Integer input keeps a minus at the front alone, so "-12a3-4"
    // becomes "-1234". Names lose leading spaces and apostrophes, digits and repeated spaces, and
    // get a capital at each word's start but not after an apostrophe; a single trailing space
    // stays. With limit 3, "ab" leaves one unit for a pair that needs two, and a substitute
    // character is stored.
    const Case cases[] = {
        {T::Standard, 0, "line one\nline two", "line oneline two"},
        {T::Standard, 5, "abcdefgh", "abcde"},
        {T::Standard, 3, "ab\xF0\x9F\x98\x80", "ab\xEF\xBF\xBD"},  // a pair counts two units
        {T::IntegerNumber, 0, "-12a3-4", "-1234"},
        {T::Name, 0, "  mary  ann o'neil 2", "Mary Ann O'neil "},
        {T::Name, 0, "'jo", "Jo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        // Type and limit have to be in place before the text, which is filtered as it is set.
        field->SetContentType(c.type);
        field->SetCharacterLimit(c.limit);
        field->SetText(c.input);
        EXPECT_EQ(field->Text(), c.stored);
        field->SetTextWithoutNotify("");
    }
}

TEST_F(InputFieldTest, NonInteractableFieldTakesNoFocus) {
    field->SetInteractable(false);
    pointer.Click(field->GameObject());
    EXPECT_FALSE(field->IsFocused());
}

// One editing step: a key (with Shift or Control), or typed text.
struct Edit {
    // Ignored when typed is set; the value is then a mere filler.
    engine::KeyCode key = engine::KeyCode::Escape;
    bool shift = false;
    bool control = false;
    // A non-null pointer makes the step typed text instead of a key press.
    const char* typed = nullptr;
};

// The three helpers fill Edit by position, so they must follow the order of its fields.
Edit Key(engine::KeyCode key, bool shift = false) {
    return {key, shift, false, nullptr};
}
Edit Control(engine::KeyCode key) {
    return {key, false, true, nullptr};
}
Edit Typed(const char* text) {
    return {engine::KeyCode::Escape, false, false, text};
}

TEST_F(InputFieldTest, EditingKeysMoveTheCaretSelectAndDelete) {
    using K = engine::KeyCode;
    // caret is the moving end of the selection and anchor the fixed one; they are equal when
    // nothing is selected. Both count characters, not bytes.
    struct Case {
        const char* name;
        const char* start;
        std::vector<Edit> edits;
        const char* text;
        int caret;
        int anchor;
    };
    // Each case begins with the caret at the end of its start text. Two Shift-Lefts in "abcd" move
    // the caret from 4 to 2 and leave the anchor at 4. After Shift-Home the selection is 0 to 4,
    // and a plain Right puts both ends at 4. In the cut case "d" is taken, leaving "abc", and
    // pasting it after Home gives "dabc" with the caret at 1.
    const Case cases[] = {
        {"typing goes in at the caret",
         "abc",
         {Key(K::LeftArrow), Key(K::LeftArrow), Typed("X")},
         "aXbc",
         2,
         2},
        {"home and end", "abc", {Key(K::Home), Typed("<"), Key(K::End), Typed(">")}, "<abc>", 5, 5},
        {"backspace before the caret", "abc", {Key(K::LeftArrow), Key(K::Backspace)}, "ac", 1, 1},
        {"delete after the caret", "abc", {Key(K::Home), Key(K::Delete)}, "bc", 0, 0},
        {"backspace and delete at the ends do nothing",
         "ab",
         {Key(K::Delete), Key(K::Home), Key(K::Backspace)},
         "ab",
         0,
         0},
        {"arrows stop at the ends",
         "ab",
         {Key(K::RightArrow), Key(K::Home), Key(K::LeftArrow)},
         "ab",
         0,
         0},
        {"shift-arrows select",
         "abcd",
         {Key(K::LeftArrow, true), Key(K::LeftArrow, true)},
         "abcd",
         2,
         4},
        {"typing replaces the selection",
         "abcd",
         {Key(K::LeftArrow, true), Key(K::LeftArrow, true), Typed("Z")},
         "abZ",
         3,
         3},
        {"an arrow collapses the selection to its side",
         "abcd",
         {Key(K::Home, true), Key(K::RightArrow)},
         "abcd",
         4,
         4},
        {"backspace removes the selection",
         "abcd",
         {Key(K::LeftArrow), Key(K::Home, true), Key(K::Backspace)},
         "d",
         0,
         0},
        {"select all", "abcd", {Control(K::A)}, "abcd", 4, 0},
        {"select all then type", "abcd", {Control(K::A), Typed("new")}, "new", 3, 3},
        {"cut and paste",
         "abcd",
         {Key(K::LeftArrow, true), Control(K::X), Key(K::Home), Control(K::V)},
         "dabc",
         1,
         1},
        {"copy keeps the text",
         "abcd",
         {Control(K::A), Control(K::C), Key(K::End), Control(K::V)},
         "abcdabcd",
         8,
         8},
        {"letters without Control are no commands", "ab", {Key(K::A), Key(K::V)}, "ab", 2, 2},
        {"characters, not bytes",
         "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D",
         {Key(K::LeftArrow), Key(K::Backspace)},
         "\xD7\xA9\xD7\x9C\xD7\x9D",
         2,
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        field->SetTextWithoutNotify(c.start);
        pointer.Click(field->GameObject());
        // Stops here if the field has no focus, since the keys below would be ignored and the
        // failures would mislead.
        ASSERT_TRUE(field->IsFocused());
        for (const Edit& e : c.edits) {
            if (e.typed)
                engine::TestInputBackend::TypeText(e.typed);
            else
                engine::TestInputBackend::KeyDown(e.key, e.shift, e.control);
            // One frame per edit, so each key acts on the caret and selection left by the one
            // before.
            Step();
        }
        EXPECT_EQ(field->Text(), c.text);
        EXPECT_EQ(field->CaretPosition(), c.caret);
        EXPECT_EQ(field->SelectionAnchor(), c.anchor);
        // Ends the edit so that the next case's click starts a new one, with no selection carried
        // over.
        field->DeactivateInputField();
    }
}

TEST_F(InputFieldTest, PasteIsCleanedAndCutToTheLimitAndType) {
    struct Case {
        const char* name;
        InputField::ContentTypes type;
        int limit;
        const char* start;
        const char* clipboard;
        const char* text;
        int caret;
    };
    using T = InputField::ContentTypes;
    // Dropping control characters leaves the printable rest of an escape sequence, so "[0m" stays
    // and the caret ends at 6. With "abcd" and limit 6 there is room for two more, "12". A pair
    // needs two units, so with one left it is refused whole, unlike text set by code, where a
    // substitute is stored. In names a run of spaces becomes one and later letters turn lower
    // case, giving 13 characters.
    const Case cases[] = {
        {"control characters dropped", T::Standard, 0, "", "a\tb\r\nc\x1B[0m\x7F", "abc[0m", 6},
        {"cut to the room left", T::Standard, 6, "abcd", "123456", "abcd12", 6},
        {"no room, nothing in", T::Standard, 4, "abcd", "xyz", "abcd", 4},
        {"a pair that does not fit stays out", T::Standard, 5, "abcd", "\xF0\x9F\x98\x80", "abcd",
         4},
        {"numbers only", T::IntegerNumber, 0, "", "-4a2.5", "-425", 4},
        {"names", T::Name, 0, "", "o'brien  SMITH", "O'brien Smith", 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        field->SetContentType(c.type);
        field->SetCharacterLimit(c.limit);
        field->SetTextWithoutNotify(c.start);
        engine::Clipboard::SetText(c.clipboard);
        pointer.Click(field->GameObject());
        // The flags are Shift, then Control, so this is Control-V.
        engine::TestInputBackend::KeyDown(engine::KeyCode::V, false, true);
        Step();
        EXPECT_EQ(field->Text(), c.text);
        EXPECT_EQ(field->CaretPosition(), c.caret);
        // Limit 0 means unlimited and has no bound to check. The length is measured in UTF-16
        // units because the limit counts those, not bytes or characters.
        if (c.limit > 0) {
            EXPECT_LE(engine::Utf16Length(field->Text()), c.limit);
        }
        field->DeactivateInputField();
    }
}

TEST_F(InputFieldTest, TypingInTheMiddleKeepsTheLimit) {
    field->SetCharacterLimit(4);
    field->SetTextWithoutNotify("abcd");
    pointer.Click(field->GameObject());
    engine::TestInputBackend::KeyDown(engine::KeyCode::Home);
    // Key and text go into the same frame; the field must handle Home first, so that the "X" is
    // tried at the front of a full text.
    engine::TestInputBackend::TypeText("X");
    Step();
    EXPECT_EQ(field->Text(), "abcd") << "the typed text is refused, the end is not cut";
    // Deleting "a" leaves "bcd" and room for one, so of "XY" just the "X" gets in, at the front.
    engine::TestInputBackend::KeyDown(engine::KeyCode::Delete);
    engine::TestInputBackend::TypeText("XY");
    Step();
    EXPECT_EQ(field->Text(), "Xbcd");
}

TEST_F(InputFieldTest, CaretBlinksAndSelectionShowsWhileFocused) {
    field->SetTextWithoutNotify("abcd");
    pointer.Click(field->GameObject());
    // Checked before the next line dereferences the result; the caret is a child of the text
    // object.
    ASSERT_NE(text->Transform().FindChild("Caret"), nullptr);
    GameObject* caret = &text->Transform().FindChild("Caret")->GameObject();
    // Rate 0.85: on for about 0.59 s, then off as long.
    std::vector<bool> shown;
    // Samples before it advances, so the readings fall at 0, 0.3, 0.6 and so on up to 2.1 s. The
    // caret is off from about 0.59 to 1.18 s, which catches the samples at 0.6 and 0.9.
    for (int i = 0; i < 8; ++i) {
        shown.push_back(caret->ActiveSelf());
        StepFor(engine::Duration(300'000'000));
    }
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false, true, true, false, false}));

    // The caret stands at the end of the text, after "abcd".
    engine::TestInputBackend::KeyDown(engine::KeyCode::End);
    Step();
    const float endX = caret->RectTransformOrNull()->AnchoredPosition().x;
    engine::TestInputBackend::KeyDown(engine::KeyCode::Home);
    Step();
    EXPECT_LT(caret->RectTransformOrNull()->AnchoredPosition().x, endX);

    // The caret is at the start after Home, so Shift-End selects the whole text.
    engine::TestInputBackend::KeyDown(engine::KeyCode::End, true);
    Step();
    GameObject& selection = text->Transform().FindChild("Selection")->GameObject();
    EXPECT_TRUE(selection.ActiveSelf());
    EXPECT_FALSE(caret->ActiveSelf()) << "no caret over a selection";
    // The selection covers the whole text, so its width is the caret's x at the end plus half the
    // caret's own width.
    EXPECT_NEAR(selection.RectTransformOrNull()->SizeDelta().x, endX + field->CaretWidth() / 2,
                0.01f);
    field->DeactivateInputField();
    Step();
    EXPECT_FALSE(selection.ActiveSelf());
    EXPECT_FALSE(caret->ActiveSelf());
}

TEST_F(InputFieldTest, PressPlacesTheCaretAndDragSelects) {
    field->SetTextWithoutNotify("abcdefgh");
    pointer.Click(field->GameObject());
    const engine::Text::Layout& layout = text->CurrentLayout();
    // The lambda below indexes glyphs without a check, so the count has to be right first.
    ASSERT_EQ(layout.glyphs.size(), 8u);
    // Text and field share their rectangle at x 100 on screen.
    auto screenX = [&](int i) {
        // Subtracting the rectangle's x turns a local position into a distance from the left edge,
        // to which the edge's 100 on screen is added. A glyph's x counts from the start of its
        // line.
        return 100 + layout.lines[0].left - text->RectTransform()->Rect().x + layout.glyphs[i].x;
    };
    // Half the height of the field, which spans y 100 to 160.
    const float y = 130;
    // A press a little right of the start of "c" puts the caret before it.
    pointer.Click(engine::Vector2{screenX(2) + 1, y});
    EXPECT_EQ(field->CaretPosition(), 2);
    // The press sets the anchor before "c" and the drag takes the caret to just before "g", so
    // characters 2 to 5 are selected.
    pointer.Swipe({screenX(2) + 1, y}, {screenX(6) + 1, y});
    EXPECT_EQ(field->SelectionAnchor(), 2);
    EXPECT_EQ(field->CaretPosition(), 6);
    EXPECT_EQ(field->SelectedText(), "cdef");
    // x 1000 lies far outside the field, which ends at 500; the drag that began inside it is still
    // followed.
    pointer.Swipe({screenX(2) + 1, y}, {1000, y});
    EXPECT_EQ(field->SelectedText(), "cdefgh") << "past the end selects to the end";
}

}  // namespace
