/*
 * Paints a mission's lobby banner and animates it from the last seen state to the current one.
 * Each update cancels the one before. An immediate one paints the stored record; any other first
 * plays what changed since that record, as a comet and then ring fills, and ends by painting the
 * live state and saving it as the new record. The controller reaches the animated path through the
 * flow task registered in Initialize, which hands over the awarded goods. Beside this runs one
 * cancellable wait for the mission's end, which raises OnTimerExpired.
 */
#include "missions/views/MissionBannerView.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/Duration.h"
#include "engine/core/GameObject.h"
#include "engine/core/Text.h"
#include "engine/storage/Prefs.h"
#include "engine/tasks/DestroyTokens.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "goods/GoodsClock.h"
#include "goods/QuarloGoodsList.h"
#include "goods/views/QuarloGoodViewConfig.h"
#include "goods/views/QuarloGoodsListView.h"
#include "goods/views/QuarloGoodsListViewConfig.h"
#include "missions/model/GoodMissionToken.h"
#include "missions/model/MissionMetaParams.h"
#include "missions/model/MissionTypes.h"
#include "missions/model/QuarloChallengeModel.h"
#include "missions/model/QuarloMissionModel.h"
#include "missions/views/MissionTimerView.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/config/provider/IRemoteConfigProvider.h"
#include "platform/contract/IHapticsGameAdapter.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// Equal within a relative millionth, or within a few of the smallest
// positive floats near zero.
bool Approximately(float a, float b) {
    // For 1 and 0.9999995 the tolerance is 0.000001 and the gap about half of that, so they count
    // as equal. The floor serves 0 and 0: without it the tolerance would be 0 and the strict
    // comparison below would fail.
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                     std::numeric_limits<float>::denorm_min() * 8);
    return std::fabs(b - a) < tolerance;
}

int32_t CountCompleted(const std::map<int32_t, ChallengeStatus>& statuses) {
    // A challenge that is already Awarded adds nothing, so the result is the number of prizes
    // still to be claimed.
    int32_t completed = 0;
    for (const auto& [order, status] : statuses)
        if (status == ChallengeStatus::Completed)
            ++completed;
    return completed;
}

// The controller awaits every banner's flow together and logs a failure: a
// banner destroyed on the way (the lobby closed) is no failure.
engine::Task<void> AwaitQuietly(engine::Task<void> task) {
    try {
        co_await task;
    } catch (const engine::OperationCanceled&) {
    }
}

void PlayLight() {
    if (QuarloMissionController* controller = QuarloMissionController::Instance())
        if (controller->HapticsGameAdapter != nullptr)
            controller->HapticsGameAdapter->PlayLight();
}

// The comet's sound and two light haptics delaySeconds apart; a cancelled
// token ends the wait early.
engine::Task<void> PlayCometCue(std::shared_ptr<engine::AudioClip> clip, float delaySeconds,
                                engine::CancellationToken token) {
    if (QuarloMissionController* controller = QuarloMissionController::Instance())
        controller->PlayAudioClip(clip, false);
    PlayLight();
    co_await engine::Delay(engine::Seconds(delaySeconds), token);
    PlayLight();
}

}  // namespace

MissionBannerView::MissionBannerView() = default;
MissionBannerView::~MissionBannerView() = default;

void MissionBannerView::Initialize(std::shared_ptr<QuarloMissionModel> model,
                                   std::shared_ptr<IMSInteractionZone> izone) {
    _missionModel = std::move(model);
    _iZone = std::move(izone);
    StartUpdate(true, nullptr);
    SetUpCometGoodViewText();
    QuarloMissionController* controller = QuarloMissionController::Instance();
    if (controller == nullptr)
        return;
    // The controller keeps the first start action for good, and the lobby
    // (with its banners) is built again after every match: a banner gone
    // still leaves the cue, with its own clip and delay.
    if (_fakeTrailAudioClip)
        controller->AddOnLobbyFlowStartedAction(
            [self = engine::Ref<MissionBannerView>(this), clip = _fakeTrailAudioClip,
             delay = _hapticDelayFromCometStart]() -> engine::Task<void> {
                // A living banner plays the cue under its own destroy token. Once it is gone, the
                // captured clip and delay are all that is used, with a token that nothing cancels.
                if (MissionBannerView* alive = self.Get())
                    return alive->PlayAudioClipAndHaptics();
                return PlayCometCue(clip, delay, {});
            });
    // Built once per banner, because the controller is given this same pointer again to remove the
    // task. The task holds only a Ref: after the banner's end it completes at once, so the
    // controller's joint wait is not held up.
    if (!_flowTask)
        _flowTask =
            std::make_shared<const std::function<engine::Task<void>(const QuarloGoodsList&)>>(
                [self = engine::Ref<MissionBannerView>(this)](
                    const QuarloGoodsList& awarded) -> engine::Task<void> {
                    MissionBannerView* alive = self.Get();
                    return alive ? AwaitQuietly(alive->PlayFlowTask(awarded))
                                 : engine::CompletedTask();
                });
    // Removing before adding keeps a single registration when Initialize runs again on the same
    // banner; a second one would play the flow twice.
    controller->RemoveFlowViewTask(_flowTask);
    controller->AddFlowViewTask(_flowTask);
}

