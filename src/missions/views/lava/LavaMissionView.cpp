/*
 * Runs the lava popup from the player's recorded progress. Initialize compares the active
 * challenge with the progress last seen and settles on a state, a round and a step; Enabled then
 * builds labels, stage and avatars for them and starts the flow, which waits until the avatars are
 * in place. A loss plays the drop and leads to a new opt-in, while the other states go through the
 * base template's flows. The state, _currentChallengeModel and _currentStep belong together and
 * are set in AssertCurrentStepFromData, which has to run again after a win or a loss, before the
 * views are rebuilt.
 */
#include "missions/views/lava/LavaMissionView.h"

#include <cmath>
#include <exception>
#include <utility>

#include "engine/core/Duration.h"
#include "engine/core/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "goods/QuarloGoodsList.h"
#include "missions/content/MissionsContentContainer.h"
#include "missions/controller/QuarloMissionController.h"
#include "missions/model/MissionMetaParams.h"
#include "missions/model/QuarloChallengeModel.h"
#include "missions/model/lava/LavaMissionConfig.h"
#include "missions/views/MissionOptInHandler.h"
#include "missions/views/lava/LavaMissionAnimationsHandler.h"
#include "missions/views/lava/LavaMissionOptInView.h"
#include "missions/views/lava/LavaMissionStagesHolder.h"
#include "missions/views/lava/LavaStageView.h"
#include "missions/views/lava/LavaText.h"
#include "platform/common/FormatUtilsExtension.h"
#include "platform/common/QuarloNumericFormatting.h"
#include "platform/common/QuarloNumericFormattingExtensions.h"
#include "platform/contract/IGeneralGameAdapter.h"
#include "platform/contract/IHapticsGameAdapter.h"
#include "platform/contract/IQuarloPopupRef.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"

namespace {

// Looked up at the point of use, because the instance may change or go during a wait; callers test
// the result for null.
QuarloMissionController* Controller() {
    return QuarloMissionController::Instance();
}

IHapticsGameAdapter* Haptics() {
    QuarloMissionController* controller = Controller();
    return controller != nullptr ? controller->HapticsGameAdapter : nullptr;
}

IGeneralGameAdapter* General() {
    QuarloMissionController* controller = Controller();
    return controller != nullptr ? controller->GeneralGameAdapter : nullptr;
}

void PlayLightHaptic() {
    if (IHapticsGameAdapter* haptics = Haptics())
        haptics->PlayLight();
}

void PlayMediumHaptic() {
    if (IHapticsGameAdapter* haptics = Haptics())
        haptics->PlayMedium();
}

// A label that is unset or gone is skipped, so a template may leave labels out.
void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* shown = label.Get())
        shown->SetText(text);
}

// Copies the position once; the avatar does not follow the anchor afterwards. With either one
// missing, the avatar stays where it is.
void MoveTo(const engine::Ref<LavaMissionAvatarView>& view,
            const engine::Ref<engine::Transform>& anchor) {
    if (view && anchor)
        view->Transform().SetPosition(anchor->Position());
}

}  // namespace

// Defaulted in this file, where the types held by pointers such as _missionOptInHandler are
// complete, as destroying a unique_ptr requires.
LavaMissionView::LavaMissionView() = default;
LavaMissionView::~LavaMissionView() = default;

// A missing list and a missing prize entry are logged with different messages but give the same
// text, so the label shows something in both cases.
std::string LavaMissionView::GetGrandPrizeText(const QuarloGoodsList* goodsList) {
    if (!goodsList) {
        QuarloLogger::Error("goodsList is null when trying to get grand prize text");
        return GRAND_PRIZE_ERROR_TEXT;
    }
    const auto amount =
        LavaMissionConfig::FakeGoodQuantity(*goodsList, LavaMissionConfig::GRAND_PRIZE_GOOD_ID);
    // Tests whether the entry exists, not its size: an amount of 0 is still formatted as a prize.
    if (!amount) {
        QuarloLogger::Error("No grandPrize was configured, showing error text instead.");
        return GRAND_PRIZE_ERROR_TEXT;
    }
    const QuarloNumericFormatting formatting(true, 0, 9,
                                             MINIMUM_GRAND_PRIZE_ABBREVIATION_VALUE_100K, 1, 0);
    return QuarloNumericFormattingExtensions::FormatAbbreviation(*amount, formatting);
}

// The user's id is part of the key, so users of one device keep separate records.
// StartButtonClickTask stores the order of the joined round under it, and DidLoseChallenge reads
// it back.
std::string LavaMissionView::LastOptInKey() {
    return LavaMissionConfig::UserIdText() + LAST_OPT_IN_PREFS_KEY;
}

std::string LavaMissionView::LavaFtueKey() {
    return LavaText(LAVA_FTUE_KEY, {LavaMissionConfig::UserIdText()});
}

LavaStageView* LavaMissionView::Stage() const {
    return _stageHolderView.Get();
}

void LavaMissionView::SendLog(const std::string& message, LoggingLevel level) const {
    QuarloLogger::Log(LOG_PREFIX + message, level);
}

// --- initialisation ----------------------------------------------------------

