/*
 * Walks a list of screens by index, with _curScreenNum as the shared position. A quit press runs
 * through OnCloseButtonClicked to MoveNextScreen, which either shows a later screen or reports
 * that none is left, and then ClosePopup accepts the question. The steps are coroutines because
 * closing a screen is awaited before the next step begins.
 */
#include "gondel/presentation/screens/GondelQuitQuestionPopup.h"

#include <memory>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Forget.h"
#include "gondel/flow/endgame/UniqueLevelController.h"
#include "gondel/flow/endgame/UniqueLevelsLocation.h"
#include "gondel/flow/revive/ReviveScreenView.h"

void GondelQuitQuestionPopup::Created() {
    engine::Forget(ShowScreen(0), "GondelQuitQuestionPopup.ShowScreen");
    engine::Forget(InitView(), "GondelQuitQuestionPopup.InitView");
    BaseQuestionPopupView::Created();
}

void GondelQuitQuestionPopup::Destroyed() {
    // Routines are stopped before the base tears down its part.
    StopAllRoutines();
    BaseQuestionPopupView::Destroyed();
}

// Null stands for an index out of range as well as for an empty slot. The negative check has to
// come before the cast, which would turn -1 into a huge index.
ReviveScreenView* GondelQuitQuestionPopup::Screen(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(screenViews.size()))
        return nullptr;
    return screenViews[static_cast<size_t>(index)].Get();
}

void GondelQuitQuestionPopup::QuitGameClicked() {
    engine::Forget(OnCloseButtonClicked(), "GondelQuitQuestionPopup.OnCloseButtonClicked");
}

engine::Task<void> GondelQuitQuestionPopup::OnCloseButtonClicked() {
    return Run(&GondelQuitQuestionPopup::OnCloseButtonClickedBody, this);
}

engine::Task<void> GondelQuitQuestionPopup::OnCloseButtonClickedBody() {
    // False means another screen has taken over, so the popup stays open.
    const bool close = co_await MoveNextScreen();
    if (close)
        ClosePopup();
}

engine::Task<bool> GondelQuitQuestionPopup::MoveNextScreen() {
    return Run(&GondelQuitQuestionPopup::MoveNextScreenBody, this);
}

engine::Task<bool> GondelQuitQuestionPopup::MoveNextScreenBody() {
    // With three screens, the first shown and the second declining, next goes from 1 to 2 and the
    // third is shown. The following press starts at 3, which equals count, and returns true. An
    // empty list returns true on the first press.
    const int32_t count = static_cast<int32_t>(screenViews.size());
    int32_t next = _curScreenNum + 1;
    // A screen that declines is passed over: stopping on the shown one would
    // leave the quit button doing nothing.
    while (next < count && !CheckIfShowScreen(next))
        ++next;
    if (next >= count)
        co_return true;
    // Awaited so that the old screen has finished closing before ShowScreen deactivates it.
    if (ReviveScreenView* shown = Screen(_curScreenNum))
        co_await shown->OnScreenClose();
    co_await ShowScreen(next);
    co_return false;
}

engine::Task<void> GondelQuitQuestionPopup::ShowScreen(int32_t screenNum) {
    // Goes over the whole list instead of just the old and new screens, so whatever was active in
    // the template is put right too.
    for (int32_t i = 0; i < static_cast<int32_t>(screenViews.size()); ++i) {
        ReviveScreenView* screen = Screen(i);
        if (screen == nullptr)
            continue;
        // Activation comes first, so OnScreenShow runs on a screen that has already been switched
        // on.
        screen->GameObject().SetActive(i == screenNum);
        if (i == screenNum)
            screen->OnScreenShow();
    }
    // The walk moves only here. When MoveNextScreen returns true the index still names the shown
    // screen, which ClosePopupBody relies on.
    _curScreenNum = screenNum;
    co_return;
}

bool GondelQuitQuestionPopup::CheckIfShowScreen(int32_t nextScreenIndex) {
    ReviveScreenView* screen = Screen(nextScreenIndex);
    if (screen == nullptr)
        return false;
    // There is no default case, so a kind not named here also falls through to the final false and
    // is skipped.
    switch (screen->ScreenType()) {
        case ReviveScreenType::GiveOpponentCard:
        case ReviveScreenType::AreYouSure:
            return true;
        case ReviveScreenType::MomentumPanel:
            return screen->ShouldShowReviveScreen();
        case ReviveScreenType::Backpack:
            break;
    }
    return false;
}

void GondelQuitQuestionPopup::ClosePopup() {
    engine::Forget(Run(&GondelQuitQuestionPopup::ClosePopupBody, this),
                   "GondelQuitQuestionPopup.ClosePopup");
}

engine::Task<void> GondelQuitQuestionPopup::ClosePopupBody() {
    if (ReviveScreenView* shown = Screen(_curScreenNum))
        co_await shown->OnScreenClose();
    // Comes after the awaited close, so the question is accepted only once the shown screen has
    // finished closing.
    AcceptPressed();
}

engine::Task<void> GondelQuitQuestionPopup::InitView() {
    return Run(&GondelQuitQuestionPopup::InitViewBody, this);
}

engine::Task<void> GondelQuitQuestionPopup::InitViewBody() {
    UniqueLevelController& levels = UniqueLevelController::Instance();
    if (!levels.IsDifficultyActive())
        co_return;
    std::shared_ptr<engine::Template> art =
        co_await levels.GetUniqueLevelTemplate(UniqueLevelsLocation::QuitPopup);
    // Checked after the wait, since the holder may have gone while the art was loading.
    if (art != nullptr && uniqueLevelBgHolder)
        art->Instantiate(uniqueLevelBgHolder.Get());
}
