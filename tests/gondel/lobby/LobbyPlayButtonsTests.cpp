// The lobby module's play buttons before and after the login's lobby data:
// the table each aims at, the energy check of the energy button, the
// sample's caption, and a press without a table, which starts nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PreGameFixture.h"
#include "SceneStandIns.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gondel/lobby/GondelGameBootController.h"
#include "gondel/lobby/pregame/LobbyPlayMomentumTableButtonView.h"
#include "lobby/model/LobbyModels.h"
#include "lobby/views/LobbyEnergyPlayButtonView.h"
#include "lobby/views/LobbyExamplePlayButtonView.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"

namespace {

// Records what a press of the energy button chose.
class RecordingEnergyPlayButton : public LobbyEnergyPlayButtonView {
public:
    // Neither override calls its base, so a press is only counted and no real entry or refusal
    // follows.
    void EnterGame() override { ++entered; }
    void ShowInsufficientEntryFee() override { ++refused; }
    int entered = 0;
    int refused = 0;
};

// The views are built in code and pressed through their engine button. What a press did is then
// read from the outside: requests at the fake server, log lines and loaded scenes.
class LobbyPlayButtonsTest : public PreGameFixture {
protected:
    // A button object as a template makes it: a button with its
    // double-click protection, then the view.
    template <typename T>
    T& Make(const char* name) {
        engine::GameObject* object = engine::GameObject::Create(name, nullptr, true);
        object->AddComponent<engine::Button>();
        object->AddComponent<ButtonDoubleClickProtection>();
        // The view goes on last, so the button and its protection are already on the object when
        // the view is added.
        return object->AddComponent<T>();
    }
    static void Press(engine::Component& button) {
        button.GameObject().GetComponent<engine::Button>()->Click();
    }
    size_t Requests(const char* command, const char* prefix = "") const {
        return server.Received(command, prefix).size();
    }
};

}  // namespace

TEST_F(LobbyPlayButtonsTest, ATableComesWithTheLobbyDataAndAPressWithoutOneStartsNothing) {
    ExpectErrors({"LobbyPlayMomentumTableButtonView - no table to play"});
    RegisterSceneStandIns({GondelGameBootController::MATCH_MAKING_SCENE});
    auto& table = Make<LobbyPlayMomentumTableButtonView>("TablePlay");
    auto& sample = Make<LobbyExamplePlayButtonView>("SamplePlay");
    auto text = engine::GameObject::Create("Caption", &sample.GameObject().Transform(), true);
    sample._entryCostText = &text->AddComponent<engine::Text>();
    StepFrames(2);
    EXPECT_EQ(table._tableModel, nullptr);
    EXPECT_EQ(sample._tableModel, nullptr);
    EXPECT_EQ(sample._entryCostText->GetText(), "");

    Press(table);
    StepFrames(3);
    EXPECT_TRUE(Logged("LobbyPlayMomentumTableButtonView - no table to play"));
    EXPECT_EQ(Requests("trackEvent"), 0u);
    EXPECT_EQ(Requests(PreGameController::GET_PREGAME_DATA, "game/pregamepopup"), 0u);
    EXPECT_FALSE(engine::SceneManager::IsLoaded(GondelGameBootController::MATCH_MAKING_SCENE));

    LogIn(nullptr, 5);
    // The same two views, made before the login, take up their tables in the frame after it;
    // nothing is created again.
    StepFrames(1);
    ASSERT_NE(table._tableModel, nullptr);
    EXPECT_EQ(table._tableModel->TableId, 8);
    ASSERT_NE(sample._tableModel, nullptr);
    // The caption is the icon's sprite tag followed directly by the amount, here 10.
    EXPECT_EQ(sample._entryCostText->GetText(), "<sprite=3>10");
}

TEST_F(LobbyPlayButtonsTest, TheEnergyButtonEntersOnlyWhenTheEnergyCoversTheTable) {
    // Level 5: table 8, whose buy-in is 2 energy.
    LogIn(nullptr, 5);
    auto& button = Make<RecordingEnergyPlayButton>("EnergyPlay");
    StepFrames(2);
    ASSERT_NE(button._tableModel, nullptr);
    // The cases below are built around this cost, so a different one in the lobby data fails here
    // first.
    ASSERT_EQ(button._tableModel->EnergyAmount(), 2);
    struct Case {
        int64_t energy;
        int entered;
        int refused;
    };
    // The energies lie around the cost of 2: 1 is refused, 2 is just enough because an equal
    // balance counts as covered, and 30 is plenty.
    for (const Case& c : {Case{1, 0, 1}, Case{2, 1, 0}, Case{30, 1, 0}}) {
        SCOPED_TRACE(c.energy);
        users->PlatformUserModel()->SetBalance(LobbyEnergyPlayButtonView::ENERGY_TYPE, c.energy);
        button.entered = button.refused = 0;
        // Called on the view directly and not through Press, so three presses in quick succession
        // do not pass through the double-click protection.
        button.ButtonClicked();
        EXPECT_EQ(button.entered, c.entered);
        EXPECT_EQ(button.refused, c.refused);
    }
}
