#pragma once

#include <any>
#include <functional>
#include <string>

#include "cardgame/mvp/AbstractView.h"
#include "cardgame/records/EndGameResultType.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class Animator;
}

// The framework's view of the end-game screen: the result it shows and the
// waits of its clips. The game's view shows declarations, panels and prizes;
// the end-game presenter drives it through the operations below, never
// through the two generic slots. Main thread only.
class EndGameView : public AbstractView {
public:
    // For the game's buttons; empty unless set.
    std::function<void()> _onNewGameClicked;
    std::function<void()> _onGoToLobbyClicked;
    // Set in the template; may be missing.
    engine::Ref<engine::Animator> _animator;

    // Does nothing.
    void InitializeView(const std::any& context) override;
    // Not supported: throws std::logic_error.
    void UpdateView(const std::any& obj) override;

    // Waits as long as the clip animationName lasts on _animator, in whole
    // milliseconds (0 without the animator or the clip), as a Delay task
    // "delay {ms}". It does not play the clip: the caller does. Owned by the
    // component.
    virtual engine::Task<void> RunAnimation(std::string animationName);
    // Completes at once here.
    virtual engine::Task<void> ShowEndGameDeclaration();
    // Do nothing here.
    virtual void SetBonusNotification() {}
    virtual void SkipPhaseWaiting() {}
    virtual void SetSkipButtonActiveStatus(bool shouldBeActive, bool textVisible);
    // Keeps the result the screen shows.
    virtual void SetEndGameViewData(EndGameResultType endGameResultType) {
        _currentResultType = endGameResultType;
    }

    EndGameResultType CurrentResultType() const { return _currentResultType; }

protected:
    EndGameResultType _currentResultType = EndGameResultType::Win;

private:
    engine::Task<void> RunAnimationBody(std::string animationName);
};
