/*
 * Lays out the leaderboard and moves its panels from the ranks last seen to the current ones.
 * Index i links a panel, its participant and its stored entry, while a rank, counted from 1,
 * selects a place in _panelsPositions. Initialize copies what it needs from the model and puts the
 * panels in the last-seen order without animation. AnimateAllParticipantsProgress later slides
 * them to the current order, so it depends on the state Initialize left behind.
 */
#include "race/views/ContestProgressView.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/WhenAll.h"
#include "platform/logging/QuarloLogger.h"
#include "race/QuarloRaceController.h"
#include "race/model/RaceModel.h"
#include "race/views/ContestPanelView.h"

// Empty references stay in the list as null, so that position i still belongs to participant i.
std::vector<ParticipantPanelView*> ContestProgressView::Panels() const {
    std::vector<ParticipantPanelView*> panels;
    for (const auto& panel : _contestPanelsViews)
        panels.push_back(panel.Get());
    return panels;
}

void ContestProgressView::Initialize(const RaceModel& raceModel) {
    // A participant needs both a panel and a rank place.
    const auto views =
        static_cast<int32_t>(std::min(_contestPanelsViews.size(), _panelsPositions.size()));
    _participantsCount = ShownParticipants(raceModel, views, "has panels and rank places for");
    // The range copy requires a count no larger than RaceParticipants. Working on copies keeps a
    // later model update from changing the order during an animation.
    _participants.assign(raceModel.RaceParticipants.begin(),
                         raceModel.RaceParticipants.begin() + _participantsCount);
    // Cleared first, so that a second Initialize with an empty race does not keep the former
    // player.
    _playerParticipantModel.reset();
    if (!_participants.empty())
        _playerParticipantModel = _participants.front();

    // Without a controller this stays empty, and the panels start at their current ranks.
    RaceMetaParams lastSeen;
    if (QuarloRaceController* controller = Controller())
        lastSeen = controller->GetLastViewedRaceState(raceModel.RaceEventId);
    const std::vector<RaceParticipantMetaParams>& stored = lastSeen.LastSawParticipantsMetaParams;
    // Must be set before ReorderParticipants below: RankOrder takes the player's old rank from
    // this member, not from its argument.
    _playerParticipantMetaParams = lastSeen.GetPlayerMetaParams();

    for (std::size_t i = 0; i < _contestPanelsViews.size(); ++i) {
        ContestPanelView* panel = _contestPanelsViews[i].Get();
        if (panel == nullptr)
            continue;
        if (static_cast<int32_t>(i) >= _participantsCount) {
            panel->GameObject().SetActive(false);
            continue;
        }
        const RaceParticipantModel& participant = _participants[i];
        std::optional<RaceParticipantMetaParams> entry;
        // Stored entries follow the model's order, so i fits both lists. Competitors are given no
        // entry, even if one is stored.
        if (participant.IsPlayer && i < stored.size())
            entry = stored[i];
        panel->GameObject().SetActive(true);
        panel->Initialize(participant, raceModel.RaceVictoryThreshold, _placementMedalIcons,
                          static_cast<int32_t>(raceModel.RacePlacementRewards.size()), entry);
    }
    engine::Forget(ReorderParticipants(lastSeen, false), "ContestProgressView.Initialize");
}

// Returns participant indices from the first rank to the last, with the player moved to the rank
// last seen. Example: the player (0) now has placement 3 and the others (1, 2) have 1 and 2, so
// sorting gives 1, 2, 0; a stored placement of 1 turns this into 0, 1, 2.
std::vector<int32_t> ContestProgressView::RankOrder(
    const std::optional<RaceMetaParams>& metaParams) const {
    std::vector<int32_t> ordered(_participants.size());
    std::iota(ordered.begin(), ordered.end(), 0);
    // The stable sort leaves participants of equal placement in the server's order.
    std::stable_sort(ordered.begin(), ordered.end(), [this](int32_t a, int32_t b) {
        return _participants[static_cast<std::size_t>(a)].Placement <
               _participants[static_cast<std::size_t>(b)].Placement;
    });
    if (!metaParams || metaParams->IsEmpty())
        return ordered;
    const auto player = std::find_if(ordered.begin(), ordered.end(), [this](int32_t i) {
        return _participants[static_cast<std::size_t>(i)].IsPlayer;
    });
    if (player == ordered.end()) {
        QuarloLogger::Error(
            "Order contest participants has failed because player model hasn't found");
        return ordered;
    }
    // A state can hold a status or participants and still lack a placement, so IsEmpty alone does
    // not cover this case.
    if (_playerParticipantMetaParams.LastVisiblePlacement == RaceMetaParams::NONE)
        return ordered;
    // Read before the erase, which invalidates the iterator.
    const int32_t index = *player;
    ordered.erase(player);
    // A stored rank outside the list is kept at its nearer end.
    const auto count = static_cast<int32_t>(ordered.size()) + 1;
    // The count includes the player just taken out, so it is at least 1 and the clamp's bounds are
    // valid. With three participants, a stored rank of 9 becomes 3 and the player is inserted at
    // offset 2, the end.
    const int32_t rank = std::clamp(_playerParticipantMetaParams.LastVisiblePlacement, 1, count);
    ordered.insert(ordered.begin() + (rank - 1), index);
    return ordered;
}

