/*
 * Runs the end-game screen as a series of stages: win call, declaration, optional multiplication,
 * trail and last screen. Stages move the animator and return tasks, timed by the clip configured
 * for the match result, that the caller awaits to pace the flow. The skippable waits share one
 * cancellation source, which SkipPhaseWaiting cancels and the win call replaces after a skip.
 * Goods of the match and of the rewarded video can arrive in either order, so both are merged into
 * one list from which the goods panel is redrawn.
 */
#include "gondel/presentation/screens/GondelEndGameView.h"

#include <cmath>
#include <functional>
#include <utility>

#include "cardgame/endgame/EndGameResultTypeProvider.h"
#include "cardgame/services/CoreManager.h"
#include "cardgame/services/ServiceProvider.h"
#include "cardgame/services/TaskUtils.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gondel/flow/endgame/GondelEndGameLevelUpPopUpPhase.h"
#include "gondel/flow/endgame/UniqueLevelController.h"
#include "gondel/flow/match/GondelAwardsDirector.h"
#include "gondel/flow/match/GondelTableController.h"
#include "goods/views/QuarloGoodView.h"
#include "goods/views/QuarloGoodsListView.h"
#include "lobby/model/LobbyModels.h"
#include "messaging/views/RewardedVideoButtonView.h"
#include "platform/audio/HapticPresetKind.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/audio/QuarloHapticsController.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/rest/QuarloBugReportController.h"
#include "ui/GoodsPanelGroupView.h"

// Animator parameters are addressed by hash, computed once during static initialisation. The
// hashed names must match the parameters of the animator that the screen's template carries.
const int32_t GondelEndGameView::NextStep =
    engine::Animator::StringToHash(NEXT_STEP_ANIMATION_TRIGGER);
const int32_t GondelEndGameView::LastStep =
    engine::Animator::StringToHash(LAST_STEP_ANIMATION_TRIGGER);
const int32_t GondelEndGameView::WinTieLose =
    engine::Animator::StringToHash(WIN_LOSE_TIE_ANIMATION_BOOL_KEY);
const int32_t GondelEndGameView::Phases = engine::Animator::StringToHash(PHASES_ANIMATION_BOOL_KEY);
const int32_t GondelEndGameView::Skip01To03 =
    engine::Animator::StringToHash(SKIP_PHASE01_TO_03_TRIGGER);

namespace {

engine::Duration ClipWait(float seconds) {
    return engine::Milliseconds(GeneralUtilities::ToMiliseconds(seconds));
}

// "0.##", as the video button writes its offer.
std::string FormatMultiplier(float value) {
    return RewardedVideoButtonView::FormatMultiplier(value);
}

// A skippable wait as a task without result, for the task registry.
engine::Task<void> SkippableDelay(engine::Duration wait, engine::CancellationToken token) {
    // The result of the delay is dropped, so whoever awaits this cannot tell a skipped wait from a
    // full one.
    co_await engine::Delay(wait, token);
}

}  // namespace

// The source exists from construction on, because the stages take its token without checking the
// optional.
GondelEndGameView::GondelEndGameView() : _skipCancelSource(std::in_place) {}

void GondelEndGameView::Created() {
    EndGameView::Created();
    if (_endGameContainer)
        _endGameContainer->SetActive(false);
    engine::Event<>& levelUp = GondelEndGameLevelUpPopUpPhase::OnLevelUp();
    // Removing before adding keeps a single registration even if Created runs twice. The event is
    // static and outlives the view, so Destroyed has to take the handler off again.
    levelUp.Remove(this, &GondelEndGameView::OnLevelUp);
    levelUp.Add(this, &GondelEndGameView::OnLevelUp);
}