void LavaMissionView::Initialize(std::shared_ptr<QuarloMissionModel> missionModel,
                                 IQuarloPopupRef* popupRef) {
    // Returns before the model is kept, so on a new view Enabled finds no mission and builds
    // nothing.
    if (!missionModel || !missionModel->GetActiveChallenge()) {
        QuarloLogger::Error("mission or active challenge is null, cant init");
        return;
    }
    // The decision below reads the mission, which the base keeps only later.
    _missionModel = missionModel;
    // Has to come before AssertCurrentStepFromData, which compares the challenge with the record
    // loaded here.
    UpdateMissionMetaParam();
    // With no order or progress on record there is nothing a loss could be read from, so a
    // leftover opt-in order is dropped before it can be matched against a later record.
    if (_missionMetaParams && (_missionMetaParams->LastVisibleOrder == MissionMetaParams::NONE ||
                               _missionMetaParams->LastVisibleProgress == MissionMetaParams::NONE))
        ResetLastOptInPrefsKey();
    AssertCurrentStepFromData(missionModel);
    // The places are read now, before InitializeAvatars or a jump moves anyone; ResetPositions
    // brings the avatars back to them for a new round.
    const engine::Vector3 playerPosition =
        _playerAvatarLavaView ? _playerAvatarLavaView->Transform().Position() : engine::Vector3{};
    _avatarsInitialPositions.emplace(_droppingAvatarsLavaView, _opponentAvatarsLavaView,
                                     playerPosition);
    _missionPersistentAvatarHandler = std::make_unique<MissionPersistentAvatarsHandler>();
    _minPlayersCount = 0;
    // The number of winners is an entry of the challenge's goods list; without the list or the
    // entry it is 0.
    if (_currentChallengeModel && _currentChallengeModel->GoodsList())
        _minPlayersCount =
            LavaMissionConfig::FakeGoodQuantity(*_currentChallengeModel->GoodsList(),
                                                LavaMissionConfig::NUMBER_OF_WINNERS_ID)
                .value_or(0);
    // Progress and Win open on the picture before their last step, so the count starts one step
    // back. At step 3 it is the number left after step 2, until SetRemainingPlayers(true) brings
    // it to step 3.
    const bool stepDone = _lavaMissionState == LavaMissionState::Progress ||
                          _lavaMissionState == LavaMissionState::Win;
    _remainingPlayersThisRound = _missionPlayersDecay.GetRemainingPlayers(
        _startingPlayersAmount,
        _currentChallengeModel ? _currentChallengeModel->ChallengeStepsCount() : 0,
        stepDone ? _currentStep - 1 : _currentStep, Winners());
    // Runs last, when state, step and count are settled. The pointer is moved from, so
    // missionModel must not be used after this call.
    MissionTemplateView::Initialize(std::move(missionModel), popupRef);
}

int32_t LavaMissionView::Winners() const {
    // Single precision, then the nearest whole number with halves to even.
    return static_cast<int32_t>(std::nearbyint(static_cast<float>(_minPlayersCount)));
}

// Without a controller or a mission, the record loaded earlier stays in use.
void LavaMissionView::UpdateMissionMetaParam() {
    QuarloMissionController* controller = Controller();
    if (controller == nullptr || !_missionModel)
        return;
    _missionMetaParams = controller->GetLastViewedChallenge(_missionModel->MissionType(),
                                                            _missionModel->MissionId());
}

void LavaMissionView::ResetLastOptInPrefsKey() {
    engine::Prefs::Store().DeleteKey(LastOptInKey());
}

// Gives the first completed challenge in list order. AssertCurrentStepFromData asks for it before
// it looks at the active challenge's status, so a win still to be claimed goes ahead of the other
// states.
std::shared_ptr<QuarloChallengeModel> LavaMissionView::CheckForChallengeAutoClaim(
    const QuarloMissionModel* missionModel) {
    if (missionModel == nullptr || missionModel->Challenges().empty()) {
        QuarloLogger::Error(
            "WeeklyMissionView QuarloWeeklyMissionModel is null or have no challenges");
        return nullptr;
    }
    for (const auto& challenge : missionModel->Challenges())
        if (challenge->Status() == ChallengeStatus::Completed)
            return challenge;
    return nullptr;
}

// A loss is inferred, not stored: the caller has found the round locked, and this checks that the
// player had joined it. With 2 stored by the opt-in, a locked round 2 is a loss, while a locked
// round 3 is a round still to join.
bool LavaMissionView::DidLoseChallenge(int32_t order, bool isOptIn) const {
    if (!_missionMetaParams || _missionMetaParams->LastVisibleOrder == MissionMetaParams::NONE ||
        _missionMetaParams->LastVisibleProgress == MissionMetaParams::NONE || !isOptIn)
        return false;
    const std::string key = LastOptInKey();
    if (!engine::Prefs::Store().HasKey(key))
        return false;
    return engine::Prefs::Store().GetInt(key) == order;
}

