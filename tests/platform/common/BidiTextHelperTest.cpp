/*
 * Checks that MakeRTL turns a text right-to-left once it holds at least minRtlChars Hebrew
 * characters, counted over the whole text and not as one run. An empty text keeps the direction it
 * had, and a null component is ignored. Every case makes its own Text, so a direction set by one
 * does not reach the next.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "platform/common/BidiTextHelper.h"
#include "support/EngineFixture.h"

namespace {

class BidiTextHelperTest : public EngineFixture {
protected:
    engine::Text& MakeText(const std::string& content) {
        auto* go = engine::GameObject::Create("Nickname", nullptr, true);
        auto& text = go->AddComponent<engine::Text>();
        text.SetText(content);
        return text;
    }
};

TEST_F(BidiTextHelperTest, RightToLeftFollowsTheCountOfHebrewCharacters) {
    // The escapes are UTF-8, two bytes to a letter. One letter with a threshold of 2 must give
    // false, so the count goes by characters and not by bytes.
    struct Case {
        const char* text;
        int minRtlChars;
        bool expected;
    } cases[] = {
        {"Player", 2, false},
        {"\xD7\x90", 2, false},         // one letter: below the threshold
        {"\xD7\x90\xD7\x91", 2, true},  // two letters
        {"ab \xD7\x90 cd \xD7\x91", 2, true},
        {"\xD7\x90", 1, true},
    };
    for (const Case& c : cases) {
        engine::Text& text = MakeText(c.text);
        BidiTextHelper::MakeRTL(&text, c.minRtlChars);
        EXPECT_EQ(text.RightToLeft(), c.expected) << c.text;
    }
}

TEST_F(BidiTextHelperTest, EmptyTextOrNoComponentLeavesTheSetting) {
    engine::Text& text = MakeText("");
    // Set to true first, as a test starting from false could not tell "left alone" from "set to
    // false".
    text.SetRightToLeft(true);
    BidiTextHelper::MakeRTL(&text);
    EXPECT_TRUE(text.RightToLeft());
    // The casts choose between the Text and InputField forms, which a bare nullptr could not do.
    BidiTextHelper::MakeRTL(static_cast<engine::Text*>(nullptr));
    BidiTextHelper::MakeRTL(static_cast<engine::InputField*>(nullptr));
}

}  // namespace