void GondelEndGameView::Destroyed() {
    // The button may outlive the screen: none of its events may call back
    // into a view that is gone.
    if (IEndGameVideoButton* button = _gondelRVButton.Get()) {
        button->OnVideoEnded().Remove(this, &GondelEndGameView::RvFinished);
        button->RvInfoButtonClicked().Remove(this, &GondelEndGameView::ToggleRvInfo);
        button->OnRewardPopupClosed().Remove(this, &GondelEndGameView::RvClaimPopupClosed);
    }
    GondelEndGameLevelUpPopUpPhase::OnLevelUp().Remove(this, &GondelEndGameView::OnLevelUp);
    EndGameView::Destroyed();
}

void GondelEndGameView::OnLevelUp() {
    CoreManager* root = CoreManager::Instance();
    if (root == nullptr)
        return;
    // Another kind of table controller, or none, fails the cast and the level-up is ignored.
    if (auto* tables = dynamic_cast<GondelTableController*>(root->CoreTableController.get()))
        tables->UpdateTableId();
}

void GondelEndGameView::SetTrigger(int32_t hash) {
    if (engine::Animator* animator = _animator.Get())
        animator->SetTrigger(hash);
}

const EndGameAnimationsData* GondelEndGameView::Entry(
    const SerializedDictionary<EndGameResultType, EndGameAnimationsData>& map,
    EndGameResultType result) {
    // A result without configured data gives null, which the stages treat as having no clip to
    // wait for.
    const auto it = map.find(result);
    return it != map.end() ? &it->second : nullptr;
}

// --- the framework's slots -------------------------------------------------

void GondelEndGameView::SetEndGameViewData(EndGameResultType endGameResultType) {
    EndGameView::SetEndGameViewData(endGameResultType);
    // Any result that DidPlayerWin does not count as a win gets the losing label.
    if (_collectButtonText)
        _collectButtonText->SetText(EndGameResultTypeProvider::DidPlayerWin(endGameResultType)
                                        ? _collectButtonWin
                                        : _collectButtonLose);
}

void GondelEndGameView::SetBonusNotification() {
    if (_backToLobbyButtonNotification)
        _backToLobbyButtonNotification->SetActive(false);
}

void GondelEndGameView::SkipPhaseWaiting() {
    // A second press does nothing while the source is still cancelled. A skip during the win call
    // is followed by a new source, but one during the declaration leaves it cancelled, so the
    // trail stage then takes an already cancelled token.
    if (!_skipCancelSource || _skipCancelSource->IsCancellationRequested())
        return;
    _skipCancelSource->Cancel();
    SetSkipButtonActiveStatus(false, true);
}

void GondelEndGameView::SetSkipButtonActiveStatus(bool shouldBeActive, bool textVisible) {
    // The two objects are switched independently. The win call uses true with false, a skip area
    // without its label; ending a stage uses false with true, which hides the area and leaves the
    // label's own flag on for the next showing.
    if (_skipContainerText)
        _skipContainerText->SetActive(textVisible);
    if (_skipContainer)
        _skipContainer->SetActive(shouldBeActive);
}

engine::Task<void> GondelEndGameView::ShowSkipButtonWithDelay(double delay, bool textVisible) {
    co_await engine::Delay(engine::Seconds(delay));
    SetSkipButtonActiveStatus(true, textVisible);
}

// --- the win call ------------------------------------------------------------

engine::Task<void> GondelEndGameView::SetKelmoView(const QuarloGoodsList* goodsList) {
    // Started without being awaited, so the countdown to the skip button runs beside the stage's
    // own wait.
    engine::Forget(
        Run(&GondelEndGameView::ShowSkipButtonWithDelay, this, DELAY_BEFORE_SKIPPING_KELMO, false));
    const bool won = EndGameResultTypeProvider::DidPlayerWin(_currentResultType);
    if (engine::Animator* animator = _animator.Get()) {
        animator->SetBool(Phases, WasPhasesGame);
        // A win writes 0 and any other result writes 2.
        animator->SetInteger(WinTieLose, won ? 0 : 2);
    }
    // The offer is made after a win; otherwise the button is hidden, and none of its events are
    // subscribed to.
    if (won)
        SetUpVideoButton(goodsList);
    else
        EnableDisableRVButton(false);
    // Everything above has already run when this method returns; the returned task covers just the
    // wait. With no entry for the result the task is complete at once and the flow moves on.
    const EndGameAnimationsData* entry =
        Entry(_endGameStateToKelmoAnimationData, _currentResultType);
    if (entry == nullptr)
        return engine::CompletedTask();
    return Run(&GondelEndGameView::KelmoWait, this, entry->AnimationClip.length);
}

