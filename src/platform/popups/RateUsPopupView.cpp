/*
 * Runs the rate-us popup from the entitlement check to the claimed bonus. viewState steers it: the
 * one submit button acts by its value, stars react only in Rating, and the return from the store
 * opens the claim screen only in ExternalRating. On five stars a store review and a timed wait run
 * side by side and meet in OnBackFromBackground, which cancels the wait and moves on. Claiming is
 * guarded separately by m_claiming, and each way out stops following the background controller.
 */
#include "platform/popups/RateUsPopupView.h"

#include <exception>
#include <optional>
#include <utility>

#include "device/Services.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "goods/views/QuarloGoodView.h"
#include "goods/views/QuarloGoodsViewManager.h"
#include "lobby/model/QuarloBonusController.h"
#include "platform/analytics/AnalyticsEvent.h"
#include "platform/analytics/QuarloPlatformAnalytics.h"
#include "platform/app/QuarloWebExternalController.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/rest/QuarloBugReportController.h"
#include "platform/socket/QuarloBackgroundController.h"
#include "ui/QuarloPopupsManager.h"

namespace {

using BonusTypes = QuarloBonus::BonusTypes;

// Null stands both for a missing model and for a model without this bonus, so callers need one
// check.
QuarloBonus* FindRateUsBonus() {
    QuarloBonusModel* model = QO::C().Bonus().Model();
    return model == nullptr ? nullptr : model->FindBonus(BonusTypes::RateUs);
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.Get())
        target->SetActive(active);
}

// For components such as submitButton, whose object is switched. A Ref to a GameObject matches
// both overloads, and the non-template one is then chosen.
template <typename T>
void SetActive(const engine::Ref<T>& component, bool active) {
    if (T* target = component.Get())
        target->GameObject().SetActive(active);
}

}  // namespace

engine::Task<engine::GameObject*> RateUsPopupView::ShowRateUsPopup(QuarloPopupsManager& popups,
                                                                   QuarloPopupAddMode addMode,
                                                                   bool darken) {
    QuarloBonus* bonus = FindRateUsBonus();
    if (bonus == nullptr) {
        QuarloLogger::Error("Show rate us was cancelled because Rate us bonus data doesnt exist");
        co_return nullptr;
    }
    if (!bonus->IsEntitled()) {
        QuarloLogger::Info("Show rate us was cancelled because Rate us bonus is not entitled");
        co_return nullptr;
    }
    co_return co_await popups.CreatePopup(TEMPLATE_KEY, addMode, darken, true, false, false, false);
}

RateUsPopupView::RateUsPopupView() {
    block = true;
}

void RateUsPopupView::Start() {
    // Sent before the bonus is checked, so a popup that PreparePreview closes again still counts
    // as shown.
    SendEvent(POPUP_SHOW_EVENT);
    viewState = RateUsViewState::Rating;
    StartTask();
}

void RateUsPopupView::Destroyed() {
    // Repeated here because a popup can be removed without passing through CloseButtonPressed.
    UnregisterFromBackgroundEvent();
    PopupView::Destroyed();
}

void RateUsPopupView::SendEvent(const char* name, std::map<std::string, std::string> parameters) {
    QO::C().Analytics().SendEvent(AnalyticsEvent(name, analyticsChannels, std::move(parameters)),
                                  false);
}

void RateUsPopupView::StartTask() {
    engine::Forget(Run(&RateUsPopupView::PreparePreview, this), "RateUsPopupView.StartTask");
}

// Checks the bonus again, as the model may have changed since ShowRateUsPopup looked, then loads
// the good's view and writes the amount. Each failure closes the popup, so no rating is asked for
// without a reward to show.
engine::Task<void> RateUsPopupView::PreparePreview() {
    QuarloBonus* bonus = FindRateUsBonus();
    if (bonus == nullptr) {
        QuarloLogger::Error("No Bonus Data - closing popup");
        CloseButtonPressed();
        co_return;
    }
    // A reference into the model, valid only up to the wait below; after it only the copied good
    // is used.
    const auto& goods = bonus->GoodsList().Goods;
    // The preview has room for one good: none, two or more, or a null entry all close the popup.
    if (goods.size() != 1 || goods.front() == nullptr) {
        QuarloLogger::Error("Rate us bonus expected single reward. Has " +
                            std::to_string(goods.size()) + " instead. Closing popup");
        CloseButtonPressed();
        co_return;
    }
    // A copy: the model's goods go with its next parse, while this waits.
    const std::shared_ptr<QuarloGood> good = goods.front()->DeepCopy();
    std::shared_ptr<engine::Template> goodView =
        co_await QuarloGoodsViewManager::GetGoodViewTemplate(*good, GoodSize::Medium);
    if (!goodView) {
        QuarloLogger::Error("Failed to get good view template for rate us bonus. Closing popup");
        CloseButtonPressed();
        co_return;
    }
    const std::string quantity = std::to_string(good->Quantity);
    QuarloLogger::Debug("Bonus:" + quantity + " of type " + good->GoodName());
    if (engine::GameObject* shown = goodView->Instantiate(claimedGoodViewParent.Get())) {
        if (auto* view = shown->GetComponent<QuarloGoodView>())
            view->Init(*good);
    }
    // The amount is a sprite tag followed by the number: sprite index 0 and quantity 500 give
    // "<sprite=0>500".
    if (engine::Text* amount = previewAmountText.Get())
        amount->SetText("<sprite=" + std::to_string(bonusSpriteIndex) + ">" + quantity);
}