// Both config objects are created when the template has none, since the text switch is set on the
// inner one. The count stays visible when there is no controller or no remote config, the same as
// the default passed to GetBool.
void MissionBannerView::SetUpCometGoodViewText() {
    QuarloGoodsListView* list = _goodsListView.Get();
    if (list == nullptr)
        return;
    if (!list->config)
        list->config = std::make_shared<QuarloGoodsListViewConfig>();
    if (!list->config->goodViewConfig)
        list->config->goodViewConfig = std::make_shared<QuarloGoodViewConfig>(
            true, false, GoodSize::Medium, 0.0f, true, "", "", "", "", nullptr, nullptr,
            HapticPattern{}, HapticPattern{}, false);
    bool showCount = true;
    if (QuarloMissionController* controller = QuarloMissionController::Instance())
        if (controller->RemoteConfigProvider != nullptr)
            showCount = controller->RemoteConfigProvider->GetBool(SHOW_GOOD_COMET_COUNT_KEY, true);
    list->config->goodViewConfig->SetHideText(!showCount);
}

engine::Task<void> MissionBannerView::UpdateView(bool immediate,
                                                 std::shared_ptr<const QuarloGoodsList> goodsList) {
    return Run(&MissionBannerView::UpdateViewBody, this, immediate, std::move(goodsList));
}

engine::Task<void> MissionBannerView::UpdateViewBody(
    bool immediate, std::shared_ptr<const QuarloGoodsList> goodsList) {
    // A newer update takes over: the fills of this one stop and it stores
    // nothing.
    if (_cancellationTokenSource)
        _cancellationTokenSource->Cancel();
    // The member is replaced by every update, so this run keeps its own token in a local. Reading
    // the member after a wait would give the newer update's token, and this run would not notice
    // that it was cancelled.
    _cancellationTokenSource.emplace();
    const engine::CancellationToken token = _cancellationTokenSource->Token();

    engine::GameObject* root = container.Get();
    if (!_missionModel) {
        if (root != nullptr)
            root->SetActive(false);
        co_return;
    }
    if (root == nullptr)
        co_return;
    root->SetActive(true);
    HandleButton();
    HandleExpirationTimer();

    const std::shared_ptr<QuarloChallengeModel> current = _missionModel->GetActiveChallenge();
    // The record has to be read before SaveLastSeenStatus below overwrites it, as it is the
    // starting point of the animation.
    const std::shared_ptr<MissionMetaParams> seen = GetLastSeenStatus();
    const bool noRecord = !seen || seen->IsEmpty();
    // An immediate paint shows the recorded state, not the live one, and saves nothing. With 3
    // steps recorded and 5 reached, the ring stands at 3, and the next animated update still has
    // the way from 3 to 5 to show.
    if (immediate) {
        InitView(noRecord ? nullptr : seen);
        co_return;
    }
    // Without a record there is nothing to animate from, so that case counts as unchanged and goes
    // straight to the live paint. It is also tested first because the comparisons below
    // dereference seen. A changed status alone is enough to animate, even with order and progress
    // equal.
    const bool unchanged = noRecord || !current ||
                           (seen->LastVisibleOrder == current->Order() &&
                            seen->LastVisibleProgress == current->ChallengeProgress() &&
                            !IsChallengeStatusesChanged(*seen));
    if (!unchanged) {
        // The old state is painted first, so that the comet and the fills start from what the
        // player last saw.
        InitView(seen);
        auto progress = ShowProgress(seen, current, goodsList, token);
        co_await progress;
        // Cancelled means a newer update owns the banner: painting or saving from here on would
        // overwrite its work.
        if (token.IsCancellationRequested())
            co_return;
    }
    // The live paint corrects whatever the animation left out, such as the counter and the claim
    // panel. Saving comes last, so an update cut short leaves the old record and the next one can
    // play the change again.
    InitView(nullptr);
    SaveLastSeenStatus();
}

