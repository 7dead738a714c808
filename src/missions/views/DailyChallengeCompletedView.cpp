/*
 * Binds a challenge to the completed state and carries its claim from the button click to the
 * result. Created wires the two buttons. InitData stores the challenge before it refreshes icon
 * and goods, since both read it from _challengeModel. A click hands that challenge to a task that
 * switches the button off, awaits the controller, and then either frees the button again or stores
 * the prize position in the tab. m_claiming joins the two paths: a rebind that arrives during the
 * wait must not switch the button back on.
 */
#include "missions/views/DailyChallengeCompletedView.h"

#include <utility>

#include "engine/core/RectTransform.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Button.h"
#include "missions/controller/QuarloMissionController.h"
#include "missions/model/MissionTypes.h"
#include "missions/model/QuarloChallengeModel.h"
#include "missions/views/ChallengePanelView.h"
#include "missions/views/DailyMissionMainView.h"

void DailyChallengeCompletedView::Created() {
    if (engine::Button* button = prizesButton.Get())
        button->OnClick().AddListener(this, &DailyChallengeCompletedView::PrizesToolTipClicked);
    if (engine::Button* button = claimButton.Get())
        button->OnClick().AddListener(this, &DailyChallengeCompletedView::ClaimClicked);
}

void DailyChallengeCompletedView::InitData(std::shared_ptr<QuarloChallengeModel> model) {
    _challengeModel = std::move(model);
    // A slot reused for a later challenge ready to claim (after the day's
    // mission was replaced) must not keep the button of an earlier claim
    // switched off.
    if (!m_claiming && _challengeModel && _challengeModel->Status() == ChallengeStatus::Completed)
        if (engine::Button* button = claimButton.Get())
            button->SetInteractable(true);
    UpdateTexts();
    UpdateVisuals();
    UpdateGoods();
}

void DailyChallengeCompletedView::UpdateVisuals() {
    // The status is fixed instead of read from the challenge, because the slot binds this view
    // whatever status the challenge has. With a null challenge the previous icon stays.
    if (_challengeModel)
        ShowDailyIcon(iconImage, ChallengeStatus::Completed);
}

void DailyChallengeCompletedView::UpdateGoods() {
    ChallengePanelView::PopulateChallengeGoods(goodsTransform.Get(), _challengeModel.get());
}

void DailyChallengeCompletedView::PrizesToolTipClicked() {
    TogglePrizeBox(challengeAnimator, waitingUntilCloseToolTip, cancellationToken,
                   &prizeBoxIsVisible);
}

void DailyChallengeCompletedView::SetDailyChallengeMainView(DailyMissionMainView* view) {
    _dailyChallengeMainView = engine::Ref<DailyMissionMainView>(view);
}

void DailyChallengeCompletedView::ClaimClicked() {
    // The task gets its own shared pointer, so an InitData during the claim changes neither which
    // challenge is claimed nor how long it lives.
    DailyChallengeClaimed(_challengeModel);
}

void DailyChallengeCompletedView::DailyChallengeClaimed(
    std::shared_ptr<QuarloChallengeModel> challengeModel) {
    engine::Forget(Run(&DailyChallengeCompletedView::DailyChallengeClaimedBody, this,
                       std::move(challengeModel)),
                   "DailyChallengeCompletedView.DailyChallengeClaimed");
}

engine::Task<void> DailyChallengeCompletedView::DailyChallengeClaimedBody(
    std::shared_ptr<QuarloChallengeModel> challengeModel) {
    QuarloMissionController* controller = QuarloMissionController::Instance();
    if (controller == nullptr || !challengeModel)
        co_return;
    if (engine::Button* button = claimButton.Get())
        button->SetInteractable(false);
    m_claiming = true;
    auto claim = controller->ClaimChallenge(challengeModel->Order(),
                                            static_cast<int32_t>(MissionTypes::Daily), true, true);
    std::optional<QuarloGoodsList> goods;
    try {
        goods = co_await claim;
    } catch (...) {
        // Cleared on the failure path too; otherwise InitData would go on leaving the button off
        // for later challenges.
        m_claiming = false;
        if (engine::Button* button = claimButton.Get())
            button->SetInteractable(true);
        throw;
    }
    m_claiming = false;
    if (!goods) {
        // The controller has shown its failure popup: the player may try again.
        if (engine::Button* button = claimButton.Get())
            button->SetInteractable(true);
        co_return;
    }
    // Reached only after a successful claim. When the origin or the tab is unset, the tab keeps
    // its earlier position.
    if (engine::RectTransform* origin = prizesOriginPosition.Get())
        if (DailyMissionMainView* tab = _dailyChallengeMainView.Get())
            tab->SetLastClaimedPosition(origin->Position());
}
