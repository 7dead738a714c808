/*
 * Copies progress records into the live race model, then tells its observers. Each update writes
 * its fields before it raises OnModelUpdate, so a handler sees the new state as a whole.
 */
#include "race/model/RaceModel.h"

#include "race/model/RaceProgressModel.h"

namespace {

std::string BundleAt(const std::vector<std::string>& bundles, size_t index) {
    return index < bundles.size() ? bundles[index] : std::string();
}

}  // namespace

void RaceModel::UpdateProgress(const RaceProgressModel& progress) {
    RaceStatus = progress.Status();
    RaceEndTime = progress.RaceEndDate();
    RaceEventId = progress.RaceEventId();
    RaceVictoryThreshold = progress.VictoryThreshold();
    RaceParticipants = progress.Participants();
    RacePlacementRewards = progress.RacePlacementRewards();
    // With a single path in the list, the lobby button gets it and the other two are cleared.
    LobbyButtonBundleSource = BundleAt(progress.AssetsBundles(), 0);
    JoinRaceBundleSource = BundleAt(progress.AssetsBundles(), 1);
    RaceBundleSource = BundleAt(progress.AssetsBundles(), 2);
    OnModelUpdate.Invoke();
}

void RaceModel::UpdateEndGameProgress(const RaceProgressModel& progress) {
    // A push record holds 0 or empty lists for the remaining fields; copying those would wipe the
    // values of the last full refresh.
    RaceStatus = progress.Status();
    RaceEventId = progress.RaceEventId();
    RaceParticipants = progress.Participants();
    OnModelUpdate.Invoke();
}

// The pointer leads into RaceParticipants, so do not keep it across an update, which reassigns
// that list.
const RaceParticipantModel* RaceModel::GetPlayerParticipantModel() const {
    return RaceParticipants.empty() ? nullptr : &RaceParticipants.front();
}
