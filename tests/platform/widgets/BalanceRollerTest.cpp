/*
 * Rolls balances on a label frame by frame and checks the texts, scales and done signals that
 * result. SetUp puts the roller on a root whose one child is a label at scale 2; the tests then
 * start a roll, step the clock and read the label. TextsUntil turns a roll into the list of texts
 * it showed, and the done counter tells a finished roll from one cut off or replaced.
 */
#include "platform/widgets/BalanceRoller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace {

using engine::Seconds;

class BalanceRollerTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        engine::Application::SetTargetFrameRate(60);
        root = engine::GameObject::Create("Balance");
        auto* label = engine::GameObject::Create("Label", &root->Transform());
        text = &label->AddComponent<engine::Text>();
        text->Transform().SetLocalScale({2, 2, 2});
        // The label has to exist by now, because the roller looks for its text among the children
        // as soon as it is added.
        roller = &root->AddComponent<BalanceRoller>();
        roller->useFormattingWithCoin = false;
        roller->OnDone.Add([this] { ++done; });
    }

    // The texts shown, one per change, stepping until `last` shows (at most
    // limit frames).
    std::vector<std::string> TextsUntil(const std::string& last, int limit = 200) {
        // The text at the time of the call is the first entry, and equal texts on neighbouring
        // frames give one entry. A roll that misses `last` stops at the limit, so the comparison
        // fails instead of hanging.
        std::vector<std::string> shown{text->GetText()};
        for (int i = 0; i < limit && shown.back() != last; ++i) {
            Step();
            if (text->GetText() != shown.back())
                shown.push_back(text->GetText());
        }
        return shown;
    }

    engine::GameObject* root = nullptr;
    engine::Text* text = nullptr;
    BalanceRoller* roller = nullptr;
    int done = 0;
};

TEST_F(BalanceRollerTest, TakesItsTextFromTheChildrenAndMakesThePunchAbsolute) {
    EXPECT_EQ(roller->balanceText.Get(), text);
    EXPECT_FLOAT_EQ(roller->BaseScale(), 2);
    EXPECT_FLOAT_EQ(roller->punchScale, 2.2f);
}

TEST_F(BalanceRollerTest, PerFrameCountsOneStepPerFrameAtTheTargetRate) {
    roller->numOfPunches = 0;
    roller->RollBalance(0, 300, 0.5f);
    // 30 frames; 300 is a multiple of 30, so 31 steps of 9, then 300.
    const std::vector<std::string> shown = TextsUntil("300");
    std::vector<std::string> expected;
    // 31 steps reach 279, so the last change jumps by 21. The list starts at 9 and not 0 because
    // RollBalance has already written the first step when it returns.
    for (int i = 1; i <= 31; ++i)
        expected.push_back(std::to_string(9 * i));
    expected.push_back("300");
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(done, 1) << "no punches: done with the final text";
    EXPECT_FLOAT_EQ(text->Transform().LocalScale().x, 2);
}

TEST_F(BalanceRollerTest, PerStepCountsEveryUpdateRateWithASmallPunch) {
    roller->everyFrame = false;
    roller->numOfPunches = 0;
    roller->RollBalance(0, 95, 1.0f);
    float largest = 0;
    // After these five frames the text still reads 9, so the list taken below can start with the
    // first step.
    for (int i = 0; i < 5; ++i) {
        Step();
        largest = std::max(largest, text->Transform().LocalScale().x);
    }
    EXPECT_GT(largest, 2) << "each step punches";
    EXPECT_LE(largest, 2.1f + 1e-4f) << "by updatePunchScale of the scale";
    const std::vector<std::string> shown = TextsUntil("95");
    EXPECT_EQ(shown, (std::vector<std::string>{"9", "18", "27", "36", "45", "54", "63", "72", "81",
                                               "90", "95"}));
}

TEST_F(BalanceRollerTest, PunchesFollowTheCountAndThenItIsDone) {
    roller->RollBalance(0, 60, 0.1f);
    TextsUntil("60");
    EXPECT_EQ(done, 0);
    // Two punches: four scale tweens of 0.35 s.
    StepFor(Seconds(1.35));
    // 1.35 s is just short of 4 x 0.35 = 1.4 s; the next 0.1 s takes the clock past it.
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(StepUntil([&] { return done == 1; }, Seconds(0.1)));
    EXPECT_FLOAT_EQ(text->Transform().LocalScale().x, 2);
}

TEST_F(BalanceRollerTest, SkipShowsTheTargetAtOnce) {
    for (bool doOnDone : {true, false}) {
        SCOPED_TRACE(doOnDone);
        done = 0;
        roller->RollBalance(0, 5000, 2.0f);
        StepFrames(3);
        roller->Skip(doOnDone);
        EXPECT_EQ(text->GetText(), "5,000");
        EXPECT_EQ(done, doOnDone ? 1 : 0);
        // Runs past the 2 s the roll would have taken, so a count or done signal still pending
        // would show up here.
        StepFor(Seconds(2.5));
        EXPECT_EQ(text->GetText(), "5,000") << "the count stopped";
        EXPECT_EQ(done, doOnDone ? 1 : 0);
    }
}

TEST_F(BalanceRollerTest, DisablingShowsTheTargetWithoutDone) {
    roller->RollBalance(100, 900, 1.0f);
    StepFrames(3);
    root->SetActive(false);
    EXPECT_EQ(text->GetText(), "900");
    EXPECT_FLOAT_EQ(text->Transform().LocalScale().x, 2);
    EXPECT_EQ(done, 0);
}

// A slower earlier count must not end by writing its old target.
TEST_F(BalanceRollerTest, ASecondRollReplacesTheFirst) {
    roller->numOfPunches = 0;
    roller->RollBalance(0, 1000, 1.0f);
    StepFrames(5);
    roller->RollBalance(0, 50, 0.1f);
    // Outlasts the first roll's 1 s as well; a done signal from it would bring the counter to 2.
    StepFor(Seconds(1.5));
    EXPECT_EQ(text->GetText(), "50");
    EXPECT_EQ(done, 1);
}

TEST_F(BalanceRollerTest, TextFormats) {
    roller->prefix = "x";
    roller->UpdateText(1234);
    EXPECT_EQ(text->GetText(), "x1,234");
    roller->useFormattingWithCoin = true;
    roller->coinIndex = 2;
    roller->UpdateText(1234);
    EXPECT_EQ(text->GetText(), "x<sprite=2>1,234");
    roller->addSpace = true;
    roller->UpdateText(0);
    EXPECT_EQ(text->GetText(), "x<sprite=2> 0");
}

TEST_F(BalanceRollerTest, WithoutATextItLogsAnError) {
    ExpectErrors({"No text was given to roll the balance on"});
    auto* bare = engine::GameObject::Create("Bare");
    // The error is logged while the component is being added, as no frame runs before the check.
    bare->AddComponent<BalanceRoller>();
    EXPECT_TRUE(Logs().Contains("No text was given to roll the balance on, on Bare"));
}

}  // namespace
