#pragma once

#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "gondel/lobby/pregame/PlayButtonUniqueLevelLook.h"
#include "gondel/lobby/root/EconomyType.h"
#include "lobby/views/LobbyPlayButtonBaseView.h"

namespace engine {
class Text;
}
class QuarloGood;

// The pre-game popup's enter button, and the base of the lobby's main play
// button: the play text, the entry cost of the current unique level (its
// buy-in's first good) and, with _showUniqueLevel, the difficulty
// background. Pressing it starts the match at its table through the game
// boot controller, sends the first-run funnel event, then calls the popup's
// callback. It redraws on each new unique-level model. Main thread only.
class GondelPreGamePopupEnergyButtonView : public LobbyPlayButtonBaseView {
public:
    static constexpr const char* PLAY = "Lobby/Table/Play";
    static constexpr const char* PLAY_BUTTON_CLICKED_EVENT = "LD:600_Play_Button_Clicked";
    static constexpr const char* NO_ENTRY_COST_LINE =
        "GondelPreGamePopupEnergyButtonView- No entry cost found for the table model or entry "
        "cost is zero.";

    GondelPreGamePopupEnergyButtonView();

    // Set in the template.
    engine::Ref<engine::Text> _playText;
    engine::Ref<engine::GameObject> _energyObject;
    bool _showUniqueLevel = false;
    engine::Ref<engine::GameObject> _uniqueLevelBgHolder;

    // The popup's enter callback, run after the match was started.
    std::function<void()> _onEnterGame;

    void Initialize() override;
    // Without a table: an Error line and nothing else. Else the click sound,
    // EnterGame, then _onEnterGame.
    void ButtonClicked() override;
    void EnterGame() override;

    virtual bool ShowEntryCost() const { return _showEntryCost; }
    virtual void UpdateView();
    // With ShowEntryCost: the cost abbreviated, or the buy-in hidden (with
    // an Error line when the model has no cost above 0; quietly before the
    // first model). Without: the buy-in hidden and an Info line.
    virtual void UpdateEntryCostText();

    // The table, a redraw, then the callback. A table given here is kept
    // by the button's own first Initialize.
    void InitButton(std::shared_ptr<LobbyTableModel> lobbyTableModel,
                    std::function<void()> onEnterGame);
    // The table only.
    void ChangeButtonTableModel(std::shared_ptr<LobbyTableModel> lobbyTableModel);
    void HideBuyIn();
    void UpdatePlayText();

    const PlayButtonUniqueLevelLook& UniqueLevelLook() const { return _uniqueLevelLook; }

    // The currency icon of the economy, the others hidden: energy for the
    // energy and crafting-token economies, gems, coins. Null icons are skipped.
    static void ShowEconomyIcon(EconomyType economy, engine::GameObject* energyIcon,
                                engine::GameObject* gemIcon, engine::GameObject* coinIcon);

protected:
    void Start() override;
    void Destroyed() override;
    // The first good of the current unique level's buy-in: what a match
    // takes to enter; null before the first model or with an empty list.
    static const QuarloGood* CurrentBuyInGood();

private:
    void OnUniqueLevelModelUpdated();
    engine::Task<void> UpdateUniqueLevelLook();

    PlayButtonUniqueLevelLook _uniqueLevelLook;
    // Set once InitButton or ChangeButtonTableModel gave a table.
    bool m_tableGiven = false;
};