// With a record the whole banner is painted as of that record; with null it is painted from the
// live mission. Ring, counter and claim panel take their values from the same source, so they
// cannot show a mix of both states.
void MissionBannerView::InitView(std::shared_ptr<MissionMetaParams> meta) {
    const std::shared_ptr<QuarloMissionModel> mission = _missionModel;
    if (!mission)
        return;
    std::shared_ptr<QuarloChallengeModel> shown;
    std::map<int32_t, ChallengeStatus> statuses;
    int32_t progress = 0;
    if (meta) {
        shown = GetShownChallengeModel(*meta);
        statuses = meta->LastChallengeStatuses;
        progress = meta->LastVisibleProgress;
        if (shown)
            CheckLoseProgress(*meta, *shown);
    } else {
        shown = mission->GetActiveChallenge();
        for (const auto& challenge : mission->Challenges())
            statuses[challenge->Order()] = challenge->Status();
        progress = shown ? shown->ChallengeProgress() : 0;
    }
    const bool isNew = IsNewMission(shown.get(), mission->MissionType(), meta.get());
    // An immediate fill has no wait in it and sets the ring directly, so nothing here depends on
    // awaiting it.
    engine::Forget(FillProgressBar(shown, progress, true), "MissionBannerView.FillProgressBar");
    SetGoodObjects();
    UpdateNotificationPanel(isNew, statuses);
    UpdateTimerComponent();
    UpdateClaimButton(statuses);
}

std::shared_ptr<QuarloChallengeModel> MissionBannerView::GetShownChallengeModel(
    const MissionMetaParams& meta) const {
    if (meta.LastVisibleOrder == MissionMetaParams::NONE)
        return _missionModel->GetActiveChallenge();
    return _missionModel->GetChallengeByOrder(meta.LastVisibleOrder);
}

void MissionBannerView::CheckLoseProgress(MissionMetaParams& meta,
                                          const QuarloChallengeModel& shown) {
    // The server took progress back: the record must not animate a fill
    // the player never earned.
    if (meta.LastVisibleOrder != shown.Order() ||
        shown.ChallengeProgress() >= meta.LastVisibleProgress)
        return;
    // The caller's record is changed in place, and ShowProgress later reads the same object. If 5
    // was recorded and the server now says 3, the record becomes 3 and ShowProgress finds nothing
    // to animate for that challenge.
    meta.LastVisibleProgress = shown.ChallengeProgress();
    if (QuarloMissionController* controller = QuarloMissionController::Instance())
        controller->SaveLastVisibleMissionState(*_missionModel);
}

bool MissionBannerView::IsNewMission(const QuarloChallengeModel* challenge, int32_t missionType,
                                     const MissionMetaParams* meta) const {
    // One click on the banner ends the new mark for as long as this banner object lives, whatever
    // the record says.
    if (_wasOpenedInLobbySession)
        return false;
    const bool lava = missionType == static_cast<int32_t>(MissionTypes::Lava);
    if (meta != nullptr) {
        // A Lava mission also counts as new when its record has no matching challenge. That
        // happens when the recorded order is no longer in the mission, or when none was recorded
        // and the active challenge stood in for it.
        if (lava)
            return challenge == nullptr || meta->LastVisibleOrder != challenge->Order() ||
                   meta->LastVisibleProgress == MissionMetaParams::NONE;
        return meta->LastVisibleOrder == MissionMetaParams::NONE ||
               meta->LastVisibleProgress == MissionMetaParams::NONE;
    }
    // Without a record, a Lava mission is new while its active challenge is still Locked. Other
    // types are new only at the very start: order 1 with 0 steps is new, order 1 with 1 step or
    // order 2 with 0 steps is not.
    if (lava) {
        const std::shared_ptr<QuarloChallengeModel> active = _missionModel->GetActiveChallenge();
        return active && active->Status() == ChallengeStatus::Locked;
    }
    return challenge != nullptr && challenge->Order() == 1 && challenge->ChallengeProgress() == 0;
}