void RateUsPopupView::RateStarClicked(int32_t starIndex) {
    // Keeps the rating fixed once it has been submitted and the popup has moved to feedback or the
    // store.
    if (viewState != RateUsViewState::Rating)
        return;
    for (size_t i = 0; i < stars.size(); ++i) {
        engine::Image* star = stars[i].Get();
        if (star == nullptr)
            continue;
        // With starIndex 2, stars 0 to 2 are lit and 3 and 4 are not. The signed cast matters for
        // starIndex -1: compared as unsigned, it would become a huge number and light them all.
        star->SetSprite(static_cast<int64_t>(i) <= starIndex ? selectedStar : notSelectedStar);
        // Follows each sprite change, as the image would otherwise keep the size it had for the
        // previous sprite.
        star->SetNativeSize();
    }
    selectedIndex = starIndex;
}

void RateUsPopupView::EntryAnimDone() {
    // Turns a count into an index: 3 stars give index 2, and 0 gives -1, which lights none. It
    // overwrites any star picked during the animation.
    RateStarClicked(initialNumStars - 1);
}

void RateUsPopupView::SubmitButtonClicked() {
    switch (viewState) {
        case RateUsViewState::Rating:
            // Indices start at 0 and the reported rating at 1, so index 4 is sent as "5".
            SendEvent(RATING_SUBMITTED_EVENT, {{"rating", std::to_string(selectedIndex + 1)}});
            // Indices up to 2 are one to three stars, 3 is four stars, and anything higher takes
            // the store path.
            if (selectedIndex <= 2)
                ShowFeedbackScreen();
            else if (selectedIndex == 3)
                ShowClaimScreen();
            else
                engine::Forget(Run(&RateUsPopupView::Handle5StarsSubmission, this),
                               "RateUsPopupView.Handle5StarsSubmission");
            return;
        case RateUsViewState::Feedback:
            ShareFeedbackClicked();
            return;
        // The review or its wait is already running; a second submit must not start another.
        case RateUsViewState::ExternalRating:
            return;
    }
}

void RateUsPopupView::ShowFeedbackScreen() {
    // Moves the state on, so the next press of the same submit button lands in the Feedback case
    // instead of rating again.
    viewState = RateUsViewState::Feedback;
    SetActive(rewardHolder, true);
    SetActive(starsHolder, false);
    SetActive(popupTopText, true);
    SetActive(popupBottomText, false);
    if (engine::Text* caption = buttonCaptionText.Get())
        caption->SetText(SHARE_FEEDBACK_CAPTION);
}

void RateUsPopupView::ShareFeedbackClicked() {
    QuarloBugReportController::Instance().TryReportIssue(REPORT_TITLE, REPORT_MESSAGE, "");
    QuarloWebExternalController::OpenSupportPage(SUPPORT_SUBJECT, "");
    // Follows at once, with no check on the report or the support page, so the player gets to the
    // bonus either way.
    ShowClaimScreen();
}

// Leaves viewState alone; hiding the submit button and the stars is what ends the rating here.
// With the close button hidden too, claiming is the way on until BonusClaimedDelegate brings that
// button back after a failure.
void RateUsPopupView::ShowClaimScreen() {
    SetActive(submitButton, false);
    SetActive(starsHolder, false);
    SetActive(rewardHolder, false);
    for (const engine::Ref<engine::GameObject>& holder : mainScreenHolders)
        SetActive(holder, false);
    SetActive(closeButtonHolder, false);
    SetActive(claimScreenHolder, true);
}