void GondelEndGameView::SetUpVideoButton(const QuarloGoodsList* goodsList) {
    IEndGameVideoButton* button = _gondelRVButton.Get();
    if (button == nullptr) {
        QuarloLogger::Debug("The end-game screen has no rewarded-video button to set up.");
        return;
    }
    // The button is initialised before its zone is asked about, and its events are subscribed to
    // just when that zone is valid.
    button->Init(goodsList);
    if (button->IsZoneValid()) {
        // RvClaimPopupClosed and RvFinished detach themselves when first called. ToggleRvInfo
        // stays attached, since the tooltip can open and close repeatedly, until Destroyed removes
        // it.
        button->OnRewardPopupClosed().Add(this, &GondelEndGameView::RvClaimPopupClosed);
        button->OnVideoEnded().Add(this, &GondelEndGameView::RvFinished);
        button->RvInfoButtonClicked().Add(this, &GondelEndGameView::ToggleRvInfo);
        return;
    }
    const std::string title = NO_VIDEO_REPORT_TITLE + button->BannerLocation() + ".";
    // Offline runs send nothing to any host.
    ServiceProvider* provider = ServiceProvider::Instance();
    // With the mock socket the missing video goes to the debug log in place of a bug report.
    if (provider != nullptr && provider->MockConfiguration &&
        provider->MockConfiguration->UseMockSocket) {
        QuarloLogger::Debug(title + " " + NO_VIDEO_REPORT_MESSAGE);
        return;
    }
    QuarloBugReportController::Instance().TryReportIssue(title, NO_VIDEO_REPORT_MESSAGE, "");
}

engine::Task<void> GondelEndGameView::KelmoWait(float clipLength) {
    if (_declerationContainer) {
        // The predicate captures a copy of the reference instead of the view. It also ends the
        // wait when the container is gone, which would otherwise never become active.
        engine::Ref<engine::GameObject> container = _declerationContainer;
        std::function<bool()> shown = [container] {
            return !container || container->ActiveInHierarchy();
        };
        engine::Task<bool> wait = engine::WaitUntil(std::move(shown));
        co_await wait;
    }
    // The clip's time is counted from the moment the container is visible, not from the call. The
    // delay yields false when a skip cut it short.
    const bool passed = co_await engine::Delay(ClipWait(clipLength), _skipCancelSource->Token());
    if (!passed) {
        // Only this stage renews the source: the declaration that follows
        // waits in full unless skipped again.
        _skipCancelSource->Dispose();
        // A cancelled source cannot be used again, so a new one is built in its place. Later
        // stages fetch their token when they begin to wait and therefore get it from this one.
        _skipCancelSource.emplace();
    }
    SetSkipButtonActiveStatus(false, true);
}

// --- the declaration ---------------------------------------------------------

void GondelEndGameView::SetDeclarationView(const QuarloGoodsList* /*goodsList*/, int32_t userLevel,
                                           const QuarloGoodsList* goodsListForRv,
                                           const QuarloGoodsList* goodsPreMultiplication) {
    // The body runs as a detached task and may outlast the caller's lists, so it receives copies.
    // A null list before multiplication stays an empty optional, while a null video list becomes
    // an empty goods list.
    std::optional<QuarloGoodsList> before;
    if (goodsPreMultiplication != nullptr)
        before.emplace(*goodsPreMultiplication);
    engine::Forget(Run(&GondelEndGameView::DeclarationBody, this, userLevel,
                       goodsListForRv != nullptr ? *goodsListForRv : QuarloGoodsList{},
                       std::move(before)));
}