engine::Task<void> ContestProgressView::ReorderParticipants(
    std::optional<RaceMetaParams> metaParams, bool showAnim) {
    return MoveParticipantsByTheirPlacement(RankOrder(metaParams), showAnim);
}

engine::Task<void> ContestProgressView::MoveParticipantsByTheirPlacement(
    std::vector<int32_t> ordered, bool showAnim) {
    std::vector<engine::Task<void>> moves;
    for (std::size_t k = 0; k < ordered.size(); ++k) {
        const auto index = static_cast<std::size_t>(ordered[k]);
        // A missing panel is skipped but its rank is still used up, so the panels after it keep
        // their proper places.
        if (index < _contestPanelsViews.size() && _contestPanelsViews[index])
            moves.push_back(AnimateParticipantPanelsChange(_contestPanelsViews[index].Get(),
                                                           static_cast<int32_t>(k) + 1, showAnim));
    }
    return AwaitAll(std::move(moves));
}

engine::Task<void> ContestProgressView::AnimateParticipantPanelsChange(ContestPanelView* panel,
                                                                       int32_t newPlacement,
                                                                       bool showAnim) {
    // A placement of 0 wraps to the largest size_t and is caught by the range check below, as is a
    // rank beyond the last place.
    const auto place = static_cast<std::size_t>(newPlacement - 1);
    if (place >= _panelsPositions.size() || !_panelsPositions[place])
        return engine::CompletedTask();
    return panel->AnimateParticipantPanelChange(_panelsPositions[place]->AnchoredPosition().y,
                                                showAnim);
}

engine::Task<void> ContestProgressView::AnimateAllParticipantsJoining(bool immediate) {
    bool allActive = false;
    std::vector<engine::Task<void>> joins = StartJoining(Panels(), immediate, allActive);
    // At the first hidden panel the joining ends at once, without medals.
    if (!allActive)
        return engine::CompletedTask();
    // The medals are waited for together with the joins, not after them.
    joins.push_back(AnimatePlacementMedalsEnter(false));
    return AwaitAll(std::move(joins));
}

engine::Task<void> ContestProgressView::AnimateAllParticipantsProgress(bool, bool) {
    return Run(
        [](ContestProgressView* self) -> engine::Task<void> {
            // The panels join in immediate mode, still in the last-seen order, before the move
            // starts.
            auto joined = self->AnimateAllParticipantsJoining(true);
            co_await joined;
            // The slide needs a known old rank that differs from the current one: 4 before and 2
            // now moves the panels, NONE does not.
            if (self->_playerParticipantModel &&
                self->_playerParticipantMetaParams.LastVisiblePlacement != RaceMetaParams::NONE &&
                self->_playerParticipantMetaParams.LastVisiblePlacement !=
                    self->_playerParticipantModel->Placement) {
                // Passing no state makes RankOrder return the current order, which is the target
                // of the slide.
                auto reorder = self->ReorderParticipants(std::nullopt, true);
                co_await reorder;
            }
            // The scores follow once the slide has ended. The list is a local of the coroutine, so
            // the tasks live on while WhenAll waits for them.
            std::vector<engine::Task<void>> scores;
            for (const auto& panel : self->_contestPanelsViews)
                if (panel && panel->GameObject().ActiveSelf())
                    scores.push_back(panel->AnimateParticipantScoreChange());
            co_await engine::WhenAll(scores);
        },
        this);
}

engine::Task<void> ContestProgressView::AnimatePlacementMedalsEnter(bool didPlacementChanged) {
    std::vector<ParticipantPanelView*> shown = Panels();
    // The minimum lets the list shrink but not grow, as growing would add null panels: five panels
    // and three participants leave the first three.
    shown.resize(std::min(shown.size(), _participants.size()));
    return MedalsEnter(shown, didPlacementChanged);
}

engine::Task<void> ContestProgressView::AnimatePlacementMedalsExit() {
    std::vector<engine::Task<void>> exits;
    for (std::size_t i = 0; i < _contestPanelsViews.size() && i < _participants.size(); ++i)
        if (_contestPanelsViews[i])
            exits.push_back(_contestPanelsViews[i]->AnimateMedalExit());
    return AwaitAll(std::move(exits));
}

// Completes at once and changes nothing; this view brings in its medals while the participants
// join.
engine::Task<void> ContestProgressView::AnimatePlacementMedalsChange(bool, RaceMetaParams) {
    return engine::CompletedTask();
}

engine::Task<void> ContestProgressView::AnimateAllParticipantsHide(int32_t participantsCount) {
    // The request is capped at the number shown: asking for 10 with 4 on display passes 4.
    return HideViews(Panels(), std::min(participantsCount, _participantsCount));
}