void LavaMissionView::AssertCurrentStepFromData(
    const std::shared_ptr<QuarloMissionModel>& missionModel) {
    // Sets state, round and step together, testing in this order: a completed challenge, a locked
    // one (lost, or open to join), no new progress, new progress. Without an active challenge the
    // earlier values stay.
    SendLog("starting AssertCurrentStepFromData", LoggingLevel::Info);
    std::shared_ptr<QuarloChallengeModel> active =
        missionModel ? missionModel->GetActiveChallenge() : nullptr;
    if (!active)
        return;
    const int32_t activeOrder = active->Order();
    const int32_t activeProgress = active->ChallengeProgress();
    const int32_t lastVisibleProgress =
        _missionMetaParams ? _missionMetaParams->LastVisibleProgress : MissionMetaParams::NONE;

    if (std::shared_ptr<QuarloChallengeModel> completed =
            CheckForChallengeAutoClaim(missionModel.get())) {
        _lavaMissionState = LavaMissionState::Win;
        _currentChallengeModel = completed;
        // In a round of 5 steps this gives step 5 with 4 as the progress last seen, so the jump
        // from tile 4 to tile 5 still counts as new.
        _currentStep = completed->ChallengeStepsCount();
        // The base's progress check reads the controller's record, this very
        // object: it then plays the last step before the claim.
        if (_missionMetaParams)
            _missionMetaParams->LastVisibleProgress = _currentStep - 1;
        return;
    }
    std::shared_ptr<QuarloChallengeModel> taken = active;
    bool replaced = false;
    // An awarded round whose order equals the number of challenges is the last one, so it stays
    // the current round.
    if (active->Status() == ChallengeStatus::Awarded &&
        activeOrder != missionModel->GetNumChallenges()) {
        // The round after the awarded one, found by its order: the position
        // Order holds another challenge when the list is not in order.
        if (std::shared_ptr<QuarloChallengeModel> next =
                missionModel->GetChallengeByOrder(activeOrder + 1)) {
            taken = next;
            replaced = true;
        }
    }
    _currentChallengeModel = taken;
    if (taken->Status() == ChallengeStatus::Locked) {
        // The loss test belongs to the active round. A round that has just replaced an awarded one
        // is new to the player, so it goes straight to the opt-in.
        if (!replaced && DidLoseChallenge(activeOrder, true)) {
            _lavaMissionState = LavaMissionState::Lose;
            // The drop is played on the tile the player last saw, not on the one given by the
            // challenge's own progress.
            _currentStep = lastVisibleProgress;
            // Deleted so that the loss is found once: when StartLoseFlow runs this method again
            // after the drop, the same locked round comes out as OptIn.
            ResetLastOptInPrefsKey();
            return;
        }
        _lavaMissionState = LavaMissionState::OptIn;
        _currentStep = 0;
        return;
    }
    // With 2 last seen, progress 2 gives NoChange at step 2 and progress 3 gives Progress at step
    // 3. If several steps were made since, just the last one is played, as the animation goes from
    // progress - 1 to progress.
    if (activeProgress == 0 || lastVisibleProgress >= activeProgress) {
        _lavaMissionState = LavaMissionState::NoChange;
        _currentStep = activeProgress;
        SendLog("Finished AssertCurrentStepFromData", LoggingLevel::Info);
        return;
    }
    _lavaMissionState = LavaMissionState::Progress;
    _currentStep = activeProgress;
}

// --- building the screen -----------------------------------------------------

void LavaMissionView::Enabled() {
    // There is nothing to build until Initialize has kept a mission.
    if (!_missionModel)
        return;
    InitializeViews();
    // The avatars may still be loading at this point; the flow waits for them through
    // _initializeCompletionSource.
    engine::Forget(PlayFlows(), "LavaMissionView.PlayFlows");
}

void LavaMissionView::InitializeViews() {
    SendLog("Initialize Views", LoggingLevel::Info);
    if (!GameObject().ActiveInHierarchy()) {
        QuarloLogger::Warn("Lava Main Game object is still closed, not starting flow");
        return;
    }
    if (_lavaMissionState == LavaMissionState::OptIn)
        if (LavaMissionAnimationsHandler* handler = _missionAnimationsHandler.Get())
            engine::Forget(handler->ShowOptInStartScreen(false), "LavaMissionView.OptInStart");
    // Each build gets a fresh source. It has to exist before InitializeAvatars starts, since that
    // task completes it.
    _initializeCompletionSource.emplace();
    MissionTemplateView::InitializeViews();
    if (engine::Button* start = _startButton.Get()) {
        ButtonDoubleClickProtection& protection =
            ButtonUtils::GetButtonDoubleClickProtection(*start);
        // Comes before the action is added, because a restart builds the views again on the same
        // button.
        protection.RemoveAllOtherListeners();
        // The captured reference is empty once the view is destroyed, so a late click does
        // nothing.
        protection.AddButtonClickedAction([self = engine::Ref<LavaMissionView>(this)] {
            if (LavaMissionView* alive = self.Get())
                alive->OnStartButtonClicked();
        });
    }
    SetStaticViews(_currentChallengeModel);
    SetStageView(_currentChallengeModel ? _currentChallengeModel->ChallengeStepsCount() : 0,
                 _currentStep);
    // Started after SetStageView, because the avatars are placed on tiles of the stage chosen
    // there.
    engine::Forget(Run(&LavaMissionView::InitializeAvatars, this),
                   "LavaMissionView.InitializeAvatars");
    SendLog("InitializeViews Done", LoggingLevel::Info);
}

void LavaMissionView::SetStaticViews(const std::shared_ptr<QuarloChallengeModel>& challenge) {
    SetGrandPrizeGoodsView(challenge ? challenge->GoodsList().get() : nullptr);
    // False keeps the count as it stands: after a new step the label shows the number before that
    // step until the opponents start to drop.
    SetRemainingPlayers(false);
    // Prize and count can be written without a challenge; the labels below need its order and
    // number of steps.
    if (!challenge)
        return;
    const std::string steps = std::to_string(challenge->ChallengeStepsCount());
    SetText(_roundText, LavaText("Round {0}", {std::to_string(challenge->Order())}));
    SetText(_stepInRoundText, LavaText("{0} / {1}", {std::to_string(_currentStep), steps}));
    SetText(_challengeTypeText, LavaText(_challengeTypeTextFormat, {steps}));
    SetText(_startScreenChallengeTypeText, LavaText(_challengeTypeTextFormat, {steps}));
}

void LavaMissionView::SetGrandPrizeGoodsView(const QuarloGoodsList* goodsList) {
    if (_grandPrizeText)
        SetText(_grandPrizeText, GetGrandPrizeText(goodsList));
}

void LavaMissionView::SetRemainingPlayers(bool getUpdatedData) {
    // Recomputes for _currentStep itself, without the step back that Initialize takes for a step
    // still to be played.
    if (getUpdatedData)
        _remainingPlayersThisRound = _missionPlayersDecay.GetRemainingPlayers(
            _startingPlayersAmount,
            _currentChallengeModel ? _currentChallengeModel->ChallengeStepsCount() : 0,
            _currentStep, Winners());
    SetText(_playersCounter, FormatUtilsExtension::FormatAmount(_remainingPlayersThisRound) +
                                 " / " +
                                 FormatUtilsExtension::FormatAmount(_startingPlayersAmount));
}