engine::Task<void> GondelEndGameView::DeclarationBody(
    int32_t userLevel, QuarloGoodsList goodsListForRv,
    std::optional<QuarloGoodsList> goodsPreMultiplication) {
    UniqueLevelController& levels = UniqueLevelController::Instance();
    // While a difficulty is active, the level texts and goods below wait for the sprite to arrive.
    // A null sprite leaves both backgrounds as they were.
    if (levels.IsDifficultyActive()) {
        auto sprite =
            co_await levels.GetUniqueLevelSprite(UniqueLevelsLocation::EndGameSummaryScreen);
        if (sprite) {
            if (uniqueLevelWinPanelBg)
                uniqueLevelWinPanelBg->SetSprite(sprite);
            if (uniqueLevelLosePanelBg)
                uniqueLevelLosePanelBg->SetSprite(sprite);
        }
    }
    const std::string level = "LEVEL " + std::to_string(userLevel);
    if (_userWinLevelText)
        _userWinLevelText->SetText(level);
    if (_userLoseLevelText)
        _userLoseLevelText->SetText(level);

    // A video paid before this stage already put its goods in the list:
    // they stay, and the match's goods join them.
    if (_endgameAwardedGoods.Goods.empty())
        _endgameAwardedGoods = goodsListForRv;
    else
        _endgameAwardedGoods.AccumulateGoods(goodsListForRv, true);
    // This passes the match's goods alone, not the merged list. If a video has already put 50
    // coins in the list and the match gave 100, the panel gets both but just the 100 is credited
    // here. The flag is true because these goods, unlike the video's, still have to reach the
    // balances.
    if (AccumulateAwardedGoods)
        AccumulateAwardedGoods(&goodsListForRv, true);
    else
        QuarloLogger::Error("No game root to credit the end game's awarded goods to.");

    if (_preMultiplicationGoodsGroupView && goodsPreMultiplication)
        engine::Forget(
            _preMultiplicationGoodsGroupView->UpdateGoodsRewardedView(&*goodsPreMultiplication));
    if (_multiplicationText) {
        // Stays 1, shown as "x1", when there is no root, table controller or selected table. A
        // selected table with a BetMultiplier of 5 shows "x5".
        int32_t multiplier = 1;
        if (CoreManager* root = CoreManager::Instance())
            if (root->CoreTableController && root->CoreTableController->SelectedTableModel)
                multiplier = root->CoreTableController->SelectedTableModel->BetMultiplier;
        _multiplicationText->SetText("x" + std::to_string(multiplier));
    }
    // The panel is given the merged list, so goods from an earlier video appear together with the
    // match's.
    if (_goodsPanelGroupView)
        engine::Forget(_goodsPanelGroupView->UpdateGoodsRewardedView(&_endgameAwardedGoods));
}

engine::Task<void> GondelEndGameView::ShowEndGameDeclaration() {
    // Unlike in the win call, the skip button comes with its label here.
    engine::Forget(Run(&GondelEndGameView::ShowSkipButtonWithDelay, this,
                       DELAY_BEFORE_SKIPPING_DECLARATION, true));
    SetTrigger(NextStep);
    const EndGameAnimationsData* entry =
        Entry(_endGameStateToDeclerationAnimationData, _currentResultType);
    // Without an entry the multiplication step is left out as well, because DeclarationWait is
    // what starts it.
    if (entry == nullptr)
        return engine::CompletedTask();
    return Run(&GondelEndGameView::DeclarationWait, this, entry->AnimationClip.length);
}

