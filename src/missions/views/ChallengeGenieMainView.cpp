/*
 * Drives the genie mission panel in two ways. At start it waits for the mission controller, loads
 * the shown mission and challenge, and either hides the panel or fills in its icon, bar and
 * countdown. Later, each mission update event reloads those models and animates the bar. Both
 * paths go through GetCurrentMissionAndChallengeModels, which sets _lastMissionModel and
 * _lastChallengeModel, and through UpdateProgress.
 */
#include "missions/views/ChallengeGenieMainView.h"

#include <exception>
#include <utility>

#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Image.h"
#include "missions/controller/QuarloMissionController.h"
#include "missions/model/MissionStatus.h"
#include "missions/model/QuarloChallengeModel.h"
#include "missions/model/QuarloGenieMissionModel.h"
#include "missions/model/QuarloMissionModel.h"
#include "missions/model/QuarloMissionsModel.h"
#include "missions/views/ChallengeGenieProgressionView.h"
#include "platform/logging/QuarloLogger.h"

namespace {

constexpr auto GENIE = static_cast<int32_t>(ChallengeGenieMainView::MISSION_TYPE);

// Picks the challenge whose icon and prize are shown. Null entries are skipped, and a list without
// an Active challenge gives null.
std::shared_ptr<QuarloChallengeModel> FirstActive(const ChallengeGenieMainView::Challenges& list) {
    for (const auto& challenge : list)
        if (challenge && challenge->Status() == ChallengeStatus::Active)
            return challenge;
    return nullptr;
}

// Searches from the back, so it differs from FirstActive when several challenges are Active: for
// Completed, Active, Active it returns index 2, where FirstActive returns index 1.
std::shared_ptr<QuarloChallengeModel> LastActive(const ChallengeGenieMainView::Challenges& list) {
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (*it && (*it)->Status() == ChallengeStatus::Active)
            return *it;
    return nullptr;
}

}  // namespace

void ChallengeGenieMainView::Start() {
    QuarloGenieMissionModel::OnQuarloGenieMissionUpdated().Resubscribe(
        this, &ChallengeGenieMainView::ShowMissionUpdate);
    engine::Forget(Run(&ChallengeGenieMainView::InitAfterMissionControllerEnabled, this),
                   "ChallengeGenieMainView.InitAfterMissionControllerEnabled");
}

// The subscription ends here and not when the panel is hidden, so a hidden panel still handles
// update events.
void ChallengeGenieMainView::Destroyed() {
    QuarloGenieMissionModel::OnQuarloGenieMissionUpdated().Remove(
        this, &ChallengeGenieMainView::ShowMissionUpdate);
}

std::shared_ptr<const engine::Sprite> ChallengeGenieMainView::CurrentGenieIcon() const {
    const engine::Image* image = _tokenImage.Get();
    return image != nullptr ? image->Sprite() : nullptr;
}

void ChallengeGenieMainView::OnMissionPanelClick() {
    HandleMissionPanelClick();
}

// Checks once per frame, since the panel may start before the controller exists. InitView must not
// run earlier: it would find no controller and hide the panel.
engine::Task<void> ChallengeGenieMainView::InitAfterMissionControllerEnabled() {
    while (QuarloMissionController::Instance() == nullptr) {
        auto frame = engine::NextFrame();
        co_await frame;
    }
    InitView();
}

// The progression view stays hidden until its SetProgressBar activates it again, so no outdated
// bar shows in between.
void ChallengeGenieMainView::ResetChallengeGenieView() {
    if (ChallengeGenieProgressionView* progression = _challengeGenieProgressionView.Get())
        progression->GameObject().SetActive(false);
}

void ChallengeGenieMainView::ShowPanel() {
    GameObject().SetActive(true);
}

void ChallengeGenieMainView::HidePanel() {
    GameObject().SetActive(false);
}

