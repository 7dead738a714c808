#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "gondel/flow/revive/ReviveDecision.h"
#include "gondel/flow/revive/ReviveScreenType.h"
#include "gondel/flow/revive/ReviveType.h"
#include "ui/PopupView.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine
class IGameDataProvider;
class IGameStep;
class IMSInteractionZone;
class QuarloIMSBannerView;
class QuitAndRevivePopupUniqueLevelView;
class ReviveScreenView;
class ReviveUpperBannerViewStateHandler;
class DTO;
class QuarloGood;

// The revive offer at a lost game: play on by a rewarded video or by paying
// the revive's price, or walk through the screens of what would be lost and
// give up. Its one output is the callback the match hands it: (Revive, RV)
// after a watched video, (Revive, GEMS_OR_COINS) after a payment, (LoseGame,
// LOSE_GAME) after the last screen. A revive choice keeps the popup open with
// the offer's buttons not usable until the server answers: an accepted
// revive closes it, a refusal (SetBadReviveFromServer) shows its text and
// lets the player choose again; presses meanwhile call back nothing. The end
// of the game closes it without a callback. Main thread only.
//
//   popup->InitReviveFlow(step, provider, [](ReviveDecision d, ReviveType t) { ... });
class ReviveFlowView : public PopupView {
public:
    using PopupClosedCallback = std::function<void(ReviveDecision, ReviveType)>;

    static constexpr const char* ARE_YOU_SURE = "Are you sure?";
    static constexpr const char* ABOUT_TO_LOSE = "About To Lose!";
    static constexpr const char* ONE_BUTTON_PRICE_TEXT = "Play On! <sprite={0}>{1}";
    static constexpr const char* TWO_BUTTONS_PRICE_TEXT = "{1}";
    static constexpr const char* BAD_VIDEO_STATUS = "Video incompelete \n Try again later";
    static constexpr const char* BAD_VIDEO_CONFIG = "Video iZone could not be found";
    static constexpr const char* REVIVE_VIDEO_APPEARANCE_THRESHOLD =
        "ReviveVideoAppearanceThreshold";
    static constexpr int64_t REVIVE_VIDEO_APPEARANCE_THRESHOLD_DEFAULT = 1;
    static constexpr const char* REVIVE_POPUP_OPEN_SOUND = "RevivePopupOpen";
    static constexpr const char* REVIVE_CLICKED_SOUND = "ReviveClicked";

    // Set in the template.
    std::string _bannerLocation = "RV9";
    engine::Ref<engine::Text> _headerText;
    engine::Ref<QuarloIMSBannerView> _lowerImsBannerViewV2;
    engine::Ref<ReviveUpperBannerViewStateHandler> _upperImsBannerParentView;
    engine::Ref<engine::GameObject> _oneButton;
    engine::Ref<engine::GameObject> _twoButtons;
    engine::Ref<engine::Text> _oneButtonGemsText;
    engine::Ref<engine::Text> _twoButtonGemsText;
    std::vector<engine::Ref<ReviveScreenView>> _screenTemplates;
    engine::Ref<engine::Text> _somethingWentWrongText;
    engine::Ref<engine::GameObject> _somethingWentWrongTextContainer;
    engine::Ref<engine::Transform> uniqueLevelBgHolder;
    engine::Ref<engine::GameObject> _gemsCurrencyPanel;
    engine::Ref<engine::GameObject> _coinsCurrencyPanel;

    // True while a rewarded video started by a revive popup plays.
    static bool ShowingRv();

    // Starts the flow on the match's record (kept, not owned) under the
    // parent step, whose reconnect a video may wait for.
    void InitReviveFlow(IGameStep* gameStep, IGameDataProvider* gameDataProvider,
                        PopupClosedCallback popupClosed);
    // Closes the popup without a callback (a reconnect begins).
    void ClosePopupWithNoAction();
    // The server refused the revive: its text, and the offer usable again.
    virtual void SetBadReviveFromServer(const std::string& errorText);

