#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Duration.h"
#include "engine/core/Ref.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"
#include "platform/contract/QuarloPopupAddMode.h"
#include "platform/popups/RateUsViewState.h"
#include "ui/PopupView.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace engine
class QuarloBonusAwarded;
class QuarloPopupsManager;

// The rate-us popup ("RateUsPopup"): the player gives one to five stars and
// is paid the rate-us bonus (one good, previewed on the rating screen) for
// answering. One to three stars lead to a feedback screen whose press files
// an issue report and opens the support page; four go straight to the claim
// screen; five run the store's review and reach the claim screen when the
// app returns from it or after secondsDelayBeforeShowingAwards of game time,
// whichever comes first (a failed review returns to the rating screen). The
// claim screen's button claims the bonus; a success closes the popup.
//
// Opened only through ShowRateUsPopup, which checks that the bonus exists and
// is entitled. The buttons and the entry animation's end are wired in the
// template. Its flows are owned by it, and it follows the background
// controller with itself as owner, so a popup removed by the queue is never
// called back. Main thread only.
class RateUsPopupView : public PopupView {
public:
    static constexpr const char* RATE_US = "RateUs";
    static constexpr const char* TEMPLATE_KEY = "RateUsPopup";
    static constexpr const char* POPUP_SHOW_EVENT = "RateUs:Popup_show";
    static constexpr const char* RATING_SUBMITTED_EVENT = "RateUs:Popup_rating_submitted";
    static constexpr const char* FIVE_STARS_EVENT = "RateUs:Popup_five_stars";
    static constexpr const char* SHARE_FEEDBACK_CAPTION = "Share Feedback";
    static constexpr const char* REPORT_TITLE = "Contact Us Clicked Rate Us Popup";
    static constexpr const char* REPORT_MESSAGE = "Contact Us clicked in Rate Us Popup";
    static constexpr int SUPPORT_SUBJECT = 1;

    // Opens "RateUsPopup" (blocking, no loading overlay, no close on an
    // outside press, duplicates allowed) when the bonus model holds an
    // entitled rate-us bonus; otherwise logs why and opens nothing. The
    // popup, or null.
    static engine::Task<engine::GameObject*> ShowRateUsPopup(QuarloPopupsManager& popups,
                                                             QuarloPopupAddMode addMode,
                                                             bool darken);

    RateUsPopupView();

    // Only on the rating screen: lights the stars up to starIndex (0 for
    // one star) and selects it.
    virtual void RateStarClicked(int32_t starIndex);
    // The entry animation's end: lights initialNumStars stars.
    virtual void EntryAnimDone();
    virtual void SubmitButtonClicked();
    // Claims the rate-us bonus (not awaited). Presses while a claim is under
    // way are ignored.
    virtual void ClaimButtonClicked();
    // Files the issue report, opens the support page, shows the claim screen.
    virtual void ShareFeedbackClicked();
    // Prepares the reward preview (not awaited); closes the popup when the
    // bonus is missing, is not one good, or its good has no view template.
    virtual void StartTask();
    // The five-star path: the store's review beside the wait for the awards.
    virtual engine::Task<void> Handle5StarsSubmission();
    // Requests and launches the store's review; a failure returns to the
    // rating screen.
    virtual engine::Task<void> RequireRateGoogle();
    // Hides the rating screen and the close button; shows the claim screen.
    virtual void ShowClaimScreen();
    // A success shows the reward distribution; a failure turns the claim
    // button on again and shows the close button, so the claim screen can
    // always be left.
    virtual void BonusClaimedDelegate(bool success, int64_t newBalnace,
                                      std::shared_ptr<QuarloBonusAwarded> bonusAwarded);
    virtual void ShowRewardDistribution();
    // Ends the five-star wait; from the store's review, shows the claim
    // screen.
    virtual void OnBackFromBackground(bool timedOut, engine::Duration timeAway);
    virtual void UnregisterFromBackgroundEvent();
    // Stops following the background, then the base close.
    void CloseButtonPressed() override;

    RateUsViewState ViewState() const { return viewState; }
    int32_t SelectedIndex() const { return selectedIndex; }
    bool IsClaiming() const { return m_claiming; }

    // Template fields.
    int32_t bonusSpriteIndex = 0;
    engine::Ref<engine::Text> buttonCaptionText;
    engine::Ref<engine::Transform> claimedGoodViewParent;
    engine::Ref<engine::GameObject> claimScreenHolder;
    engine::Ref<engine::GameObject> closeButtonHolder;
    int32_t initialNumStars = 0;
    std::vector<engine::Ref<engine::GameObject>> mainScreenHolders;
    std::shared_ptr<const engine::Sprite> notSelectedStar;
    engine::Ref<engine::Text> popupBottomText;
    engine::Ref<engine::Text> popupTopText;
    engine::Ref<engine::Text> previewAmountText;
    engine::Ref<engine::GameObject> rewardHolder;
    float secondsDelayBeforeShowingAwards = 2.5f;
    std::shared_ptr<const engine::Sprite> selectedStar;
    std::vector<engine::Ref<engine::Image>> stars;
    engine::Ref<engine::GameObject> starsHolder;
    engine::Ref<engine::Button> submitButton;
    // The claim screen's button: off while a claim is under way.
    engine::Ref<engine::Button> claimButton;
    std::vector<std::string> analyticsChannels{"Development", "Marketing"};

protected:
    // "RateUs:Popup_show", the rating screen, then StartTask.
    void Start() override;
    void Destroyed() override;

private:
    engine::Task<void> PreparePreview();
    void SendEvent(const char* name, std::map<std::string, std::string> parameters = {});
    void ShowFeedbackScreen();

    std::unique_ptr<engine::CancellationTokenSource> backgroundCancellationTokenSource;
    int32_t selectedIndex = 0;
    RateUsViewState viewState = RateUsViewState::Rating;
    bool m_claiming = false;
};