void ChallengeGenieMainView::InitView() {
    ResetChallengeGenieView();
    const QuarloMissionController* controller = QuarloMissionController::Instance();
    if (controller == nullptr) {
        QuarloLogger::Error("Could not find Quarlo Mission Controller");
        HidePanel();
        return;
    }
    if (controller->CurMissionNotValid) {
        QuarloLogger::Error("Current Mission Is Not Valid");
        HidePanel();
        return;
    }
    GetCurrentMissionAndChallengeModels();
    // The mission test alone is not enough: a mission that is not Awarded may still have no Active
    // challenge, and then there is nothing to look up an icon for.
    if (!IsMissionFinishedOrUnavailable() && _lastChallengeModel) {
        ShowPanel();
        engine::Forget(Run(&ChallengeGenieMainView::InitScreenView, this),
                       "ChallengeGenieMainView.InitScreenView");
        return;
    }
    QuarloLogger::Error("Mission finished or unavailable");
    HidePanel();
}

// Takes the controller's last visible copy, or the live mission when there is none. The challenge
// is picked from _lastMissionModel, so the mission has to be set first. A standard exception is
// logged and hides the panel instead of reaching the caller.
void ChallengeGenieMainView::GetCurrentMissionAndChallengeModels() {
    try {
        // Cleared first, so a lookup that throws does not leave the earlier mission in place.
        _lastMissionModel = nullptr;
        if (const QuarloMissionController* controller = QuarloMissionController::Instance())
            _lastMissionModel = controller->GetLastVisibleMissionState(GENIE);
        if (!_lastMissionModel)
            _lastMissionModel = QuarloMissionsModel::Instance().GetMissionByType(GENIE);
        _lastChallengeModel = GetCurrentActiveChallenge();
    } catch (const std::exception& e) {
        QuarloLogger::ErrorFormat("Failed to get quarlo mission state exception is: {0}", e.what());
        HidePanel();
    }
}

// The shown copy decides when there is one: if it is still Active while the live mission is
// already Awarded, the result is false and the panel can show the progress not yet seen.
bool ChallengeGenieMainView::IsMissionFinishedOrUnavailable() const {
    if (_lastMissionModel)
        return _lastMissionModel->MissionStatus() == MissionStatus::Awarded;
    const auto live = QuarloMissionsModel::Instance().GetMissionByType(GENIE);
    return !live || live->MissionStatus() == MissionStatus::Awarded;
}

// Null has two causes here. With no challenges at all the panel is hidden at once; with challenges
// but none Active the panel is left alone, and InitView does the hiding.
std::shared_ptr<QuarloChallengeModel> ChallengeGenieMainView::GetCurrentActiveChallenge() {
    Challenges challenges;
    if (_lastMissionModel)
        challenges = _lastMissionModel->Challenges();
    if (challenges.empty())
        if (const auto live = QuarloMissionsModel::Instance().GetMissionByType(GENIE))
            challenges = live->Challenges();
    if (challenges.empty()) {
        QuarloLogger::Warn("Could not find Quarlo Challenge Model");
        HidePanel();
        return nullptr;
    }
    return FirstActive(challenges);
}

engine::Task<void> ChallengeGenieMainView::InitScreenView() {
    GetCurrentMissionAndChallengeModels();
    auto sprite = GetTokenSprite();
    std::shared_ptr<const engine::Sprite> token = co_await sprite;
    // A missing icon leaves the authored one.
    if (engine::Image* image = _tokenImage.Get(); image != nullptr && token)
        image->SetSprite(std::move(token));
    // With false, the bar ignores this list and reads the live mission itself. The single entry is
    // for the later steps and may be null when nothing is Active, which FirstActive tolerates. The
    // mission is read after the icon wait, so an update that arrived meanwhile is taken into
    // account.
    Challenges last;
    if (_lastMissionModel)
        last.push_back(LastActive(_lastMissionModel->Challenges()));
    // The bar comes before the timer for a reason: InitView hid the progression view,
    // SetProgressBar activates it, and StartMissionTimer starts nothing on an inactive view.
    engine::Forget(UpdateProgress(std::move(last), false), "ChallengeGenieMainView.UpdateProgress");
    if (ChallengeGenieProgressionView* progression = _challengeGenieProgressionView.Get())
        progression->StartMissionTimer(_lastMissionModel);
}