// Switches the list on again, because InitGoodFakeTrail turns it off when a challenge kind has no
// art. Without this a single missing sprite would hide the token in later comets too.
void MissionBannerView::SetGoodObjects() {
    if (engine::GameObject* holder = _goodContainer.Get())
        holder->SetActive(false);
    if (QuarloGoodsListView* list = _goodsListView.Get())
        list->GameObject().SetActive(true);
}

// Prizes to claim take precedence over the new mark: 2 completed shows "2" even for a new mission,
// 0 completed shows "!" if it is new, and 0 on a known mission hides the panel.
void MissionBannerView::UpdateNotificationPanel(
    bool isNew, const std::map<int32_t, ChallengeStatus>& statuses) {
    const int32_t completed = CountCompleted(statuses);
    engine::GameObject* panel = notificationPanel.Get();
    engine::Text* text = notificationText.Get();
    if (completed < 1) {
        if (panel != nullptr)
            panel->SetActive(isNew);
        if (isNew && text != nullptr)
            text->SetText("!");
        return;
    }
    if (panel != nullptr)
        panel->SetActive(true);
    if (text != nullptr)
        text->SetText(std::to_string(completed));
}

void MissionBannerView::UpdateTimerComponent() {
    MissionTimerView* timer = timerView.Get();
    if (timer == nullptr)
        return;
    timer->UpdateView(_missionModel);
    timer->GameObject().SetActive(true);
}

void MissionBannerView::UpdateClaimButton(const std::map<int32_t, ChallengeStatus>& statuses) {
    const bool claimable = CountCompleted(statuses) > 0;
    // The template may leave the animator or the parameter name unset; the collect panel below
    // still follows the claimable state.
    if (engine::Animator* anim = animator.Get();
        anim && !engine::IsBlank(showCollectAnimationBoolean))
        anim->SetBool(showCollectAnimationBoolean, claimable);
    if (engine::GameObject* panel = collectPanel.Get())
        panel->SetActive(claimable);
}

// Every repaint with a mission restarts the wait, which picks up a changed end time. Cancelling
// the old one first leaves a single wait able to raise OnTimerExpired.
void MissionBannerView::HandleExpirationTimer() {
    if (_expirationRoutine)
        _expirationRoutine->Cancel();
    _expirationRoutine.emplace();
    engine::Forget(Run(&MissionBannerView::RunExpirationTimer, this),
                   "MissionBannerView.RunExpirationTimer");
}

engine::Task<void> MissionBannerView::RunExpirationTimer() {
    if (!_missionModel || !_expirationRoutine)
        co_return;
    const engine::CancellationToken token = _expirationRoutine->Token();
    // Whole seconds, as a 64-bit wait: a mission weeks away waits its weeks.
    // An end already past waits for the next frame, so that a host that
    // subscribes right after Initialize still hears it.
    const auto remaining = std::chrono::duration_cast<std::chrono::seconds>(
        _missionModel->MissionEndTime() - GoodsClock::Now());
    // The cast to seconds cuts toward zero: 90.7 seconds left waits 90, while 0.4 seconds left or
    // an end 5 seconds ago both give a zero wait.
    const engine::Duration wait = remaining > std::chrono::seconds::zero()
                                      ? std::chrono::duration_cast<engine::Duration>(remaining)
                                      : engine::Duration::zero();
    // The result is false when the wait was cancelled by a repaint or by the banner's end, and
    // then neither the event nor the hiding may follow.
    const bool ended = co_await engine::Delay(wait, token, engine::TimeSource::Realtime);
    if (!ended)
        co_return;
    OnTimerExpired.Invoke();
    // The container is looked up only after the event, since a listener may drop the banner while
    // handling it.
    if (engine::GameObject* root = container.Get())
        root->SetActive(false);
}