engine::Task<void> GondelEndGameView::DeclarationWait(float clipLength) {
    const bool passed = co_await engine::Delay(ClipWait(clipLength), _skipCancelSource->Token());
    // Watching the clip to its end leads into the multiplication step. A skip bypasses that step
    // and sends the animator its own jump trigger one frame later.
    if (passed) {
        co_await TaskUtils::DoTask(Run(&GondelEndGameView::TryStartMultiplicationAnimation, this),
                                   "Start Multiplication Animation If Configured",
                                   TaskType::Animation);
        co_return;
    }
    SetSkipButtonActiveStatus(false, true);
    co_await engine::NextFrame();
    SetTrigger(Skip01To03);
}

engine::Task<bool> GondelEndGameView::TryStartMultiplicationAnimation() {
    // Without bets this leaves before any trigger is set, so the animator stays on its current
    // step.
    if (!GondelAwardsDirector::ShouldShowBets()) {
        QuarloLogger::Info("Start end game flow without bets");
        co_return false;
    }
    SetTrigger(NextStep);
    // The frame in between lets the animator act on the trigger before the length of its current
    // state is read below.
    co_await engine::NextFrame();
    QO::C().Haptics().PlayPreset(HapticPresetKind::MediumImpact);
    PlayGoodsMultiplicationAudioClip();
    // Detached, because the second haptic has its own delay, counted from about when the sound
    // starts, and must not lengthen the stage.
    engine::Forget(Run(&GondelEndGameView::PlayGoodsMultiplicationHaptic, this));
    // Taken from the state playing on layer 0 instead of from configured data. Without an animator
    // the length is 0.
    const float length = _animator ? _animator->GetCurrentStateInfo(0).Length() : 0.0f;
    // This delay takes no token, so skipping does not shorten it.
    co_await engine::Delay(ClipWait(length));
    QuarloLogger::Info("Start end game flow with bets");
    co_return true;
}

void GondelEndGameView::PlayGoodsMultiplicationAudioClip() {
    // An empty key means that no sound is configured.
    if (_goodsMultiplierAudioKey.empty())
        return;
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->PlaySound(_goodsMultiplierAudioKey);
}

engine::Task<void> GondelEndGameView::PlayGoodsMultiplicationHaptic() {
    co_await engine::Delay(engine::Seconds(_goodsMultiHapticDelaySoundStart));
    PlayRewardsMultiplicationHaptic();
}

void GondelEndGameView::PlayRewardsMultiplicationHaptic() {
    QO::C().Haptics().PlayPreset(HapticPresetKind::LightImpact);
}

// --- the trail -----------------------------------------------------------------

bool GondelEndGameView::IsTrailShown() {
    engine::Component* handler = _antTrailViewHandler.Get();
    // A missing handler or an unset callback both count as a trail that is not shown.
    return handler != nullptr && ShouldShowAntTrail && ShouldShowAntTrail(*handler);
}

engine::Task<void> GondelEndGameView::ShowTrail(int32_t stepsForTrail, bool avoidUpdatingSteps) {
    return Run(&GondelEndGameView::TrailBody, this, stepsForTrail, avoidUpdatingSteps);
}

engine::Task<void> GondelEndGameView::TrailBody(int32_t stepsForTrail, bool avoidUpdatingSteps) {
    // From here on SkipLeaderboard does nothing, so it cannot push the animator one step too far.
    _leaderboardStagePassed = true;
    SetTrigger(NextStep);
    // Read once before the wait. A hidden trail costs no waiting time, yet the skip button is
    // still put away below.
    const bool shown = IsTrailShown();
    if (const EndGameAnimationsData* entry =
            Entry(_endgameStateToTrailAnimationData, _currentResultType)) {
        if (shown) {
            const int32_t milliseconds =
                GeneralUtilities::ToMiliseconds(entry->AnimationClip.length);
            co_await TaskUtils::DoTask(
                SkippableDelay(engine::Milliseconds(milliseconds), _skipCancelSource->Token()),
                "delay " + std::to_string(milliseconds), TaskType::Delay);
        }
        SetSkipButtonActiveStatus(false, true);
    }
    // The flag spares the progression view alone; the animator step and the wait have happened
    // either way.
    if (!avoidUpdatingSteps)
        co_await UpdateAntTrailView(stepsForTrail);
}