engine::Task<std::shared_ptr<const engine::Sprite>> ChallengeGenieMainView::GetTokenSprite() {
    // Owned by the panel: a panel gone during the fetch never reads itself.
    return Run(&ChallengeGenieMainView::GetTokenSpriteBody, this);
}

engine::Task<std::shared_ptr<const engine::Sprite>> ChallengeGenieMainView::GetTokenSpriteBody() {
    QuarloMissionController* controller = QuarloMissionController::Instance();
    if (controller == nullptr)
        co_return nullptr;
    auto fetch = controller->GetContentContainers();
    co_await fetch;
    // The controller may have been replaced during the fetch.
    controller = QuarloMissionController::Instance();
    // _lastChallengeModel is tested after the fetch because an update event can replace it during
    // the wait.
    if (controller == nullptr || !controller->MissionsContentContainer || !_lastChallengeModel)
        co_return nullptr;
    const auto& content = controller->MissionsContentContainer->ChallengesContent();
    const auto found = content.find(_lastChallengeModel->ChallengeType());
    if (found == content.end())
        co_return nullptr;
    co_return found->second.ChallengeIcons.BasicChallengeIcon;
}

engine::Task<void> ChallengeGenieMainView::UpdateProgress(Challenges challengeModels,
                                                          bool isSequenceView) {
    return Run(&ChallengeGenieMainView::UpdateProgressBody, this, std::move(challengeModels),
               isSequenceView);
}

// Each step is awaited before the next, so the overlay cannot appear while the bar is still
// filling. Without a progression view the overlay and prize steps still run.
engine::Task<void> ChallengeGenieMainView::UpdateProgressBody(Challenges challengeModels,
                                                              bool isSequenceView) {
    if (ChallengeGenieProgressionView* progression = _challengeGenieProgressionView.Get()) {
        auto bar = progression->SetProgressBar(challengeModels, isSequenceView);
        co_await bar;
    }
    // The list is copied into the overlay, not moved, because the prize step below still reads it.
    auto overlay = ShowClaimPrizesOverlay(challengeModels);
    co_await overlay;
    GetPrizeFirstGoodSprite(FirstActive(challengeModels));
}

// UpdateProgressBody awaits this hook, so an override that waits for the player also holds back
// the prize sprite.
engine::Task<void> ChallengeGenieMainView::ShowClaimPrizesOverlay(Challenges /*challenges*/) {
    co_return;
}

void ChallengeGenieMainView::GetPrizeFirstGoodSprite(
    std::shared_ptr<QuarloChallengeModel> /*challenge*/) {}

void ChallengeGenieMainView::HandleMissionPanelClick() {}

void ChallengeGenieMainView::ShootComet() {}

void ChallengeGenieMainView::ShowMissionUpdate(::QuarloGenieMissionModel& missionModel) {
    // Reloaded before the challenges are copied, because their progress is where the bar starts
    // filling. When there is no last visible copy these are the live challenges, so start and end
    // are the same.
    GetCurrentMissionAndChallengeModels();
    Challenges challenges;
    if (_lastMissionModel)
        challenges = _lastMissionModel->Challenges();
    engine::Forget(UpdateProgress(std::move(challenges), true),
                   "ChallengeGenieMainView.UpdateProgress");
    // The event hands a reference: the panel keeps the mission through the
    // missions model's own pointer, never a bare reference across frames.
    _currentGenieMissionModel = nullptr;
    // Compared by address, so another mission object of the same type does not match and the
    // member stays null.
    if (const auto& missions = QuarloMissionsModel::Instance().QuarloMissions())
        for (const auto& mission : *missions)
            if (mission.get() == &missionModel)
                _currentGenieMissionModel =
                    std::dynamic_pointer_cast<::QuarloGenieMissionModel>(mission);
    ShootComet();
}
