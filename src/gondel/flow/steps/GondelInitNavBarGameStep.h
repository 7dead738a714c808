#pragma once

#include <memory>
#include <string>

#include "cardgame/navbar/InitNavBarGameStep.h"
#include "engine/core/Ref.h"
#include "engine/tasks/CancellationTokenRegistration.h"
#include "engine/tasks/Task.h"

namespace engine {
class GameObject;
}

// The game's nav-bar step: the framework's bar, plus the how-to-play popup.
// A press of the bar's how-to-play button, or the in-game booster's info
// request, closes the bar and queues "HowToPlay"; the button stays disarmed
// while that popup is up (or on its way) and is armed again when it has
// closed, or when its object is gone by any other road (the popups manager
// dropping every popup). From the booster the popup enters through its
// "SuperCube" trigger. A bar whose presenter is not the game's never wires
// the button. Main thread only.
class GondelInitNavBarGameStep : public InitNavBarGameStep {
public:
    static constexpr const char* ENTRY_TO_BOOSTERS_HOW_TO_PLAY_TRIGGER = "SuperCube";
    static constexpr const char* HOW_TO_PLAY_POPUP = "HowToPlay";

    // The framework's InitStep, then the booster's info request heard.
    void InitStep(IGameDataProvider* context) override;
    // The framework's start as a Core task, then the button armed.
    engine::Task<void> StartStep(IGameDataProvider* context) override;
    engine::Task<void> Reconnect(std::shared_ptr<ReconnectCommandDTO> dto) override;

    // Arms / disarms the bar's how-to-play button (only on the game's bar).
    void RegisterHowToPlay();
    void UnRegisterHowToPlay();

    // The popup of the last press while it exists, else null.
    engine::GameObject* HowToPlayPopupObject() const { return _howToPlayPopupGO.Get(); }

protected:
    // OnHowToPlayPressed with the booster's entry trigger.
    void ShowBoosterHowToPlay() override;
    // Opens the popup (not awaited); an empty trigger keeps the default
    // entry. Ignored, with a Debug line, while an earlier one exists.
    void OnHowToPlayPressed(const std::string& entryTrigger) override;
    void UnsubscribeFromEvents() override;
    void Destroyed() override;

private:
    engine::Task<void> StartBody(IGameDataProvider* context);
    engine::Task<void> OpenHowToPlay(std::string entryTrigger);

    engine::Ref<engine::GameObject> _howToPlayPopupGO;
    // Arms the button when the popup object goes; ends with this step.
    engine::CancellationTokenRegistration m_popupGone;
    // A popup asked for and not yet made counts as existing.
    bool m_creatingPopup = false;
};
