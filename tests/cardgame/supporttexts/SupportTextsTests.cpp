/*
 * Checks when support-text hints appear, how long they stay and what removes them. Requests go to
 * SupportTextService, the table's SupportTextPresenter holds the hints on screen, and the tests
 * count the objects below each hint's position. SetUp must build the services before the director
 * loads the table, because the service then has to know that table's presenter. Time is stepped in
 * frames, with waits chosen just before and just after each deadline. Most tests register the hint
 * templates first; one leaves them out at the start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MatchTableFixture.h"
#include "engine/core/Destroy.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace {

using Type = SupportTextsType;

// A built table whose hints the service drives.
class SupportTextsTest : public MatchTableFixture {
protected:
    void SetUp() override {
        MatchTableFixture::SetUp();
        BuildMatchTable();
        director = &MakeDirector();
        // The presenter is part of the loaded table, so it can be fetched only after this
        // finishes; the assertion that follows guards the dereference.
        Finish(director->InitTable(1, nullptr));
        ASSERT_NE(director->Table(), nullptr);
        hints = director->Table()->SupportTextPresenter.Get();
        ASSERT_EQ(supportTexts->CurrentSupportTextPresenter(), hints);
    }

    // The hint objects under the type's position.
    std::size_t Shown(Type type) {
        engine::GameObject* spot =
            Part(director->TableObject(),
                 type == Type::SupportError ? "Hints/NoticeSpot" : "Hints/IndicatorSpot");
        // A hint whose destruction has been requested can still hang under its position, so it is
        // not counted.
        std::size_t n = 0;
        for (engine::Transform* child : spot->Transform().Children())
            n += child->GameObject().IsDestroyRequested() ? 0 : 1;
        return n;
    }
    // Waits for the request, not for the hint: a card indicator's request finishes at once, though
    // the hint appears only after 5 s.
    void Request(Type type, const std::string& words = "") {
        Finish(supportTexts->LoadSupportPopup(type, words));
    }
    // The marker keeps a missing notice apart from one with empty text.
    std::string Words() {
        SupportTextComponent* notice = hints->Shown(Type::SupportError);
        return notice != nullptr ? notice->_notificationText->GetText() : "<none>";
    }

    ViewDirector* director = nullptr;
    SupportTextPresenter* hints = nullptr;
};

}  // namespace

TEST_F(SupportTextsTest, TheCardIndicatorShowsAfterFiveSecondsUnlessACardIsPlayedFirst) {
    AddHintTemplates();
    Request(Type::SupportCardIndicator);
    const TimerModel* timer = timers->FindTimer(supportTexts->PlayHintTimerId());
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->Origin, "SupportCardIndicator");
    // A card played within the 5 s: the indicator never shows.
    StepFor(engine::Seconds(4.5));
    supportTexts->StopSupportPopup(Type::SupportCardIndicator);
    // Brings the total to 7.5 s, well past the moment at which the cancelled indicator was due.
    StepFor(engine::Seconds(3));
    EXPECT_EQ(Shown(Type::SupportCardIndicator), 0u);

    // Left alone it shows once its 5 s are over, and stays.
    Request(Type::SupportCardIndicator);
    // The second request counts its own 5 s from zero: nothing at 4.8 s, shown at 5.3 s.
    StepFor(engine::Seconds(4.8));
    EXPECT_EQ(Shown(Type::SupportCardIndicator), 0u);
    StepFor(engine::Seconds(0.5));
    EXPECT_EQ(Shown(Type::SupportCardIndicator), 1u);
    // Unlike a notice, the indicator has no end of its own; only the stop below removes it.
    StepFor(engine::Seconds(10));
    EXPECT_EQ(Shown(Type::SupportCardIndicator), 1u);
    supportTexts->StopSupportPopup(Type::SupportCardIndicator);
    Step();
    EXPECT_EQ(Shown(Type::SupportCardIndicator), 0u);
}

TEST_F(SupportTextsTest, EveryRequestStartsATimerAndAnyStopCancelsThemAll) {
    AddHintTemplates();
    Request(Type::SupportError, "Opponent's turn");
    Request(Type::SupportCardIndicator);
    const int32_t first = supportTexts->PlayHintTimerId();
    StepFor(engine::Seconds(1));
    Request(Type::SupportCardIndicator);
    EXPECT_NE(supportTexts->PlayHintTimerId(), first);
    // The second request adds a timer and leaves the first running. PlayHintTimerId gives only the
    // latest id, so a stop that relied on it alone would miss the first.
    EXPECT_EQ(timers->TimerCount(), 2u);

    // Stopping the notice closes it and cancels both indicator timers.
    supportTexts->StopSupportPopup(Type::SupportError);
    // The timers were due 5 s and 6 s after the start, and this wait ends at 9 s, so either one
    // left alive would have shown its indicator.
    StepFor(engine::Seconds(8));
    EXPECT_EQ(Shown(Type::SupportError), 0u);
    EXPECT_EQ(Shown(Type::SupportCardIndicator), 0u);
    EXPECT_EQ(hints->Shown(Type::SupportError), nullptr);
}

TEST_F(SupportTextsTest, ANoticeLeavesAfterItsEntryClipTwoSecondsAndItsExitClip) {
    AddHintTemplates();
    Request(Type::SupportError, "Opponent's turn");
    ASSERT_EQ(Shown(Type::SupportError), 1u);
    EXPECT_EQ(Words(), "Opponent's turn");
    engine::ClipPlayer* clips = hints->Shown(Type::SupportError)->_animation.Get();
    EXPECT_TRUE(clips->IsPlaying("SupportError_Entry"));

    // Readable for the 0.5 s entry and 2 s more (2.5 s), then it plays out.
    StepFor(engine::Seconds(2.4));
    EXPECT_EQ(Shown(Type::SupportError), 1u);
    EXPECT_FALSE(clips->IsPlaying("SupportError_Exit"));
    // Now at 2.6 s, inside the exit clip, which runs from 2.5 s to 2.75 s; the next wait ends at
    // 2.9 s.
    StepFor(engine::Seconds(0.2));
    ASSERT_EQ(Shown(Type::SupportError), 1u);
    EXPECT_TRUE(clips->IsPlaying("SupportError_Exit"));
    // Gone once the 0.25 s exit clip is over.
    StepFor(engine::Seconds(0.3));
    EXPECT_EQ(Shown(Type::SupportError), 0u);
    EXPECT_EQ(hints->Shown(Type::SupportError), nullptr);

    // The type may be shown again.
    Request(Type::SupportError, "Tap To Win");
    EXPECT_EQ(Words(), "Tap To Win");
}

TEST_F(SupportTextsTest, WithoutATemplateNothingIsShownAndTheNextRequestTriesAgain) {
    // The request still completes without a template, and it must not leave the type marked as
    // shown, or the later one would be ignored.
    Request(Type::SupportError, "Opponent's turn");
    EXPECT_EQ(Shown(Type::SupportError), 0u);
    EXPECT_EQ(hints->Shown(Type::SupportError), nullptr);
    AddHintTemplates();
    Request(Type::SupportError, "Opponent's turn");
    EXPECT_EQ(Shown(Type::SupportError), 1u);
}

TEST_F(SupportTextsTest, ASecondRequestOfAShownTypeKeepsTheFirstWords) {
    AddHintTemplates();
    Request(Type::SupportError, "Opponent's turn");
    Request(Type::SupportError, "Play a highlighted card");
    EXPECT_EQ(Words(), "Opponent's turn");
    EXPECT_EQ(Shown(Type::SupportError), 1u);

    // Two requests while the first is still being made give one hint too,
    // which the close then removes.
    supportTexts->CloseAllSupportTextNotifications();
    engine::Task<void> first = supportTexts->LoadSupportPopup(Type::SupportError, "first");
    // Started before the first is awaited, so the type has to count as taken while its hint is
    // still loading. The frames after both finish give a second hint time to turn up.
    engine::Task<void> second = supportTexts->LoadSupportPopup(Type::SupportError, "second");
    Finish(first);
    Finish(second);
    StepFrames(2);
    EXPECT_EQ(Shown(Type::SupportError), 1u);
    EXPECT_EQ(Words(), "first");
    supportTexts->CloseAllSupportTextNotifications();
    Step();
    EXPECT_EQ(Shown(Type::SupportError), 0u);
}

TEST_F(SupportTextsTest, ATypeWithoutAPositionIsNotShown) {
    AddHintTemplates();
    // The template is registered, so the missing position is the only reason left for showing
    // nothing.
    hints->SupportTextsPositions.erase(Type::SupportError);
    Request(Type::SupportError, "Opponent's turn");
    EXPECT_EQ(LinesWith("No position for the support text SupportError: not shown"), 1u);
    EXPECT_EQ(hints->Shown(Type::SupportError), nullptr);
    // A hint created before its position was looked up could be left at the scene's root; "Notice"
    // is the name its template gives it.
    for (engine::GameObject* root : engine::SceneManager::ActiveScene()->GetRootGameObjects())
        EXPECT_NE(root->Name(), "Notice");
}

TEST_F(SupportTextsTest, ClosingAllRemovesEveryHintAndThePendingIndicator) {
    AddHintTemplates();
    Request(Type::SupportError, "Opponent's turn");
    Request(Type::SupportCardIndicator);
    StepFor(engine::Seconds(5.2));
    ASSERT_EQ(Shown(Type::SupportCardIndicator), 1u);
    // One indicator is on screen and this request leaves another pending, so the close has to deal
    // with both. The 6 s wait goes past the pending one's 5 s.
    Request(Type::SupportCardIndicator);

    supportTexts->CloseAllSupportTextNotifications();
    StepFor(engine::Seconds(6));
    EXPECT_EQ(Shown(Type::SupportError), 0u);
    EXPECT_EQ(Shown(Type::SupportCardIndicator), 0u);
    EXPECT_TRUE(hints->Model->SupportTextsOnScreen.empty());
}
