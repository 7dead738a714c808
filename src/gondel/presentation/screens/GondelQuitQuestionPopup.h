#pragma once

#include <cstdint>
#include <vector>

#include "cardgame/views/BaseQuestionPopupView.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class Transform;
}  // namespace engine
class ReviveScreenView;

// The question before quitting a match ("QuitGameQuestionPopup"): a short
// walk through screens that may keep the player in the match. It opens on
// the first screen; each press of its quit button closes the shown screen
// and shows the next one that wants to show (a screen that declines is
// skipped), and the press with no such screen left accepts the question
// (the base's AcceptPressed: the nav-bar step then quits). Declining and
// closing are the base's. On a table with a difficulty level the level's
// art for the quit popup goes under uniqueLevelBgHolder. Main thread only.
class GondelQuitQuestionPopup : public BaseQuestionPopupView {
public:
    // Set in the template: the screens in the order they are walked, and
    // where the table level's art goes.
    std::vector<engine::Ref<ReviveScreenView>> screenViews;
    engine::Ref<engine::Transform> uniqueLevelBgHolder;

    // The quit button's handler: OnCloseButtonClicked, not awaited.
    void QuitGameClicked();
    // MoveNextScreen, then ClosePopup when it returns true.
    engine::Task<void> OnCloseButtonClicked();
    // Walks to the next screen that shows; true (nothing changed) when none
    // is left, so that the popup is to close.
    engine::Task<bool> MoveNextScreen();
    // Shows screen screenNum (activated, its OnScreenShow) and hides the
    // others.
    engine::Task<void> ShowScreen(int32_t screenNum);
    // GiveOpponentCard and AreYouSure show; MomentumPanel asks the screen;
    // any other kind, or an index without a screen, does not.
    bool CheckIfShowScreen(int32_t nextScreenIndex);
    // The shown screen's close, then the base's AcceptPressed (not awaited).
    void ClosePopup();
    // With a difficulty level active, its quit-popup art under
    // uniqueLevelBgHolder; nothing when the level has none.
    engine::Task<void> InitView();

    int32_t CurrentScreen() const { return _curScreenNum; }

protected:
    void Created() override;
    void Destroyed() override;

private:
    engine::Task<void> OnCloseButtonClickedBody();
    engine::Task<bool> MoveNextScreenBody();
    engine::Task<void> ClosePopupBody();
    engine::Task<void> InitViewBody();
    ReviveScreenView* Screen(int32_t index) const;

    int32_t _curScreenNum = 0;
};
