/*
 * Rebuilds the popup whenever it is enabled: it settles which mission to show, takes over that
 * mission's pay table data, replaces the prize entries, fills the jackpot and then starts the
 * countdown. Most of this works on _quarloMissionModel, which may still be null after the lookup,
 * so the steps that read it check for that. Art, pay table data and the popup handle come in
 * through separate setters, and the pay table view gets its data only when the info button is
 * used.
 */
#include "missions/views/GeniePopupView.h"

#include <algorithm>
#include <utility>

#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "missions/model/MissionTypes.h"
#include "missions/model/QuarloChallengeModel.h"
#include "missions/model/QuarloGenieMissionModel.h"
#include "missions/model/QuarloMissionsModel.h"
#include "missions/views/GenieJackpotView.h"
#include "missions/views/GenieMissionCountdown.h"
#include "missions/views/GeniePayTableInfoView.h"
#include "missions/views/GeniePrizeView.h"
#include "platform/contract/IQuarloPopupRef.h"
#include "platform/logging/QuarloLogger.h"

namespace {

void SetSpriteWhenGiven(const engine::Ref<engine::Image>& image,
                        std::shared_ptr<const engine::Sprite> sprite) {
    if (engine::Image* shown = image.Get(); shown != nullptr && sprite)
        shown->SetSprite(std::move(sprite));
}

}  // namespace

void GeniePopupView::Enabled() {
    // Must run before the timer starts, since it may replace the mission whose end time the
    // countdown uses.
    SetPopup();
    StartMissionTimer();
}

void GeniePopupView::Init(IQuarloPopupRef* popupRef) {
    _popupRef = engine::Ref<IQuarloPopupRef>(popupRef);
}

void GeniePopupView::SetPopup() {
    // The cast gives null when the model found is not a genie mission; the popup then has no
    // prizes, no jackpot and no countdown.
    if (!_quarloMissionModel || _quarloMissionModel->Challenges().empty())
        _quarloMissionModel = std::dynamic_pointer_cast<QuarloGenieMissionModel>(
            QuarloMissionsModel::Instance().GetMissionByType(MissionTypes::Genie));
    // At each build a mission with contributions overrides what SetPayTableInfo stored; one
    // without them leaves the stored data in place.
    if (_quarloMissionModel && !_quarloMissionModel->EventsContributions.empty())
        _payTableData = _quarloMissionModel->EventsContributions;
    CreateChallengeRewardObjects(GetChallengesToShow());
    std::shared_ptr<QuarloChallengeModel> jackpot;
    // The ladder's last challenge is the jackpot, which is why GetChallengesToShow stops short of
    // it.
    if (_quarloMissionModel && !_quarloMissionModel->Challenges().empty())
        jackpot = _quarloMissionModel->Challenges().back();
    CreateJackpotReward(std::move(jackpot));
}

GeniePopupView::Challenges GeniePopupView::GetChallengesToShow() const {
    if (!_quarloMissionModel)
        return {};
    const Challenges& challenges = _quarloMissionModel->Challenges();
    const auto first = std::find_if(challenges.begin(), challenges.end(), [](const auto& c) {
        return c && c->Status() == ChallengeStatus::Active;
    });
    if (first == challenges.end())
        return {};
    const auto firstIndex = static_cast<int64_t>(first - challenges.begin());
    // The end is exclusive and capped at the last index. With 8 challenges and 5 to show, a first
    // Active index of 2 gives min(7, 7), so 2 to 6 are shown; index 4 gives min(9, 7), so only 4
    // to 6. A negative amount counts as 0.
    const int64_t end = std::min<int64_t>(firstIndex + std::max(_amountOfChallengesToShow, 0),
                                          static_cast<int64_t>(challenges.size()) - 1);
    // Reached when the amount is 0 or the jackpot itself is the first Active challenge, as with
    // index 7 of 8.
    if (end <= firstIndex)
        return {};
    return Challenges(first, challenges.begin() + end);
}

