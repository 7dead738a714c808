#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/TestInputBackend.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/PointerInjector.h"
#include "support/UiTestHelpers.h"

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
        text->SetRaycastTarget(false);
        placeholder->SetRaycastTarget(false);
        field->SetTextComponent(text);
        field->SetPlaceholder(placeholder);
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
    pointer.Type(*field, "Ann");
    pointer.Type(*field, "a");
    EXPECT_EQ(field->Text(), "Anna");
    EXPECT_EQ(text->GetText(), "Anna");
    EXPECT_FALSE(placeholder->IsEnabled());
    pointer.Submit();
    EXPECT_FALSE(field->IsFocused());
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
    pointer.Type(*field, "y");
    field->DeactivateInputField();
    EXPECT_EQ(events.back(), "end:xy");
}

TEST_F(InputFieldTest, TypingIsIgnoredWithoutFocus) {
    pointer.Type(*field, "a");
    field->DeactivateInputField();
    engine::TestInputBackend::TypeText("b");
    Step();
    EXPECT_EQ(field->Text(), "a");
}

TEST_F(InputFieldTest, SetTextNotifiesAndWithoutNotifyDoesNot) {
    field->SetText("abc");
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

}  // namespace
