#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "cardgame/records/DTO.h"
#include "cardgame/steps/GameStep.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

class IGameDataProvider;
class IQuestionPopup;
class NavBarPresenter;

// The match step that puts the nav bar on screen and owns the resign flow.
// Its start builds the bar from _gameNavBar under the table's default
// canvas (an old bar is destroyed first), sets up the bar's entries with the
// match record and arms the resign button; it has no gate, and it runs the
// same while a reconnect is under way. An end of round closes the bar; the
// end of the game, or the step's object being disabled, removes it.
//
// Resign: the button opens the question "QuitGameQuestionPopup" through the
// host's popup adapter and stays disarmed while it is up. "Quit" (accept)
// leaves the match: the log hook, every socket queue cleared, QuitRequested,
// "G7", the Game queue released. "Play on!" (decline) sends
// "Game:ResignButton". Whenever the popup goes without an accept (declined,
// closed, removed by another flow) or cannot be shown, the button is armed
// again; after an accept it stays disarmed. Main thread only.
class InitNavBarGameStep : public GameStep {
public:
    // The quit question's popup, by key.
    static constexpr const char* QUIT_QUESTION_POPUP = "QuitGameQuestionPopup";

    // World-scoped, class-wide: the player confirmed quitting; raised
    // before "G7" is sent.
    static engine::Event<>& QuitRequested();
    // World-scoped, class-wide: the in-game booster's information button;
    // the game's step answers it with ShowBoosterHowToPlay.
    static engine::Event<>& OnBoosterInfoRequested();
    // Writes the match's data log line "Quit Game Clicked" for the record it
    // is given; called once per accepted quit, before the queues are
    // cleared. Unset in the framework (nothing is written); the game sets
    // it. World-scoped.
    using QuitLogHook = std::function<void(IGameDataProvider*)>;
    static QuitLogHook& QuitMatchDataLog();

    // The nav bar's template, set in the step's template.
    engine::AssetRef<engine::Template> _gameNavBar;

    // Keeps the match record; subscribes to the end of round ("G4") and the
    // end of the game ("G5").
    void InitStep(IGameDataProvider* context) override;
    // Builds the bar (see above); completes once it is built, or without a
    // bar when the template does not load. Owned by the component.
    engine::Task<void> StartStep(IGameDataProvider* context) override;
    // The base reconnect as a Core task; the bar is left as it is.
    engine::Task<void> Reconnect(std::shared_ptr<ReconnectCommandDTO> dto) override;

    // The resign button's handler: closes the bar, disarms the button and
    // opens the quit question (not awaited).
    void OpenResignPopup();
    // The quit question's accept; nothing while no quit question is up.
    void QuitMatch();
    // "G4": closes the bar.
    void EndRoundCommandArrived(std::shared_ptr<DTO> dto);
    // "G5": drops its own subscription and destroys the bar.
    void EndGameArrived(std::shared_ptr<DTO> dto);

    // The bar's presenter, or null while there is no bar.
    ::NavBarPresenter* GetNavBarPresenter() const { return _navBarPresenter.Get(); }
    // The bar's object, or null.
    engine::GameObject* NavBarObject() const { return _navBarGo.Get(); }

protected:
    // Run when the step's object is disabled: UnsubscribeFromEvents, then
    // the bar destroyed.
    virtual void OnStepDisabled();
    // Empty here; the game's step shows the booster's how-to-play.
    virtual void ShowBoosterHowToPlay() {}
    // Empty here; entryTrigger names what opened the how-to-play.
    virtual void OnHowToPlayPressed(const std::string& entryTrigger) { (void)entryTrigger; }
    // Removes the round, game, popup and resign subscriptions.
    virtual void UnsubscribeFromEvents();
    // Loads _gameNavBar as a LoadKeyedAsset task and makes an instance under
    // the default canvas; null (after an Error line) when nothing loads.
    virtual engine::Task<engine::GameObject*> InstantiateGameBar();

    void Disabled() override;
    void Destroyed() override;

    engine::Ref<engine::GameObject> _navBarGo;
    engine::Ref<::NavBarPresenter> _navBarPresenter;
    // The quit question while it is up, else null.
    IQuestionPopup* _basePopupView = nullptr;
    IGameDataProvider* _gameDataProvider = nullptr;

private:
    engine::Task<void> StartBody();
    engine::Task<void> OpenResignPopupBody();
    void OnQuitDeclined();
    void ArmResignButton();
    void DisarmResignButton();
    void DestroyNavBar();

    // The object of _basePopupView: the question is valid only while it
    // lives.
    engine::Ref<engine::GameObject> m_quitPopupObject;
    bool m_quitAccepted = false;
    // Counts the questions asked, so that the end of an older one leaves a
    // newer one's button alone.
    uint64_t m_questionsAsked = 0;
};