// The suffix keeps the banner's record apart from the one the controller stores under the plain
// key. An empty result means there is no mission or no controller, and callers must not store
// under it.
std::string MissionBannerView::BannerKey() const {
    QuarloMissionController* controller = QuarloMissionController::Instance();
    if (controller == nullptr || !_missionModel)
        return {};
    return controller->MetaKey(_missionModel->MissionId(), _missionModel->MissionType()) +
           "_BANNER";
}

// Two records exist, the controller's and the banner's own, and the one further along wins, so
// that progress already shown in either place is not animated again.
std::shared_ptr<MissionMetaParams> MissionBannerView::GetLastSeenStatus() {
    QuarloMissionController* controller = QuarloMissionController::Instance();
    if (!_missionModel || controller == nullptr)
        return nullptr;
    std::shared_ptr<MissionMetaParams> viewed = controller->GetLastViewedChallenge(
        _missionModel->MissionType(), _missionModel->MissionId());
    const std::string key = BannerKey();
    const std::string stored = engine::Prefs::Store().GetString(key, EMPTY_JSON_OBJECT);
    if (stored.empty() || stored == EMPTY_JSON_OBJECT)
        return viewed;
    std::optional<MissionMetaParams> own = MissionMetaParams::FromJson(stored);
    if (!own) {
        // Only this banner writes the key; its next save replaces the value.
        QuarloLogger::Warn("The banner's last seen record under " + key +
                           " is not valid JSON; it counts as none");
        return viewed;
    }
    // Order is compared before progress: an own record of order 2, progress 4 beats a viewed one
    // of 2 and 3, but 1 and 9 loses to 2 and 0. On a tie the controller's record is used.
    const bool furtherAlong = own->LastVisibleOrder > viewed->LastVisibleOrder ||
                              (own->LastVisibleOrder == viewed->LastVisibleOrder &&
                               own->LastVisibleProgress > viewed->LastVisibleProgress);
    return furtherAlong ? std::make_shared<MissionMetaParams>(std::move(*own)) : viewed;
}

void MissionBannerView::SaveLastSeenStatus() {
    if (!_missionModel)
        return;
    const std::string key = BannerKey();
    if (key.empty())
        return;
    MissionMetaParams meta;
    // With no active challenge, order and progress keep the defaults of a new record, but the
    // statuses are still stored.
    if (const auto active = _missionModel->GetActiveChallenge()) {
        meta.LastVisibleOrder = active->Order();
        meta.LastVisibleProgress = active->ChallengeProgress();
    }
    meta.UpdateChallengeStatuses(_missionModel->Challenges());
    engine::Prefs::Store().SetString(key, meta.ToJson());
}

// A challenge the record does not know counts as changed. The walk goes over the mission's
// challenges, so a recorded order that the mission no longer has makes no difference.
bool MissionBannerView::IsChallengeStatusesChanged(const MissionMetaParams& meta) const {
    if (!_missionModel)
        return false;
    for (const auto& challenge : _missionModel->Challenges()) {
        const auto found = meta.LastChallengeStatuses.find(challenge->Order());
        if (found == meta.LastChallengeStatuses.end() || found->second != challenge->Status())
            return true;
    }
    return false;
}

engine::Task<void> MissionBannerView::ShowProgress(std::shared_ptr<MissionMetaParams> seen,
                                                   std::shared_ptr<QuarloChallengeModel> current,
                                                   std::shared_ptr<const QuarloGoodsList> goodsList,
                                                   engine::CancellationToken token) {
    const std::shared_ptr<QuarloMissionModel> mission = _missionModel;
    if (!seen || !current || !mission)
        co_return;
    // Orders start at 1 and indexes at 0, so the challenge of order 1 is found at index 0.
    const std::shared_ptr<QuarloChallengeModel> shown =
        mission->GetChallengeByIndex(seen->LastVisibleOrder - 1);
    // Only steps forward are animated. A record level with the mission, as after a pure status
    // change, ends here, and the caller goes on to the live paint.
    if (seen->LastVisibleOrder >= current->Order() &&
        seen->LastVisibleProgress >= current->ChallengeProgress())
        co_return;
    const int32_t count = GetNumOfProgressToShow(seen.get(), current.get());

    if (shown) {
        // The comet belongs to the challenge last seen, since its ring is the one on display when
        // the tokens arrive.
        InitGoodViewForTrail(GetTokensCount(goodsList.get(), shown.get()), *shown);
        auto trail = InitGoodFakeTrail(shown->ChallengeType());
        co_await trail;
        // The trail takes no token, so an update replaced while the comet flew stops here, before
        // it touches the ring.
        if (token.IsCancellationRequested())
            co_return;
    }

    // A challenge passed on the way fills to its own progress (a full ring
    // when done); the next one then fills from an empty ring.
    int32_t order = seen->LastVisibleOrder;
    for (int32_t i = 0; i < count; ++i, ++order) {
        const std::shared_ptr<QuarloChallengeModel> challenge = mission->GetChallengeByOrder(order);
        if (!challenge)
            continue;
        auto fill = FillProgressBarBody(challenge, challenge->ChallengeProgress(), false, token);
        co_await fill;
        if (token.IsCancellationRequested())
            co_return;
    }
}

