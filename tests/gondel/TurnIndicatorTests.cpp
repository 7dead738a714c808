// The turn arrow on a table rect: which arrow, where it lies, its clips, and
// a reconnect that takes the arrows back.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "TableRectDirector.h"
#include "cardgame/table/IViewDirector.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/RectTransform.h"
#include "gondel/flow/cards/OverlayFixture.h"
#include "gondel/presentation/table/GondelTurnIndicatorView.h"

namespace {

// SetUp builds a table rect and a view with two arrows by hand, with clip lengths the tests can
// count on. Starting a turn moves the matching arrow from the view onto the rect that the director
// supplies, stopping plays its exit clip, and Reconnect puts the arrows back under the view.
class TurnIndicatorTest : public OverlayFixture {
protected:
    void SetUp() override {
        OverlayFixture::SetUp();
        engine::GameObject* table =
            engine::GameObject::Create("Table", &DefaultCanvas().Transform(), true);
        // With a child already on the table, the check for first place means something: an arrow
        // that was merely appended would end up at index 1, behind this one.
        engine::GameObject::Create("Discard", &table->Transform(), true);
        tableRect = table->RectTransformOrNull();
        engine::GameObject* view =
            engine::GameObject::Create("TurnIndicator", &DefaultCanvas().Transform(), true);
        indicator = &view->AddComponent<GondelTurnIndicatorView>();
        // The indicator must be set before Arrow is called, since Arrow parents the new object to
        // it.
        indicator->_playerTurnIndicationAnimation = engine::Ref<engine::ClipPlayer>(&Arrow("Mine"));
        indicator->_oponentTurnIndicationAnimation =
            engine::Ref<engine::ClipPlayer>(&Arrow("Theirs"));
        // The two heights differ in sign and size, so a mix-up of the sides shows in the anchored
        // position.
        indicator->_playerTurnIndicationPosition = {0, -120, 0};
        indicator->_opponentTurnIndicationPosition = {0, 140, 0};
        Step();
    }
    engine::ClipPlayer& Arrow(const char* name) {
        engine::GameObject* arrow = engine::GameObject::Create(name, &indicator->Transform(), true);
        auto& player = arrow->AddComponent<engine::ClipPlayer>();
        // With automatic play off, a playing clip can only come from the view, which the checks
        // for silent arrows depend on.
        player.SetPlayAutomatically(false);
        player.AddClip(engine::ClipInfo{GondelTurnIndicatorView::ENTRY_ANIMATION_NAME, 0.5f});
        // Idle loops, so it can be found playing at any moment after the entry, while entry and
        // exit end after 0.5 s.
        player.AddClip(engine::ClipInfo{GondelTurnIndicatorView::IDLE_ANIMATION_NAME, 1,
                                        engine::ClipWrapMode::Loop});
        player.AddClip(engine::ClipInfo{GondelTurnIndicatorView::EXIT_ANIMATION_NAME, 0.5f});
        return player;
    }

    // Both point at objects owned by the scene, and SetUp fills them anew for each test.
    engine::RectTransform* tableRect = nullptr;
    GondelTurnIndicatorView* indicator = nullptr;
};

TEST_F(TurnIndicatorTest, TheArrowOfTheTurnsPlayerLiesFirstOnTheTable) {
    struct Case {
        bool isClient;
        float scaleY;
        float anchoredY;
    };
    // The client's arrow is mirrored vertically by a y scale of -1 and lies at -120; the
    // opponent's keeps a scale of 1 and lies at 140.
    const Case cases[] = {{true, -1, -120}, {false, 1, 140}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.isClient);
        // Player and director are passed by address and live for the whole pass, until after the
        // exit clip has run.
        TablePlayer player(c.isClient, nullptr);
        TableRectDirector director(tableRect);
        indicator->StartTurnIndication(&player, &director);
        engine::ClipPlayer* arrow = indicator->CurrentAnimation();
        ASSERT_NE(arrow, nullptr);
        EXPECT_EQ(arrow, c.isClient ? indicator->_playerTurnIndicationAnimation.Get()
                                    : indicator->_oponentTurnIndicationAnimation.Get());
        auto* rect = arrow->GameObject().RectTransformOrNull();
        EXPECT_EQ(rect->Parent(), tableRect);
        EXPECT_EQ(tableRect->GetChild(0), rect);
        EXPECT_NEAR(rect->Position().z, 0, 1e-4);
        EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, c.anchoredY);
        EXPECT_FLOAT_EQ(rect->LocalScale().y, c.scaleY);
        EXPECT_TRUE(arrow->IsPlaying(GondelTurnIndicatorView::ENTRY_ANIMATION_NAME));
        // 0.6 s outlasts the 0.5 s entry, so the queued idle clip has taken over.
        StepFor(engine::Seconds(0.6));
        EXPECT_TRUE(arrow->IsPlaying(GondelTurnIndicatorView::IDLE_ANIMATION_NAME));
        indicator->StopTurnIndication();
        EXPECT_TRUE(arrow->IsPlaying(GondelTurnIndicatorView::EXIT_ANIMATION_NAME));
        // The view lets go of the arrow as soon as it is stopped, although the exit clip is still
        // playing. That is why the test holds its own pointer.
        EXPECT_EQ(indicator->CurrentAnimation(), nullptr);
        StepFor(engine::Seconds(0.6));
    }
    // Both arrows have been moved to the table by now, so this shows that each of them returns.
    indicator->Reconnect();
    EXPECT_EQ(indicator->_playerTurnIndicationAnimation->Transform().Parent(),
              &indicator->Transform());
    EXPECT_EQ(indicator->_oponentTurnIndicationAnimation->Transform().Parent(),
              &indicator->Transform());
}

TEST_F(TurnIndicatorTest, StoppingWithoutAnArrowDoesNothingAndAMissingRectLogs) {
    indicator->StopTurnIndication();
    EXPECT_FALSE(indicator->_playerTurnIndicationAnimation->IsPlaying());
    EXPECT_FALSE(indicator->_oponentTurnIndicationAnimation->IsPlaying());
    TablePlayer player(true, nullptr);
    // A director without a rect gives the arrow nowhere to lie: the start logs an error and plays
    // nothing.
    TableRectDirector noTable(nullptr);
    indicator->StartTurnIndication(&player, &noTable);
    ExpectErrors({"Could not fetch turn indication rect transform"});
    EXPECT_FALSE(indicator->_playerTurnIndicationAnimation->IsPlaying());
}

TEST_F(TurnIndicatorTest, TheShippedArrowsPointAtTheClient) {
    auto& shipped = Load<GondelTurnIndicatorView>("GondelTurnIndicator");
    Step();
    TablePlayer client(true, nullptr);
    TableRectDirector director(tableRect);
    // The arrows come from the template here, but the table rect is the one built in SetUp.
    shipped.StartTurnIndication(&client, &director);
    engine::ClipPlayer* arrow = shipped.CurrentAnimation();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow, shipped._playerTurnIndicationAnimation.Get());
    EXPECT_EQ(arrow->Transform().Parent(), tableRect);
    EXPECT_FLOAT_EQ(arrow->Transform().LocalScale().y, -1);
    EXPECT_TRUE(arrow->IsPlaying(GondelTurnIndicatorView::ENTRY_ANIMATION_NAME));
    StepFor(engine::Seconds(0.5));
    EXPECT_TRUE(arrow->IsPlaying(GondelTurnIndicatorView::IDLE_ANIMATION_NAME));
}

}  // namespace