engine::Task<void> GondelEndGameView::UpdateAntTrailView(int32_t stepsForTrail) {
    return Run(&GondelEndGameView::TrailMove, this, stepsForTrail);
}

engine::Task<void> GondelEndGameView::TrailMove(int32_t stepsForTrail) {
    if (_antTrailViewHandler) {
        engine::Ref<engine::Component> handler = _antTrailViewHandler;
        // As in the win call, the captured copy ends the wait if the handler disappears.
        std::function<bool()> shown = [handler] {
            return !handler || handler->GameObject().ActiveInHierarchy();
        };
        engine::Task<bool> wait = engine::WaitUntil(std::move(shown));
        co_await wait;
    }
    co_await engine::NextFrame();
    // Asked again here because the waits above may have changed the answer. A negative step count
    // means there is nothing to add, while 0 is still passed on.
    if (!IsTrailShown() || stepsForTrail < 0 || !AddStepAdditive)
        co_return;
    // The progression view is looked up after the waits, so one destroyed in the meantime is
    // skipped.
    if (engine::Component* progression = _trailProgressionView.Get())
        co_await AddStepAdditive(*progression, stepsForTrail);
}

// --- the last stages and the buttons ------------------------------------------------

engine::Task<void> GondelEndGameView::ShowLastScreen() {
    // Sets the same flag as the trail stage, then advances without any wait of its own.
    _leaderboardStagePassed = true;
    SetTrigger(NextStep);
    return engine::CompletedTask();
}

void GondelEndGameView::SkipLeaderboard() {
    // Once the trail, the last screen or SkipAnimations has run, the leaderboard step lies behind
    // and another NextStep would move a later stage.
    if (_leaderboardStagePassed)
        return;
    SetTrigger(NextStep);
}

void GondelEndGameView::CallNextAnimationStep() {
    SetTrigger(NextStep);
}

void GondelEndGameView::SkipAnimations() {
    _leaderboardStagePassed = true;
    // A separate trigger goes to the end directly, where NextStep would advance by one stage.
    SetTrigger(LastStep);
}

void GondelEndGameView::EnableDisableRVButton(bool shouldShowButton) {
    IEndGameVideoButton* button = _gondelRVButton.Get();
    if (button == nullptr)
        return;
    if (shouldShowButton)
        button->Show();
    else
        button->Hide();
}

void GondelEndGameView::DisableButtons() {
    if (_backToLobbyButton)
        _backToLobbyButton->SetInteractable(false);
}

void GondelEndGameView::EnableButtons() {
    if (_backToLobbyButton)
        _backToLobbyButton->SetInteractable(true);
}

engine::Task<void> GondelEndGameView::CollectPopUpPrize() {
    // Already complete, so a flow that awaits this step continues immediately; the two leaderboard
    // tasks below behave the same way.
    return engine::CompletedTask();
}

void GondelEndGameView::PlayAnimationSound(const std::shared_ptr<const engine::AudioClip>& clip) {
    if (clip == nullptr)
        return;
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->PlaySound(clip);
}

void GondelEndGameView::LeaderboardAnimationDone() {
    _leaderboardAnimationFinished = true;
}

engine::Task<void> GondelEndGameView::ShowLeaderboard(bool /*didReceiveCoins*/) {
    return engine::CompletedTask();
}

engine::Task<void> GondelEndGameView::ShowLeaderboardUpdate(bool /*shouldAnimateBoard*/) {
    return engine::CompletedTask();
}

void GondelEndGameView::SetLeaderboardSubscription(bool /*subscribe*/) {}

// --- the rewarded video ----------------------------------------------------------------