void LavaMissionView::SetStageView(int32_t stepsCount, int32_t currentStep) {
    LavaStageView* stage = nullptr;
    if (LavaMissionStagesHolder* holder = _stagesHolder.Get())
        stage = holder->GetStage(stepsCount);
    // A round of another length: its layout replaces the one shown.
    if (LavaStageView* shown = _stageHolderView.Get(); shown != nullptr && shown != stage)
        shown->GameObject().SetActive(false);
    _stageHolderView = engine::Ref<LavaStageView>(stage);
    if (stage == nullptr) {
        // The labels still show; the moves that need a tile are skipped.
        QuarloLogger::Error("Lava mission template has no stage layout for " +
                            std::to_string(stepsCount) + " steps; showing it without a stage");
        return;
    }
    // Shown first: the tile list is made of the shown tiles.
    stage->GameObject().SetActive(true);
    // A round of n steps needs n + 1 tiles, as the start is tile 0: 5 steps use tiles 0 to 5, so a
    // layout of 5 tiles is one short. The round still goes on, and TileAt gives an empty tile for
    // the missing one.
    if (static_cast<int32_t>(stage->GetTiles().size()) <= stepsCount)
        QuarloLogger::Error("Lava mission stage layout for " + std::to_string(stepsCount) +
                            " steps holds only " + std::to_string(stage->GetTiles().size()) +
                            " tiles; the steps past its last tile are shown without a move");
    // In the opt-in the tiles come later, through ShowOptInToMainScreenTransition once the players
    // are counted in.
    if (_lavaMissionState != LavaMissionState::OptIn)
        SetStageImmediate(currentStep);
}

void LavaMissionView::SetStageImmediate(int32_t currentStep) {
    LavaMissionAnimationsHandler* handler = _missionAnimationsHandler.Get();
    if (handler == nullptr)
        return;
    // Kept in a local because ShowPlayers gets a pointer into it; null tells the handler that this
    // state has no dropping avatars.
    const std::optional<AvatarViews> dropping = GetDroppingAvatars();
    handler->ShowPlayers(dropping ? &*dropping : nullptr);
    handler->ShowPlayerAvatar(true);
    const bool stepDone = _lavaMissionState == LavaMissionState::Progress ||
                          _lavaMissionState == LavaMissionState::Win;
    // The tile the player stands on before the flow plays: Progress at step 3 starts from tile 2,
    // NoChange at step 2 from tile 2, and step 0 from tile 0.
    const int from = currentStep < 1 ? 0 : (stepDone ? currentStep - 1 : currentStep);
    // The first tile is still needed in Progress at step 1, since the player has yet to jump off
    // it.
    const bool showFirst =
        currentStep == 0 || (_lavaMissionState == LavaMissionState::Progress && currentStep == 1);
    handler->ShowTiles(true, StageTiles(), from, showFirst);
}

std::optional<LavaMissionView::AvatarViews> LavaMissionView::GetDroppingAvatars() const {
    switch (_lavaMissionState) {
        case LavaMissionState::Lose: {
            AvatarViews all = _droppingAvatarsLavaView;
            // The player drops too and takes the last place: with 4 dropping avatars authored, 3
            // are shown here, and StartLoseFlow adds the player as the fourth. An empty list stays
            // empty.
            if (!all.empty())
                all.pop_back();
            return all;
        }
        case LavaMissionState::Progress:
        case LavaMissionState::Win:
            return _droppingAvatarsLavaView;
        default:
            // No value is not the same as an empty list: SetStageImmediate turns it into a null
            // pointer, while an empty list would reach the handler as a list.
            return std::nullopt;
    }
}

std::vector<LavaMissionTileViewData> LavaMissionView::StageTiles() const {
    if (LavaStageView* stage = _stageHolderView.Get())
        return stage->GetTilesViewData();
    return {};
}

LavaMissionTileViewData LavaMissionView::TileAt(int32_t index, const char* forWhat) const {
    LavaStageView* stage = _stageHolderView.Get();
    // Not logged here, as SetStageView has already reported a round without a layout. The empty
    // value lets callers skip the move by testing IsEmpty or the anchors.
    if (stage == nullptr)
        return {};
    if (index < 0 || static_cast<std::size_t>(index) >= stage->GetTiles().size()) {
        QuarloLogger::Error("Lava mission stage has no tile " + std::to_string(index) + " for " +
                            forWhat);
        return {};
    }
    return stage->GetTileViewData(index);
}

// --- avatars -------------------------------------------------------------------

