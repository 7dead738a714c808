/*
 * Steps three text widgets through time and input: a text that alternates through translated keys,
 * one that rotates through a list, and a tooltip for editing the player's name. The two timed
 * views are added to an inactive object, given their fields and then activated, because they show
 * their first text on activation. The checks then sit shortly after the moments at which a text
 * changes. The tooltip tests share widgets wired in SetUp, type through the fixture's finger and
 * read the verdict from three widgets together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "TableLocalization.h"
#include "UiFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "platform/localisation/QuarloLocalizationController.h"
#include "support/FakeDevice.h"
#include "ui/QuarloAlternatingTextView.h"
#include "ui/QuarloNameEditToolTipView.h"
#include "ui/QuarloRotatingTextView.h"

namespace {

class TextWidgetsTest : public UiFixture {
protected:
    // The new object hangs under the fixture's canvas and owns the Text, so the reference lasts as
    // long as that object.
    engine::Text& MakeText(const std::string& name) {
        return engine::GameObject::Create(name, &ui.canvasObject->Transform(), true)
            ->AddComponent<engine::Text>();
    }
};

TEST_F(TextWidgetsTest, AnAlternatingTextShowsEachKeyForItsTimeAndStopsForGoodWhenDisabled) {
    TableLocalization::Install({{"Hint/A", "First"}, {"Hint/B", "Second"}, {"Hint/C", "Third"}});
    engine::Text& text = MakeText("Hints");
    auto* object = &text.GameObject();
    // Inactive before the view is added: activation starts the sequence, and the text box and the
    // list must be set by then.
    object->SetActive(false);
    auto& view = object->AddComponent<QuarloAlternatingTextView>();
    view.textBox = &text;
    view.translateTermsList = {"Hint/A", "Hint/Missing", "Hint/B", "Hint/C"};
    object->SetActive(true);
    EXPECT_EQ(text.GetText(), "First");
    // The extra 0.05 s puts each check just past a change. With 10 s per key, the missing key has
    // its turn at 10 s, Hint/B follows at 20 s and Hint/C at 30 s, so a key without translation
    // still uses up its time.
    StepFor(engine::Seconds(10.05));
    EXPECT_EQ(text.GetText(), "First");  // no translation: unchanged
    StepFor(engine::Seconds(10));
    EXPECT_EQ(text.GetText(), "Second");
    StepFor(engine::Seconds(10));
    EXPECT_EQ(text.GetText(), "Third");
    // Without looping the sequence ends at the last key; three further waits would otherwise have
    // brought back earlier texts.
    StepFor(engine::Seconds(30));
    EXPECT_EQ(text.GetText(), "Third");

    // Looping, disabled during a wait: enabling again does not restart it.
    engine::Text& looped = MakeText("Looped");
    looped.GameObject().SetActive(false);
    auto& loop = looped.GameObject().AddComponent<QuarloAlternatingTextView>();
    loop.textBox = &looped;
    loop.loopTexts = true;
    loop.timeToWait = 1;
    loop.translateTermsList = {"Hint/A", "Hint/B"};
    looped.GameObject().SetActive(true);
    // At one second per key the loop shows First at 0 s, Second at 1 s and First again at 2 s.
    StepFor(engine::Seconds(2.05));
    EXPECT_EQ(looped.GetText(), "First");
    StepFor(engine::Seconds(0.5));
    looped.GameObject().SetActive(false);
    looped.GameObject().SetActive(true);
    // A loop that had gone on undisturbed would be at 7.55 s and show Second, so First proves that
    // it ended with the disabling.
    StepFor(engine::Seconds(5));
    EXPECT_EQ(looped.GetText(), "First");
}

TEST_F(TextWidgetsTest, AnEmptyLoopingListEndsAtOnce) {
    engine::Text& text = MakeText("Empty");
    text.GameObject().SetActive(false);
    auto& view = text.GameObject().AddComponent<QuarloAlternatingTextView>();
    view.textBox = &text;
    view.loopTexts = true;
    text.GameObject().SetActive(true);
    // A busy loop would never give the frame back.
    StepFrames(3);
    // Getting here is the check: a loop over no texts has nothing to wait for between its passes
    // and would hang the test instead of failing an expectation.
    SUCCEED();
}

// The view is given no text box and writes to the Text of its own object.
TEST_F(TextWidgetsTest, ARotatingTextGoesOnWithTheNextTextAfterBeingDisabled) {
    engine::Text& text = MakeText("Rotating");
    text.GameObject().SetActive(false);
    auto& view = text.GameObject().AddComponent<QuarloRotatingTextView>();
    view.texts = {"A", "B", "C"};
    text.GameObject().SetActive(true);
    std::vector<std::string> seen{text.GetText()};
    for (int i = 0; i < 3; ++i) {
        // Each 0.8 s step must hold exactly one change, or a letter would be skipped or repeated
        // in the recorded sequence.
        StepFor(engine::Seconds(0.8));
        seen.push_back(text.GetText());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "B", "C", "A"}));

    // Disabled after B, enabled again: C.
    StepFor(engine::Seconds(0.8));
    ASSERT_EQ(text.GetText(), "B");
    text.GameObject().SetActive(false);
    // The two seconds spent disabled must not turn the list any further. C then appears on
    // activation itself, with no frame stepped before the check.
    StepFor(engine::Seconds(2));
    text.GameObject().SetActive(true);
    EXPECT_EQ(text.GetText(), "C");
}

TEST_F(TextWidgetsTest, ARotatingTextLocalizesAndAnEmptyListLogsItsErrorAndStops) {
    TableLocalization::Install({{"Key/A", "Translated"}});
    engine::Text& text = MakeText("Localized");
    text.GameObject().SetActive(false);
    auto& view = text.GameObject().AddComponent<QuarloRotatingTextView>();
    view.texts = {"Key/A"};
    view.localize = true;
    text.GameObject().SetActive(true);
    EXPECT_EQ(text.GetText(), "Translated");

    ExpectErrors({"Encountered exception while playing Quarlo's rotating text view:\n"});
    engine::Text& empty = MakeText("Empty");
    empty.GameObject().SetActive(false);
    empty.GameObject().AddComponent<QuarloRotatingTextView>();
    empty.GameObject().SetActive(true);
    StepFor(engine::Seconds(2));
    // Two seconds leave room for several turns, so a count of one shows that the view stopped
    // after its first failure.
    EXPECT_EQ(Logs().Count(engine::LogType::Error), 1u);
}

class NameEditTest : public UiFixture {
protected:
    // Builds the tooltip under an inactive root and leaves it so; Init is what activates it. The
    // references are assigned last, when the widgets they point to exist.
    void SetUp() override {
        UiFixture::SetUp();
        device = std::make_unique<FakeDevice>();
        device->Install();
        auto* root = engine::GameObject::Create("Tooltip", &ui.canvasObject->Transform(), true);
        root->SetActive(false);
        tooltip = &root->AddComponent<QuarloNameEditToolTipView>();
        accept = &MakeButton(root->Transform(), "Accept", {100, 100, 100, 50});
        auto& fieldText = engine::GameObject::Create("Shown", &root->Transform(), true)
                              ->AddComponent<engine::Text>();
        field = &MakeImage(root->Transform(), "Field", {100, 200, 400, 60})
                     .GameObject()
                     .AddComponent<engine::InputField>();
        field->SetTextComponent(&fieldText);
        error = &engine::GameObject::Create("Error", &root->Transform(), true)
                     ->AddComponent<engine::Text>();
        header = &engine::GameObject::Create("Header", &root->Transform(), true)
                      ->AddComponent<engine::Text>();
        tooltip->acceptButton = accept;
        tooltip->nameInputField = field;
        tooltip->errorText = error;
        tooltip->tooltipHeaderText = header;
    }
    // Clears the old text without notifying, so that the typed characters replace it and the
    // clearing itself triggers no validation.
    void Enter(const std::string& text) {
        field->SetTextWithoutNotify("");
        finger.Type(*field, text);
    }
    // True only if the three signs agree: the button can be pressed, the header is shown and the
    // error is hidden. A false result can come from any one of them.
    bool Valid() const {
        return accept->Interactable() && header->GameObject().ActiveSelf() &&
               !error->GameObject().ActiveSelf();
    }

    // Owned here, while the raw pointers below refer to components that belong to objects under
    // the canvas.
    std::unique_ptr<FakeDevice> device;
    QuarloNameEditToolTipView* tooltip = nullptr;
    engine::Button* accept = nullptr;
    engine::InputField* field = nullptr;
    engine::Text* error = nullptr;
    engine::Text* header = nullptr;
};

TEST_F(NameEditTest, TheTrimmedNameIsValidatedAndHandedBack) {
    std::vector<std::pair<std::string, bool>> choices;
    tooltip->Init("Player1", [&](const std::string& name, bool accepted) {
        choices.emplace_back(name, accepted);
    });
    Step();
    EXPECT_TRUE(tooltip->GameObject().ActiveSelf());
    EXPECT_EQ(field->Text(), "Player1");
    EXPECT_FALSE(field->TextComponent()->RichText());
    EXPECT_NE(
        std::find(device->Calls().begin(), device->Calls().end(), "System.ShowKeyboard(Player1)"),
        device->Calls().end());

    // Length is judged after trimming: "  ab  " has six characters but counts as two and is too
    // short, "  Alice  " counts as five, and thirteen are too many.
    const struct {
        const char* typed;
        bool valid;
    } cases[] = {{"  ab  ", false}, {"  Alice  ", true}, {"ThirteenChars", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Enter(c.typed);
        EXPECT_EQ(Valid(), c.valid);
    }

    Enter("  Alice  ");
    tooltip->AcceptClicked();
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_EQ(choices[0], std::make_pair(std::string("Alice"), true));
    EXPECT_FALSE(tooltip->GameObject().ActiveSelf());

    // A cancel returns the last accepted name.
    tooltip->Init("Alice", [&](const std::string& name, bool accepted) {
        choices.emplace_back(name, accepted);
    });
    // The typed text is dropped on cancel: the callback gets Alice, the name passed to Init, with
    // false.
    Enter("Bob the builder");
    tooltip->CancelClicked();
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_EQ(choices[1], std::make_pair(std::string("Alice"), false));
}

TEST_F(NameEditTest, TheEndOfEditingLeavesTheFieldOnlyWithAValidName) {
    tooltip->Init("Player1", [](const std::string&, bool) {});
    Enter("ab");
    // Called directly, as the end of editing would. An invalid name keeps the focus so that the
    // player can go on typing.
    tooltip->NameTextBoxEndEdit(field->Text());
    EXPECT_TRUE(field->IsFocused());
    Enter("Alice");
    tooltip->NameTextBoxEndEdit(field->Text());
    EXPECT_FALSE(field->IsFocused());
}

TEST_F(NameEditTest, AHebrewNameIsSetRightToLeftAndCountedInUtf16Units) {
    tooltip->Init("", [](const std::string&, bool) {});
    Enter("\u05D3\u05E0\u05D9\u05D0\u05DC");  // five Hebrew letters, ten UTF-8 bytes
    EXPECT_TRUE(Valid());
    EXPECT_TRUE(field->TextComponent()->RightToLeft());
    // The direction follows the current text, so a Latin name must switch it back.
    Enter("Alice");
    EXPECT_FALSE(field->TextComponent()->RightToLeft());
}

}  // namespace