// Counts the challenges whose ring has to move. From order 1 to order 3 with 2 steps done gives 3
// - 1 + 1 = 3 fills, for orders 1, 2 and 3. With no step done in order 3 it gives 2, as its ring
// has nothing to fill.
int32_t MissionBannerView::GetNumOfProgressToShow(const MissionMetaParams* seen,
                                                  const QuarloChallengeModel* current) {
    if (seen == nullptr || current == nullptr)
        return 0;
    if (seen->LastVisibleOrder == current->Order())
        return seen->LastVisibleProgress != current->ChallengeProgress() ? 1 : 0;
    return current->Order() - seen->LastVisibleOrder + (current->ChallengeProgress() > 0 ? 1 : 0);
}

// A token counts only if both its challenge kind and its ID, which is compared with the mission
// type, match; goods of other missions in the same award are passed over. A null list gives 0.
int32_t MissionBannerView::GetTokensCount(const QuarloGoodsList* goodsList,
                                          const QuarloChallengeModel* challenge) const {
    if (goodsList == nullptr || challenge == nullptr || !_missionModel)
        return 0;
    int64_t tokens = 0;
    for (const GoodMissionToken* token : goodsList->GetGoodsOfType<GoodMissionToken>())
        if (token->ChallengeType == challenge->ChallengeType() &&
            token->ID == _missionModel->MissionType())
            tokens += token->Quantity;
    return static_cast<int32_t>(tokens);
}

// Expects a mission to be held, which ShowProgress has checked. The comet carries one token good
// with the summed count, so 2 and 3 tokens fly as a single 5.
void MissionBannerView::InitGoodViewForTrail(int32_t tokens, const QuarloChallengeModel& shown) {
    QuarloGoodsListView* list = _goodsListView.Get();
    if (list == nullptr)
        return;
    QuarloGoodsList trail;
    trail.AddGood(GoodMissionToken(tokens, _missionModel->MissionType(), shown.ChallengeType()));
    engine::Forget(list->Initialize(&trail), "MissionBannerView.InitGoodViewForTrail");
}

engine::Task<void> MissionBannerView::InitGoodFakeTrail(ChallengeTypes challengeType) {
    if (!_goodsListView || !_goodContainer || engine::IsBlank(_goodsTrailAnimationTrigger))
        co_return;
    std::shared_ptr<const engine::Sprite> sprite;
    if (QuarloMissionController* controller = QuarloMissionController::Instance()) {
        auto asset = controller->GetDefaultChallengeAsset(challengeType);
        sprite = co_await asset;
    }
    // Without the kind's art the comet flies without its token icon.
    if (!sprite)
        if (QuarloGoodsListView* list = _goodsListView.Get())
            list->GameObject().SetActive(false);
    engine::Animator* anim = animator.Get();
    if (anim == nullptr)
        co_return;
    anim->SetTrigger(_goodsTrailAnimationTrigger);
    // The zero-length update and the frame after it give the animator time to act on the trigger
    // before its state is read for the length.
    anim->Update(engine::Duration::zero());
    co_await engine::NextFrame();
    anim = animator.Get();
    if (anim == nullptr)
        co_return;
    // The length is taken from the state at index 1, so the trail has to play there for the wait
    // to match it.
    const float length = anim->GetCurrentStateInfo(1).Length();
    co_await engine::Delay(engine::Milliseconds(GeneralUtilities::ToMiliseconds(length)));
}