engine::Task<void> LavaMissionView::InitializeAvatars() {
    // Stays empty at step 0, and then its lists hold no anchors, so the avatars keep their
    // starting places.
    LavaMissionTileViewData tile;
    if (_currentStep > 0) {
        const bool stepDone = _lavaMissionState == LavaMissionState::Progress ||
                              _lavaMissionState == LavaMissionState::Win;
        // After a new step the avatars go on the tile before it, because the flow makes them jump
        // from there: step 3 puts them on tile 2.
        tile = TileAt(stepDone ? _currentStep - 1 : _currentStep, "the avatars");
        MoveTo(_playerAvatarLavaView, tile.PlayerJumpPos);
    }
    IGeneralGameAdapter* general = General();
    if (general != nullptr && _playerAvatarLavaView)
        general->InitializePlayerAvatar(&_playerAvatarLavaView->GameObject());
    if (_lavaMissionState == LavaMissionState::OptIn) {
        // New names have to be chosen and stored before GetStoredAvatarForMission reads them
        // below.
        auto generate = GenerateNewAvatars();
        co_await generate;
    } else if (_lavaMissionState != LavaMissionState::NoChange) {
        // Progress, Win and Lose come here. The dropping avatars get random names of their own,
        // while the opponents who stay use the stored ones.
        auto dropping = SetDroppingAvatars();
        co_await dropping;
    }
    MissionPersistentAvatarsHandler::Names names;
    if (_missionPersistentAvatarHandler) {
        auto stored = _missionPersistentAvatarHandler->GetStoredAvatarForMission(
            _remainingPlayersThisRound, true);
        names = co_await stored;
    }
    // Fetched again, because the adapter seen before the waits may be gone by now.
    general = General();
    for (std::size_t i = 0; i < _opponentAvatarsLavaView.size(); ++i) {
        const engine::Ref<LavaMissionAvatarView>& view = _opponentAvatarsLavaView[i];
        if (!view)
            continue;
        if (general != nullptr && names && i < names->size())
            general->InitializeAvatar(&view->GameObject(), (*names)[i]);
        // Places are handed out from the end of the list: with 5 places, opponent 0 gets place 4
        // and opponent 1 gets place 3. Opponents beyond the number of places are not moved.
        if (tile.OppJumpPosList.size() > i)
            MoveTo(view, tile.OppJumpPosList[tile.OppJumpPosList.size() - 1 - i]);
    }
    for (std::size_t i = 0; i < _droppingAvatarsLavaView.size(); ++i) {
        const auto& places = tile.DrowningPlayersInitialPosList;
        // The dropping avatars use the same reversed order on their own list of places.
        if (places.size() > i)
            MoveTo(_droppingAvatarsLavaView[i], places[places.size() - 1 - i]);
    }
    // Missing names, tiles or adapter do not end the method early, so this line is still reached;
    // PlayFlowsBody plays nothing before it.
    if (_initializeCompletionSource)
        _initializeCompletionSource->TrySetResult();
}

engine::Task<void> LavaMissionView::GenerateNewAvatars() {
    QuarloMissionController* controller = Controller();
    if (controller == nullptr)
        co_return;
    // The possible avatar names sit in a container that has to be loaded first. If that fails,
    // nothing new is stored and the opt-in goes on.
    auto containers = controller->GetContentContainers();
    const bool ok = co_await containers;
    controller = Controller();
    if (!ok || controller == nullptr || !controller->MissionsContentContainer) {
        QuarloLogger::Info("Can't get MissionsContentContainer");
        co_return;
    }
    if (_missionPersistentAvatarHandler)
        _missionPersistentAvatarHandler->SelectAndStoreRandomAvatarsForMission(
            MissionPersistentAvatarsHandler::Names(
                controller->MissionsContentContainer->MissionStringListOfPossibleAvatars()),
            static_cast<int32_t>(_opponentAvatarsLavaView.size()));
}

engine::Task<void> LavaMissionView::SetDroppingAvatars() {
    if (!_missionPersistentAvatarHandler)
        co_return;
    auto generated = _missionPersistentAvatarHandler->GenerateRandomAvatarsByCount(
        static_cast<int32_t>(_droppingAvatarsLavaView.size()));
    const MissionPersistentAvatarsHandler::Names names = co_await generated;
    IGeneralGameAdapter* general = General();
    if (!names || general == nullptr)
        co_return;
    // Ends at the shorter list: with fewer names than avatars, the rest keep the look they have.
    for (std::size_t i = 0; i < _droppingAvatarsLavaView.size() && i < names->size(); ++i)
        if (const auto& view = _droppingAvatarsLavaView[i])
            general->InitializeAvatar(&view->GameObject(), (*names)[i]);
}

// --- flows ---------------------------------------------------------------------

engine::Task<void> LavaMissionView::PlayFlows() {
    // Checked at the call itself, as this is a plain function that returns a task; the coroutine
    // is made only for a living object.
    if (!IsAlive()) {
        SendLog("gameObject is NULL in PlayFlows!", LoggingLevel::Error);
        return engine::CompletedTask();
    }
    return Run(&LavaMissionView::PlayFlowsBody, this);
}

engine::Task<void> LavaMissionView::BaseFlows() {
    // The qualified name calls the base version directly; a plain PlayFlows() would come back to
    // this class and start the flow again.
    return MissionTemplateView::PlayFlows();
}

engine::Task<void> LavaMissionView::PlayFlowsBody() {
    if (!GameObject().ActiveInHierarchy()) {
        SendLog("GameObject is still closed, not starting flow", LoggingLevel::Warn);
        co_return;
    }
    try {
        // The flow must not start a jump while InitializeAvatars is still placing the avatars.
        if (_initializeCompletionSource) {
            auto placed = _initializeCompletionSource->Task();
            co_await placed;
        }
        co_await engine::NextFrame();
        co_await engine::Delay(engine::Seconds(_popupEntryDelay));
        // A win opens on the field, because its last step is played there before the claim.
        if (_lavaMissionState == LavaMissionState::Win) {
            if (LavaMissionAnimationsHandler* handler = _missionAnimationsHandler.Get())
                handler->SetMainScreen();
            else
                QuarloLogger::Error("_missionAnimationsHandler is null!");
        }
        // A loss leaves the base flows out: StartLoseFlow plays the drop and starts the next
        // opt-in itself.
        if (_lavaMissionState == LavaMissionState::Lose) {
            auto lose = StartLoseFlow();
            co_await lose;
            co_return;
        }
        auto base = BaseFlows();
        co_await base;
    } catch (const std::exception& error) {
        // The exception ends here: it is logged and reported but not passed on, and the popup is
        // left open.
        QuarloLogger::Error(error.what());
        if (IGeneralGameAdapter* general = General())
            general->TryReportIssue(
                "LavaMissionView PlayFlows",
                "LavaMissionView Tried Playing flows but encountered an exception", "");
    }
}