    // Bound to the template's buttons.
    void GemsRevivePressed();
    void RvRevivePressed();
    void PopupClosedClicked();
    void ShowFirstScreen();

    // The next screen that wants to show, or after the last one the
    // (LoseGame, LOSE_GAME) callback and the close.
    virtual engine::Task<void> OnCloseButtonClicked();
    engine::Task<void> ShowScreen(int32_t screenNum);
    // True when no further screen is left.
    engine::Task<bool> MoveToNextAvailableScreen();
    bool CheckIfShowScreen(int32_t index);
    // True when the player could pay and the callback ran.
    engine::Task<bool> TryChooseGoodsRevive(bool shouldClosePopup);
    // True when the player cannot pay: the insufficient-funds flow ("52") of
    // the cost's own currency ran, or the cost's currency is none this flow
    // knows (an Error line).
    engine::Task<bool> TryShowInsufficientBalance();
    engine::Task<void> PlayerChooseRvRevive();
    // "GD" (pause) or "GE" (resume) with "0" on the table's socket.
    void StopClientTurn(bool shouldPause);
    // A zone at _bannerLocation and fewer earlier attempts than the remote
    // threshold (default 1).
    bool IsRvConfigured() const;
    static std::string GetHeaderText(ReviveScreenType type);
    void HandleUpperBanner(const ReviveScreenView& screen);
    void SetCurrencyPanelsView(const std::string& goodType);
    // Nothing without both the container and the text.
    void SetSomethingWrongText(bool shouldBeActive, const std::string& text);
    void EndGameArrived(std::shared_ptr<DTO> record);
    // The shown screen's close, then the popup's close (not awaited).
    void ClosePopup();
    engine::Task<void> InitView();
    void InitScreens(IGameDataProvider* gameDataProvider);
    void MomentumScreenWillShow();

    // While a revive choice waits for the server's answer.
    bool IsChoiceWaiting() const { return m_choiceWaiting; }
    int32_t CurrentScreen() const { return _curScreenNum; }

protected:
    void Enabled() override;
    void Destroyed() override;

    // A revive choice went out: the offer is held until the server answers.
    virtual void WaitForServerAnswer();
    // The revive command's accepted answer while a choice waits.
    virtual void ReviveReceivedFromServer(std::shared_ptr<DTO> record);
    // What an accepted revive does: the popup closes.
    virtual void OnReviveAccepted();
    // Ends the wait and makes the offer's buttons usable again.
    void ReleaseChoice();
    void SetOfferButtonsInteractable(bool interactable);
    void StopListeningToRevive();
    void Unsubscribe();

    PopupClosedCallback _popupClosed;
    int32_t _curScreenNum = 0;
    IGameDataProvider* _gameDataProvider = nullptr;
    IGameStep* _parentStep = nullptr;
    engine::Ref<QuitAndRevivePopupUniqueLevelView> uniqueLevelView;
    bool _isMomentumWillShow = false;

private:
    static void SetShowingRv(bool value);
    static void SendTurnPause(bool shouldPause);
    // The video, then after a watched one the reconnect when one is due,
    // the resume, the claim and the callback, whether or not the popup is
    // still there; the step may be gone too.
    static engine::Task<void> VideoRevive(engine::Ref<ReviveFlowView> view,
                                          engine::Ref<IGameStep> parentStep, std::string location,
                                          std::shared_ptr<IMSInteractionZone> zone,
                                          PopupClosedCallback popupClosed);
    const QuarloGood* ReviveCost() const;
    bool IsVideoOrChoiceBusy() const;
    engine::Task<void> OnCloseButtonClickedBody();
    engine::Task<bool> MoveToNextBody();
    engine::Task<void> ShowScreenBody(int32_t screenNum);
    engine::Task<bool> TryChooseGoodsBody(bool shouldClosePopup);
    engine::Task<bool> InsufficientBalanceBody();
    engine::Task<void> RvBody();
    engine::Task<void> InitViewBody();
    engine::Task<void> ClosePopupBody();

    bool m_choiceWaiting = false;
    bool m_videoRunning = false;
};