void GondelEndGameView::RvFinished(bool success, const QuarloGoodsList* awardedGoods,
                                   std::optional<float> rewardsMultiplier) {
    // Detached before anything is credited, so a repeated end event cannot add the same goods
    // twice.
    if (IEndGameVideoButton* button = _gondelRVButton.Get())
        button->OnVideoEnded().Remove(this, &GondelEndGameView::RvFinished);
    // A failed video changes no goods, but the listeners of OnRVCompleted are told in both cases.
    // The update is not awaited, so they must not count on the panel being finished.
    if (success)
        engine::Forget(UpdateAccumulatedGoods(awardedGoods, rewardsMultiplier));
    OnRVCompleted.Invoke(awardedGoods);
}

engine::Task<void> GondelEndGameView::UpdateAccumulatedGoods(
    const QuarloGoodsList* awardedGoods, std::optional<float> rewardsMultiplier) {
    // The caller's list may be gone before the update ends, so the task owns a copy. Null is
    // carried along as an empty optional.
    std::optional<QuarloGoodsList> goods;
    if (awardedGoods != nullptr)
        goods.emplace(*awardedGoods);
    return Run(&GondelEndGameView::AccumulateBody, this, std::move(goods), rewardsMultiplier);
}

engine::Task<void> GondelEndGameView::AccumulateBody(std::optional<QuarloGoodsList> awardedGoods,
                                                     std::optional<float> rewardsMultiplier) {
    // The server's claim has paid these already: the balances stay as they are.
    if (AccumulateAwardedGoods)
        AccumulateAwardedGoods(awardedGoods ? &*awardedGoods : nullptr, false);
    else
        QuarloLogger::Error("No game root to credit the rewarded video's goods to.");
    // Merging into the stored list also covers a video that ends before the declaration:
    // DeclarationBody finds the list filled and adds the match's goods to it.
    if (awardedGoods)
        _endgameAwardedGoods.AccumulateGoods(*awardedGoods, true);
    GoodsPanelGroupView* panel = _goodsPanelGroupView.Get();
    if (panel == nullptr)
        co_return;
    // Awaited so that the badges below are attached to the item views of the updated panel.
    co_await panel->UpdateGoodsRewardedView(&_endgameAwardedGoods);
    if (!_goodsMultiplierTemplate || !rewardsMultiplier)
        co_return;
    // A multiplier of 2.5 gives "X2.5" and one of 2 gives "X2".
    const std::string badge = "X" + FormatMultiplier(*rewardsMultiplier);
    // The panel may have been destroyed during the await, so the earlier pointer is not used
    // again.
    panel = _goodsPanelGroupView.Get();
    QuarloGoodsListView* list = panel != nullptr ? panel->goodsRewardedItemsHolder.Get() : nullptr;
    if (list == nullptr)
        co_return;
    for (QuarloGoodView* view : list->GoodViews()) {
        // Mission tokens carry no multiplier badge.
        if (view == nullptr || view->IsOfGoodType(MISSION_TOKEN_TYPE))
            continue;
        engine::GameObject* instance = _goodsMultiplierTemplate->Instantiate(&view->Transform());
        if (instance == nullptr)
            continue;
        // Inactive children are searched too, so the badge text is found even when the template
        // keeps it switched off.
        if (auto* text =
                instance->GetComponentInChildren<engine::Text>(engine::IncludeInactive::Yes))
            text->SetText(badge);
    }
}

void GondelEndGameView::RvClaimPopupClosed() {
    // Handles one closing per subscription; Destroyed can still remove it again without harm.
    if (IEndGameVideoButton* button = _gondelRVButton.Get())
        button->OnRewardPopupClosed().Remove(this, &GondelEndGameView::RvClaimPopupClosed);
}

void GondelEndGameView::ToggleRvInfo(bool shouldOpen) {
    // The button's event arrives here, and the tooltip is opened or closed through the animator
    // alone. The two triggers are passed by name, unlike the hashed stage triggers.
    if (engine::Animator* animator = _animator.Get())
        animator->SetTrigger(shouldOpen ? OPEN_INFO_TRIGGER : CLOSE_INFO_TRIGGER);
}