bool LavaMissionView::ShouldPlayFtueAnimation(const MissionMetaParams&) {
    // Judged by the round's status, not by the record passed in: a locked round leads to the
    // opt-in however often the player has seen one. The first-time info has its own test in
    // TryDisplayingUserLavaFtue.
    return _missionModel && _missionModel->GetActiveChallenge() && _currentChallengeModel &&
           _currentChallengeModel->Status() == ChallengeStatus::Locked;
}

engine::Task<void> LavaMissionView::PlayFtueAnimation() {
    engine::Ref<LavaMissionView> self(this);
    // The views have just been built, so no restart is asked for. The first-time info waits for
    // the callback, which runs once the tiles are in.
    auto flow = StartOptInFlow(false, [self] {
        if (LavaMissionView* alive = self.Get())
            engine::Forget(alive->Run(&LavaMissionView::TryLavaFtueUntilCloses, alive),
                           "LavaMissionView.Ftue");
    });
    co_await flow;
}

void LavaMissionView::UpdateViewToCurrentData() {}

void LavaMissionView::ClosePopup() {
    // Closing is refused while a win is being claimed. OnLockCloseButtonTask lifts this after a
    // set time, so a claim that hangs does not keep the popup shut for good.
    if (_isClaimingChallenge)
        return;
    MissionTemplateView::ClosePopup();
}

void LavaMissionView::OnOpenInfoButtonClicked() {
    PlayLightHaptic();
    MissionTemplateView::OnOpenInfoButtonClicked();
    if (LavaMissionAnimationsHandler* handler = _missionAnimationsHandler.Get())
        engine::Forget(handler->ShowInfoScreen(), "LavaMissionView.ShowInfo");
}

void LavaMissionView::OnCloseInfoButtonClicked() {
    PlayLightHaptic();
    if (_ftueInfoClosedCompletionSource) {
        // Copied out and cleared before the result is set, so that code resumed by it finds the
        // field already empty.
        const engine::TaskCompletionSource<void> closed = *_ftueInfoClosedCompletionSource;
        _ftueInfoClosedCompletionSource.reset();
        closed.TrySetResult();
    }
    if (LavaMissionAnimationsHandler* handler = _missionAnimationsHandler.Get())
        engine::Forget(handler->CloseInfoScreen(), "LavaMissionView.CloseInfo");
}

// --- opt-in ----------------------------------------------------------------------

engine::Task<void> LavaMissionView::StartOptInFlow(bool isRestart,
                                                   std::function<void()> onTilesFinishAction) {
    // Goes from the start screen to the field: load the content, wait for the start click, count
    // the players in, bring in the tiles, then call onTilesFinishAction. A failed load ends it
    // before any of this, without the callback.
    QuarloMissionController* controller = Controller();
    bool ok = false;
    if (controller != nullptr) {
        auto containers = controller->GetContentContainers();
        ok = co_await containers;
    }
    if (!ok) {
        QuarloLogger::Error("Failed to get content containers, cant show Lava Mission opt in");
        co_return;
    }
    if (isRestart) {
        if (LavaMissionAnimationsHandler* handler = _missionAnimationsHandler.Get()) {
            auto start = handler->ShowOptInStartScreen(true);
            co_await start;
        }
        // Has to run before InitializeViews, which may switch to the layout of another round
        // length, while this hides the tiles of the old one. In the opt-in the step is 0, so
        // InitializeAvatars leaves the places restored here.
        ResetPositions();
        InitializeViews();
        if (LavaMissionAnimationsHandler* handler = _missionAnimationsHandler.Get())
            handler->ShowFirstTile(true);
    }
    if (LavaMissionOptInView* optIn = _missionOptInView.Get())
        optIn->Initialize(_startingPlayersAmount, 0);
    // StartButtonClickTask completes this once the opt-in has succeeded. A failed opt-in leaves it
    // open, so the player can click again.
    _optInClickCompletionSource.emplace();
    {
        auto clicked = _optInClickCompletionSource->Task();
        co_await clicked;
    }
    // Cleared so that a later click finds no wait to complete.
    _optInClickCompletionSource.reset();
    if (LavaMissionAnimationsHandler* handler = _missionAnimationsHandler.Get()) {
        auto matchmaking = handler->ShowOptInScreen();
        co_await matchmaking;
    }
    LavaMissionOptInView* optIn = _missionOptInView.Get();
    // Not awaited, so the player's avatar appears while the count is already starting.
    if (optIn != nullptr)
        engine::Forget(optIn->ShowPlayerSpawn(), "LavaMissionView.PlayerSpawn");
    _missionOptInHandler = std::make_unique<MissionOptInHandler>();
    std::vector<IGetOptInUpdates*> subscribers;
    // Subscribed so that the count's updates reach the view that spawns the opponents from them.
    if (optIn != nullptr)
        subscribers.push_back(optIn);
    _missionOptInHandler->Initialize(_optInTotalDuration, _startingPlayersAmount, subscribers);
    {
        auto countUp = _missionOptInHandler->DoOptInTask();
        co_await countUp;
    }
    PlayMediumHaptic();
    if (LavaMissionAnimationsHandler* handler = _missionAnimationsHandler.Get()) {
        auto transition = handler->ShowOptInToMainScreenTransition(StageTiles());
        co_await transition;
    }
    // A restart passes no action, and calling an empty std::function would throw.
    if (onTilesFinishAction)
        onTilesFinishAction();
}

void LavaMissionView::OnStartButtonClicked() {
    engine::Forget(Run(&LavaMissionView::StartButtonClickTask, this),
                   "LavaMissionView.StartButton");
}