// Binds the fill to the running update's token, so the next update can stop it; before any update
// an empty token is used.
engine::Task<void> MissionBannerView::FillProgressBar(
    std::shared_ptr<QuarloChallengeModel> challenge, int32_t progress, bool immediate) {
    const engine::CancellationToken token =
        _cancellationTokenSource ? _cancellationTokenSource->Token() : engine::CancellationToken{};
    return Run(&MissionBannerView::FillProgressBarBody, this, std::move(challenge), progress,
               immediate, token);
}

engine::Task<void> MissionBannerView::FillProgressBarBody(
    std::shared_ptr<QuarloChallengeModel> challenge, int32_t progress, bool immediate,
    engine::CancellationToken token) {
    if (engine::GameObject* holder = _progressBarContainer.Get())
        holder->SetActive(!challenge || (challenge->Status() != ChallengeStatus::Locked &&
                                         challenge->Status() != ChallengeStatus::Awarded));
    engine::Image* ring = radialProgressBar.Get();
    if (!challenge || ring == nullptr)
        co_return;
    const int32_t steps = challenge->ChallengeStepsCount();
    // Guards the division below: a count of 0 has no meaningful fill.
    if (steps < 1) {
        QuarloLogger::Error("MissionBannerView: challenge " + std::to_string(challenge->Order()) +
                            " has no step count; its ring is left as it is");
        co_return;
    }
    // Both casts come before the division: 3 of 5 steps gives 0.6, where whole numbers would give
    // 0.
    const float end = static_cast<float>(progress) / static_cast<float>(steps);
    // fillSpeed is in degrees per second. At 180 a fill to 0.5 takes 0.5 / (180 / 360) = 1 second.
    // The time follows from the end value alone, wherever the ring stands now.
    const float seconds = immediate ? 0.0f : end / (fillSpeed / 360.0f);
    // A ring left full by the challenge before is emptied, so that a fill to 0.4 climbs from 0 and
    // does not run backwards from 1.
    if (end < 1 && Approximately(ring->FillAmount(), 1))
        ring->SetFillAmount(0);
    // Written as a negation so that NaN is caught as well. A fill to 0, an immediate one, or a
    // fillSpeed of 0 sets the ring directly and starts no tween.
    if (!(seconds > 0) || !std::isfinite(seconds)) {
        ring->SetFillAmount(end);
        co_return;
    }
    engine::Tween fill = engine::Tweens::FillAmount(*ring, end, engine::Seconds(seconds));
    fill.SetEase(fillAnimationEase);
    auto done = fill.Completion(token);
    co_await done;
}

void MissionBannerView::ButtonClick() {
    PlayLight();
    MissionBannerBase::ButtonClick();
    // From here on IsNewMission answers false, so a later repaint does not bring the mark back;
    // the call below removes the one on display.
    _wasOpenedInLobbySession = true;
    HideNotificationUnlessClaimable();
}

// A completed challenge keeps the panel, because its number still tells the player of a prize to
// claim.
void MissionBannerView::HideNotificationUnlessClaimable() {
    if (_missionModel)
        for (const auto& challenge : _missionModel->Challenges())
            if (challenge->Status() == ChallengeStatus::Completed)
                return;
    if (engine::GameObject* panel = notificationPanel.Get())
        panel->SetActive(false);
}

engine::Task<void> MissionBannerView::PlayFlowTask(const QuarloGoodsList& awardedGoodsList) {
    // The goods are copied into a shared list that the update holds across its waits, so it does
    // not depend on the caller's reference staying valid.
    return UpdateView(false, std::make_shared<const QuarloGoodsList>(awardedGoodsList));
}

engine::Task<void> MissionBannerView::PlayAudioClipAndHaptics() {
    return PlayCometCue(_fakeTrailAudioClip, _hapticDelayFromCometStart,
                        engine::DestroyToken(*this));
}

// Stops the fills and the end-of-mission wait and takes the flow task back. The lobby start action
// stays with the controller and copes with a banner that is gone.
void MissionBannerView::Destroyed() {
    if (_cancellationTokenSource)
        _cancellationTokenSource->Cancel();
    if (_expirationRoutine)
        _expirationRoutine->Cancel();
    if (QuarloMissionController* controller = QuarloMissionController::Instance()) {
        if (_flowTask)
            controller->RemoveFlowViewTask(_flowTask);
        controller->StopAudioClip(_fakeTrailAudioClip);
    }
}
