/*
 * Gates the lobby's battle pass panel on the player's unlock state and holds its set-up back until
 * the pass model is ready. Created and Start each ask IsUserLevelValid. For an unlocked player,
 * Start runs StartInitView at once or leaves it subscribed to the model's event. StartInitView and
 * Destroyed both drop that subscription. The comet entry point is separate: it refreshes the plan
 * progress before the base's start animation plays.
 */
#include "lobby/manager/QuarloPlatformBattlePassLobbyPanelView.h"

#include <cstdint>
#include <limits>

#include "battlepass/QuarloBattlePassController.h"
#include "battlepass/model/BattlePassModel.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "lobby/tabs/TabsPanelView.h"
#include "platform/config/RemoteConfigProvider.h"
#include "platform/locator/QO.h"
#include "platform/user/QuarloPlatformUserModel.h"
#include "ui/UnlockableFeaturesController.h"

namespace {

constexpr const char* BATTLE_PASS_FEATURE = "BattlePass";

}  // namespace

void QuarloPlatformBattlePassLobbyPanelView::Created() {
    if (IsUserLevelValid())
        BattlePassLobbyPanelView::Created();
}

void QuarloPlatformBattlePassLobbyPanelView::Start() {
    // Returning before the subscription means that a level gained later does not bring the panel
    // up: the model's event has nothing to call.
    if (!IsUserLevelValid()) {
        if (_holder)
            _holder->SetActive(false);
        return;
    }
    BattlePassModel& model = BattlePassModel::Instance();
    if (model.IsInitialized()) {
        StartInitView();
        return;
    }
    using Self = QuarloPlatformBattlePassLobbyPanelView;
    // Removing first leaves one subscription, so one raise of the event runs the set-up once.
    model.OnModelInitialized.Remove(this, &Self::StartInitView);
    model.OnModelInitialized.Add(this, &Self::StartInitView);
}

void QuarloPlatformBattlePassLobbyPanelView::Destroyed() {
    // A panel destroyed while still waiting for the model would otherwise be called after its end.
    BattlePassModel::Instance().OnModelInitialized.Remove(
        this, &QuarloPlatformBattlePassLobbyPanelView::StartInitView);
    BattlePassLobbyPanelView::Destroyed();
}

void QuarloPlatformBattlePassLobbyPanelView::StartInitView() {
    BattlePassModel::Instance().OnModelInitialized.Remove(
        this, &QuarloPlatformBattlePassLobbyPanelView::StartInitView);
    BattlePassLobbyPanelView::StartInitView();
}

bool QuarloPlatformBattlePassLobbyPanelView::ShouldShowFtueFromInit() {
    // The base is asked first, so the unlock check runs only when the base wants the tutorial.
    return BattlePassLobbyPanelView::ShouldShowFtueFromInit() && IsUserLevelValid();
}

void QuarloPlatformBattlePassLobbyPanelView::OnLobbyFtueOpen() {
    if (TabsPanelView* tabs = TabsPanelView::Instance())
        tabs->DisableSwipe();
    BattlePassLobbyPanelView::OnLobbyFtueOpen();
}

void QuarloPlatformBattlePassLobbyPanelView::OnLobbyFtueEnded() {
    if (TabsPanelView* tabs = TabsPanelView::Instance())
        tabs->EnableSwipe();
    BattlePassLobbyPanelView::OnLobbyFtueEnded();
}

bool QuarloPlatformBattlePassLobbyPanelView::ShouldShow() {
    return BattlePassModel::Instance().HasActivePlan();
}

void QuarloPlatformBattlePassLobbyPanelView::HideFeature() {
    // Deactivates the whole object, whereas the locked case in Start deactivates only _holder.
    GameObject().SetActive(false);
}

// A tracked feature decides alone, whatever the level. Otherwise the minimum is inclusive: with a
// setting of 5, level 5 passes and level 4 does not. Without a user the answer is false.
bool QuarloPlatformBattlePassLobbyPanelView::IsUserLevelValid() {
    UnlockableFeaturesController& features = UnlockableFeaturesController::Instance();
    if (features.TryGetFeatureModel(BATTLE_PASS_FEATURE))
        return !features.IsFeatureLocked(BATTLE_PASS_FEATURE);
    // Without the setting the largest level: the panel stays hidden.
    const int64_t minimum = QO::C().RemoteConfigProvider().GetLong(
        BATTLEPASS_REMOTE_CONFIG_KEY, std::numeric_limits<int64_t>::max());
    const QuarloPlatformUserModel* user = QO::M().User();
    return user != nullptr && user->GetLevel() >= minimum;
}

void QuarloPlatformBattlePassLobbyPanelView::PlayPanelAnimationAfterComet() {
    engine::Forget(PlayPanelAnimationAfterCometTask(),
                   "QuarloPlatformBattlePassLobbyPanelView.PlayPanelAnimationAfterComet");
}

engine::Task<void> QuarloPlatformBattlePassLobbyPanelView::PlayPanelAnimationAfterCometTask() {
    return Run(&QuarloPlatformBattlePassLobbyPanelView::PlayPanelAnimationAfterCometBody, this);
}

engine::Task<void> QuarloPlatformBattlePassLobbyPanelView::PlayPanelAnimationAfterCometBody() {
    QuarloBattlePassController* controller = QuarloBattlePassController::Instance();
    if (!BattlePassModel::Instance().IsInitialized() || controller == nullptr)
        co_return;
    auto refreshing = controller->SendBattlePassGetUserPlanProgressCommand();
    // The animation waits for the fetch, so it starts after the refreshed progress has been asked
    // for and the command has ended.
    co_await refreshing;
    engine::Forget(AnimateStartPanelAnimation(),
                   "QuarloPlatformBattlePassLobbyPanelView.AnimateStartPanelAnimation");
}

void QuarloPlatformBattlePassLobbyPanelView::GondelInitSecondPhaseAnimation() {
    InitSecondPhaseAnimation();
}