engine::Task<void> LavaMissionView::StartButtonClickTask() {
    // The local shared pointer keeps the mission alive through the wait, even if the view lets go
    // of it.
    const std::shared_ptr<QuarloMissionModel> mission = _missionModel;
    QuarloMissionController* controller = Controller();
    // A missing or expired mission closes the popup, as there is no round left to join; a failed
    // opt-in below leaves it open.
    if (!mission || mission->IsExpired()) {
        QuarloLogger::Error("mission model is null or expired,can't opt-in");
        ClosePopup();
        co_return;
    }
    if (controller == nullptr || !_currentChallengeModel)
        co_return;
    controller->PlayAudioClip(_startButtonClickAudioClip, false);
    PlayLightHaptic();
    // Read before the wait, so the order stored afterwards is the one that was joined, even if the
    // current round changes meanwhile.
    const int32_t order = _currentChallengeModel->Order();
    auto optIn = controller->OptInChallenge(mission, order);
    const bool ok = co_await optIn;
    if (!ok) {
        QuarloLogger::Error("Failed to opt in, cant show lava mission advance");
        co_return;
    }
    // Written only after success: a locked round with this order is later taken for a loss, so
    // storing it for a failed opt-in would show a drop in a round the player had not joined.
    engine::Prefs::Store().SetInt(LastOptInKey(), order);
    if (_optInClickCompletionSource)
        _optInClickCompletionSource->TrySetResult();
}

// --- progress, win and the next round -------------------------------------------

engine::Task<void> LavaMissionView::PlayProgressAnimation() {
    SendLog("Starting progress animation", LoggingLevel::Info);
    co_await engine::NextFrame();
    // Without progress there is no step to play, and the tile before it would have index -1.
    if (!_currentChallengeModel || _currentChallengeModel->ChallengeProgress() == 0) {
        QuarloLogger::Warn("Current challenge is null cant show progress view.");
        co_return;
    }
    const int32_t progress = _currentChallengeModel->ChallengeProgress();
    // Progress n is the jump from tile n - 1 to tile n: step 1 leaves the starting tile 0 and
    // lands on tile 1.
    const LavaMissionTileViewData tile = TileAt(progress, "the advance");
    const LavaMissionTileViewData previous = TileAt(progress - 1, "the advance");
    LavaMissionAnimationsHandler* handler = _missionAnimationsHandler.Get();
    engine::Ref<LavaMissionView> self(this);
    // The handler may call this late in the animation, hence the reference, which is tested again
    // at the call.
    std::function<void()> onOpponentsStartingToDrown = [self] {
        if (LavaMissionView* alive = self.Get())
            alive->SetRemainingPlayers(true);
    };
    if (handler != nullptr && _stageHolderView && !tile.IsEmpty()) {
        auto advance = handler->ShowChallengeAdvance(
            tile, _playerAvatarLavaView, _opponentAvatarsLavaView, _droppingAvatarsLavaView,
            previous, progress == 1, onOpponentsStartingToDrown);
        co_await advance;
    } else {
        // No stage to move on: the count still follows the step.
        onOpponentsStartingToDrown();
    }
    // Tested after the jump, so the last step is seen before the claim begins.
    if (_currentChallengeModel && _currentChallengeModel->Status() == ChallengeStatus::Completed) {
        auto win = StartWinFlow();
        co_await win;
    }
    SendLog("Finished showing progress animation", LoggingLevel::Info);
}

engine::Task<void> LavaMissionView::StartWinFlow() {
    if (!_currentChallengeModel) {
        QuarloLogger::Warn("current challenge is null ");
        co_return;
    }
    // The task begins with a delay, so the flag raised on the next line stands until that time is
    // over or the claim ends, whichever comes first.
    engine::Forget(Run(&LavaMissionView::OnLockCloseButtonTask, this), "LavaMissionView.CloseLock");
    _isClaimingChallenge = true;
    try {
        if (LavaMissionAnimationsHandler* handler = _missionAnimationsHandler.Get()) {
            auto win = handler->ShowAvatarWinAnimation();
            co_await win;
        }
        std::optional<QuarloGoodsList> goods;
        QuarloMissionController* controller = Controller();
        if (controller != nullptr && _missionModel) {
            auto claim = controller->ClaimChallenge(_currentChallengeModel->Order(),
                                                    _missionModel->MissionType(), true, true);
            goods = co_await claim;
        }
        // Cleared before ClosePopup, which does nothing while the flag is set. A claim without
        // goods leaves no prize to show, so the popup closes.
        _isClaimingChallenge = false;
        if (!goods || goods->Goods.empty())
            ClosePopup();
    } catch (const std::exception& error) {
        QuarloLogger::ErrorFormat(
            "Failed running StartWinFlow with an error {0}, Unlocking popup close button",
            std::string(error.what()));
    }
    // Covers the path through the catch, where the line inside the try may not have been reached.
    _isClaimingChallenge = false;
}

engine::Task<void> LavaMissionView::OnLockCloseButtonTask() {
    co_await engine::Delay(engine::Seconds(DURATION_BEFORE_UNLOCKING_CLOSE_BUTTON));
    _isClaimingChallenge = false;
}

void LavaMissionView::ShowFinalChallengeOverlay(const QuarloGoodsList& goodsList) {
    std::function<void()> closeAction;
    // After the last round, closing the prize screen closes the popup; otherwise it leads to the
    // opt-in of the next round.
    if (QuarloMissionController::AreAllChallengesClaimed(_missionModel.get())) {
        closeAction = [popup = _popupRef] {
            if (IQuarloPopupRef* shown = popup.Get())
                shown->Close();
        };
    } else {
        closeAction = [self = engine::Ref<LavaMissionView>(this)] {
            if (LavaMissionView* alive = self.Get())
                alive->PostClaimNewChallengeFlow();
        };
    }
    ShowChallengeClaimView(goodsList, std::move(closeAction));
}