engine::Task<void> RateUsPopupView::Handle5StarsSubmission() {
    // The state and the token source must be in place before the review starts:
    // OnBackFromBackground reads both, and a review that fails early calls it.
    viewState = RateUsViewState::ExternalRating;
    backgroundCancellationTokenSource = std::make_unique<engine::CancellationTokenSource>();
    const engine::CancellationToken token = backgroundCancellationTokenSource->Token();
    SendEvent(FIVE_STARS_EVENT);
    engine::Forget(Run(&RateUsPopupView::RequireRateGoogle, this),
                   "RateUsPopupView.RequireRateGoogle");
    const engine::Duration wait =
        engine::Milliseconds(GeneralUtilities::ToMiliseconds(secondsDelayBeforeShowingAwards));
    const bool passed = co_await engine::Delay(wait, token, engine::TimeSource::Scaled);
    // Only a wait that ran its full length gets here; a cancelled one has already been dealt with
    // by whoever cancelled it. The arguments are placeholders, since the handler reads neither.
    if (passed)
        OnBackFromBackground(false, engine::Duration::zero());
}

engine::Task<void> RateUsPopupView::RequireRateGoogle() {
    device::System& system = *device::Services::Current().System;
    std::optional<device::ReviewInfo> info = co_await system.RequestReview();
    if (!info) {
        QuarloLogger::Debug("request flow failed: ReviewUnavailable");
        // Set before the call below: OnBackFromBackground opens the claim screen only from
        // ExternalRating, so with Rating in place the call just cancels the wait and the stars
        // respond again.
        viewState = RateUsViewState::Rating;
        OnBackFromBackground(false, engine::Duration::zero());
    } else {
        const bool launched = co_await system.LaunchReview(std::move(*info));
        if (!launched) {
            QuarloLogger::Debug("launch review flow failed: ReviewNotShown");
            // Same order as above, for a review that was granted but couldn't be launched.
            viewState = RateUsViewState::Rating;
            OnBackFromBackground(false, engine::Duration::zero());
        }
    }
    QuarloLogger::Debug("request flow success");
    if (QuarloBackgroundController* background = QuarloBackgroundController::Instance())
        background->OnBackFromBackground.Add(this, &RateUsPopupView::OnBackFromBackground);
}

// Shared end of the five-star path, reached from the background event, the finished wait and a
// failed review. viewState tells them apart, not the arguments.
void RateUsPopupView::OnBackFromBackground(bool /*timedOut*/, engine::Duration /*timeAway*/) {
    // The source exists only once five stars have been submitted.
    if (backgroundCancellationTokenSource)
        backgroundCancellationTokenSource->Cancel();
    if (viewState == RateUsViewState::ExternalRating) {
        // Stops listening first, so a later return to the app doesn't bring up the claim screen
        // again.
        UnregisterFromBackgroundEvent();
        ShowClaimScreen();
    }
}

// Also runs when nothing was ever added, for example on a close from the rating screen, so the
// removal has to cope with an absent listener.
void RateUsPopupView::UnregisterFromBackgroundEvent() {
    if (QuarloBackgroundController* background = QuarloBackgroundController::Instance())
        background->OnBackFromBackground.Remove(this, &RateUsPopupView::OnBackFromBackground);
}

void RateUsPopupView::ClaimButtonClicked() {
    // A second claim would be paid twice or answered as a failure.
    if (m_claiming)
        return;
    // Set before the claim starts, so a callback that runs straight away and clears it on failure
    // isn't overwritten afterwards.
    m_claiming = true;
    if (engine::Button* button = claimButton.Get())
        button->SetInteractable(false);
    // The claim may finish after the popup has gone; the callback then finds a null Ref and does
    // nothing.
    engine::Ref<RateUsPopupView> self(this);
    engine::Forget(
        QO::C().Bonus().ClaimBonus(BonusTypes::RateUs, 0, std::nullopt, 0,
                                   [self](bool success, int64_t newBalance,
                                          std::shared_ptr<QuarloBonusAwarded> bonusAwarded) {
                                       if (RateUsPopupView* view = self.Get())
                                           view->BonusClaimedDelegate(success, newBalance,
                                                                      std::move(bonusAwarded));
                                   },
                                   std::nullopt, true, 0, false, std::nullopt, std::nullopt, {}),
        "RateUsPopupView.ClaimBonus");
}

void RateUsPopupView::BonusClaimedDelegate(bool success, int64_t /*newBalnace*/,
                                           std::shared_ptr<QuarloBonusAwarded> /*bonusAwarded*/) {
    // On success m_claiming stays true, so no further press can claim while the popup closes.
    if (success) {
        ShowRewardDistribution();
        return;
    }
    // The bonus controller showed the failure; the player may claim again or
    // leave.
    m_claiming = false;
    if (engine::Button* button = claimButton.Get())
        button->SetInteractable(true);
    SetActive(closeButtonHolder, true);
}

void RateUsPopupView::ShowRewardDistribution() {
    QuarloLogger::Debug("coins flying");
    CloseButtonPressed();
}

void RateUsPopupView::CloseButtonPressed() {
    // Comes before the base close, so a return from the background during closing can't call into
    // this popup.
    UnregisterFromBackgroundEvent();
    PopupView::CloseButtonPressed();
}
