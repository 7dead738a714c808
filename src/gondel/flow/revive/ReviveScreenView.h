#pragma once

#include "engine/core/Component.h"
#include "engine/events/UiEvent.h"
#include "engine/tasks/Task.h"
#include "gondel/flow/revive/IDecideIfShowReviveScreen.h"
#include "gondel/flow/revive/ReviveScreenType.h"
#include "platform/audio/HapticPresetKind.h"

class IGameDataProvider;

// One screen of a revive popup. The popup activates it, calls OnScreenShow
// and later awaits OnScreenClose; the screen plays its haptic and raises its
// show event with the match record and its close event. A screen whose show
// event has no listener is a plain page: it closes at once, without its close
// event or delay. Main thread only.
class ReviveScreenView : public engine::Component, public IDecideIfShowReviveScreen {
public:
    // Set in the template.
    float delayAfterClosing = 0.2f;
    engine::UiEvent<> onScreenClose;
    engine::UiEvent<IGameDataProvider*> onScreenShow;
    ReviveScreenType screenType = ReviveScreenType::GiveOpponentCard;
    HapticPresetKind _androidHaptics = HapticPresetKind::Selection;
    HapticPresetKind _iosHaptics = HapticPresetKind::LightImpact;

    ReviveScreenType ScreenType() const { return screenType; }
    // True: a plain screen always shows.
    bool ShouldShowReviveScreen() override { return true; }
    // The haptic pair, then the show event with the match record when it has
    // listeners.
    void OnScreenShow();
    // With show listeners: the close event, then delayAfterClosing seconds of
    // game time; otherwise completes at once. Ends with the screen.
    engine::Task<void> OnScreenClose();
    // The match record the show event carries; not owned.
    void SendDataProvider(IGameDataProvider* provider) { _gameDataProvider = provider; }

protected:
    IGameDataProvider* _gameDataProvider = nullptr;

private:
    bool HasShowListeners() const;
    engine::Task<void> CloseBody();
};