void LavaMissionView::PostClaimNewChallengeFlow() {
    PlayLightHaptic();
    engine::Forget(Run(&LavaMissionView::PostClaimNewChallengeTask, this),
                   "LavaMissionView.NextRound");
}

engine::Task<void> LavaMissionView::PostClaimNewChallengeTask() {
    // Read again after the claim: if the claimed round is now awarded, the round with the next
    // order becomes the current one.
    AssertCurrentStepFromData(_missionModel);
    // Set ahead of InitializeViews, because the transition below runs before StartOptInFlow
    // rebuilds the labels.
    if (_currentChallengeModel)
        SetText(_startScreenChallengeTypeText,
                LavaText(_challengeTypeTextFormat,
                         {std::to_string(_currentChallengeModel->ChallengeStepsCount())}));
    if (LavaMissionAnimationsHandler* handler = _missionAnimationsHandler.Get()) {
        auto transition = handler->WinScreenToMainScreenTransition();
        co_await transition;
    }
    // Not awaited, so this task can end while the opt-in waits for the player's click.
    engine::Forget(Run(&LavaMissionView::StartOptInFlow, this, true, std::function<void()>{}),
                   "LavaMissionView.OptIn");
}

// --- lose --------------------------------------------------------------------------

engine::Task<void> LavaMissionView::StartLoseFlow() {
    SendLog("start lose flow", LoggingLevel::Info);
    LavaMissionAnimationsHandler* handler = _missionAnimationsHandler.Get();
    if (handler != nullptr)
        handler->SetMainScreen();
    co_await engine::NextFrame();
    // _currentStep is the progress last seen here: a loss after step 2 drops the player from tile
    // 2, and tile 3 is the one the others move on to.
    const LavaMissionTileViewData here = TileAt(_currentStep, "the drop");
    const LavaMissionTileViewData next = TileAt(_currentStep + 1, "the drop");
    AvatarViews dropping = _droppingAvatarsLavaView;
    // The player takes the last dropping avatar's place, which matches the list GetDroppingAvatars
    // gave for the first picture.
    if (!dropping.empty())
        dropping.pop_back();
    dropping.push_back(_playerAvatarLavaView);
    // Fetched again after the frame's wait, as the handler may be gone by then.
    handler = _missionAnimationsHandler.Get();
    if (handler != nullptr && !here.IsEmpty()) {
        auto lose = handler->ShowLoseAnimation(here, _opponentAvatarsLavaView, dropping, next);
        co_await lose;
    }
    // Save, reload and judge in this order, so that AssertCurrentStepFromData works on the record
    // as it stands after the drop.
    SaveLastViewedChallengeStatus();
    UpdateMissionMetaParam();
    AssertCurrentStepFromData(_missionModel);
    engine::Forget(Run(&LavaMissionView::StartOptInFlow, this, true, std::function<void()>{}),
                   "LavaMissionView.OptIn");
}

// --- first-time info and the reset ------------------------------------------------

engine::Task<void> LavaMissionView::TryLavaFtueUntilCloses() {
    if (!TryDisplayingUserLavaFtue())
        co_return;
    // No wait lies between opening the info screen and this line, so the close button finds the
    // source in place.
    _ftueInfoClosedCompletionSource.emplace();
    auto closed = _ftueInfoClosedCompletionSource->Task();
    co_await closed;
}

bool LavaMissionView::TryDisplayingUserLavaFtue() {
    const std::string key = LavaFtueKey();
    if (engine::Prefs::Store().HasKey(key))
        return false;
    OnOpenInfoButtonClicked();
    // Marked when the info opens, not when it closes, so leaving the popup halfway does not bring
    // it up again for this user.
    engine::Prefs::Store().SetInt(key, 1);
    return true;
}

void LavaMissionView::ResetPositions() {
    if (LavaMissionAnimationsHandler* handler = _missionAnimationsHandler.Get())
        handler->HideTiles(StageTiles());
    // Moved before the avatars: they are put back by world position, and moving the container
    // afterwards would carry along those placed under it.
    if (engine::Transform* container = _playersContainer.Get())
        container->SetPosition(engine::Vector3{});
    if (!_avatarsInitialPositions)
        return;
    const auto putBack = [](const engine::Ref<LavaMissionAvatarView>& view,
                            const engine::Vector3& position) {
        if (!view)
            return;
        view->Transform().SetPosition(position);
        // Makes the order of the calls the order among siblings: where they share a parent, the
        // dropping avatars come first, then the opponents, and the player last.
        view->Transform().SetAsLastSibling();
    };
    const auto& initial = *_avatarsInitialPositions;
    // Stops at the shorter list, in case the avatars and the places read in Initialize differ in
    // number.
    for (std::size_t i = 0;
         i < _droppingAvatarsLavaView.size() && i < initial.DrowningOpponentsPositionsList.size();
         ++i)
        putBack(_droppingAvatarsLavaView[i], initial.DrowningOpponentsPositionsList[i]);
    for (std::size_t i = 0;
         i < _opponentAvatarsLavaView.size() && i < initial.JumpingOpponentsPositionsList.size();
         ++i)
        putBack(_opponentAvatarsLavaView[i], initial.JumpingOpponentsPositionsList[i]);
    putBack(_playerAvatarLavaView, initial.PlayerAvatarPosition);
}

void LavaMissionView::Destroyed() {
    MissionTemplateView::Destroyed();
    // Progress recorded as seen makes the next opening end in NoChange instead of playing the same
    // step again.
    SaveLastViewedChallengeStatus();
}