void GeniePopupView::ClearChallengeRewardObjects() {
    engine::Transform* container = _challengePrizesContainer.Get();
    if (container == nullptr)
        return;
    // Every prize view under the container, also those of a copy of this
    // popup made after a build: the container's other children stay.
    for (engine::Transform* child : container->Children())
        if (child->GameObject().GetComponent<GeniePrizeView>() != nullptr)
            engine::Destroy(&child->GameObject());
}

void GeniePopupView::CreateChallengeRewardObjects(const Challenges& challenges) {
    // Built again on every enabling: the prizes of an earlier build go first.
    ClearChallengeRewardObjects();
    // Also the case when no challenge is Active or only the jackpot is left; the earlier prizes
    // are already cleared by then.
    if (challenges.empty()) {
        QuarloLogger::Error("Could not create challenge reward objects");
        return;
    }
    if (!_geniePrizeViewTemplate)
        return;
    // The furthest challenge first, so that the container's first child is
    // the top of the ladder.
    for (auto it = challenges.rbegin(); it != challenges.rend(); ++it) {
        engine::GameObject* made =
            _geniePrizeViewTemplate->Instantiate(_challengePrizesContainer.Get());
        // A failed instantiation loses only this prize; the remaining ones are still made.
        if (made == nullptr)
            continue;
        if (auto* prize = made->GetComponent<GeniePrizeView>())
            prize->SetPrize(*it);
    }
}

void GeniePopupView::CreateJackpotReward(std::shared_ptr<QuarloChallengeModel> challenge) {
    if (!challenge) {
        QuarloLogger::Error("Could not create jackpot reward");
        return;
    }
    if (GenieJackpotView* jackpot = _genieJackpotView.Get())
        jackpot->SetPrizes(std::move(challenge));
}

void GeniePopupView::SetDynamicAssets(std::shared_ptr<const engine::Sprite> themeTitleSprite,
                                      std::shared_ptr<const engine::Sprite> backgroundSprite,
                                      std::shared_ptr<const engine::Sprite> contributionBgSprite,
                                      std::shared_ptr<const engine::Sprite> grandPrizeImage) {
    SetSpriteWhenGiven(_themeTitleImage, std::move(themeTitleSprite));
    SetSpriteWhenGiven(_backgroundImage, std::move(backgroundSprite));
    if (GeniePayTableInfoView* payTable = _payTableInfoView.Get())
        payTable->SetView(std::move(contributionBgSprite));
    if (GenieJackpotView* jackpot = _genieJackpotView.Get())
        jackpot->SetGrandPrizeImage(std::move(grandPrizeImage));
}

void GeniePopupView::SetPayTableInfo(
    const std::optional<std::vector<GenieEventContribution>>& payTableInfo) {
    // An empty list counts as given and replaces the data; only a missing one keeps it.
    if (payTableInfo)
        _payTableData = payTableInfo;
}

void GeniePopupView::SetCloseButtonState(bool state) {
    if (engine::Button* button = _exitButton.Get())
        button->GameObject().SetActive(state);
}

void GeniePopupView::Close() {
    if (IQuarloPopupRef* popup = _popupRef.Get())
        popup->Close();
}

void GeniePopupView::InfoClick() {
    ShowInfo();
}

void GeniePopupView::ShowInfo() {
    if (GeniePayTableInfoView* payTable = _payTableInfoView.Get())
        payTable->Init(_payTableData);
}

void GeniePopupView::StartMissionTimer() {
    // The previous countdown is stopped first, or two routines would write to the same text. This
    // happens even when the popup is inactive and no new one starts.
    StopRoutine(_timerRoutine);
    if (!GameObject().ActiveInHierarchy())
        return;
    _timerRoutine = StartRoutine(StartMissionTimerSequence(_quarloMissionModel));
}

engine::Routine GeniePopupView::StartMissionTimerSequence(
    std::shared_ptr<const QuarloMissionModel> missionModel) {
    if (!missionModel)
        co_return;
    // The outer routine waits on the nested countdown. No callback is passed, so reaching the end
    // changes nothing else in the popup.
    co_yield GenieMissionCountdown::Run(_timerText, missionModel->MissionEndTime(), nullptr);
}
