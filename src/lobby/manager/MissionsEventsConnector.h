#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tasks/Task.h"
#include "missions/model/ChallengeTypes.h"
#include "ui/IBitEventsConnector.h"

// Other modules' events refresh the progress of the missions that count them:
// a claimed rewarded video, a goods exchange of an in-app message, a village
// tier completed, structures built during a village visit (pulled when the
// player leaves the village) and mission goods ("MI") added to the player.
// Once the missions controller exists it waits for each source (once per
// frame) and follows it for the rest of the run; the village portal is
// waited for at most 10 s of real time, and again after every scene load.
// Started once per run by QuarloBitEventsConnector. Main thread only.
class MissionsEventsConnector : public IBitEventsConnector {
public:
    static constexpr double PORTAL_WAIT_SECONDS = 10.0;

    MissionsEventsConnector();
    ~MissionsEventsConnector() override;

    // Starts the wiring and returns at once.
    void Initialize() override;

    // The ids of the missions of the missions model that hold a challenge of
    // challengeType or of one of otherChallengeTypes, each once, in the
    // missions' order. An id that is not a decimal number is left out.
    static std::vector<int64_t> GetMissionIdsWithRelevantChallenges(
        ChallengeTypes challengeType, const std::vector<ChallengeTypes>& otherChallengeTypes = {});

private:
    struct Wiring;
    static engine::Task<void> WaitForMissions(std::shared_ptr<Wiring> wiring);
    static engine::Task<void> WireCrafting(std::shared_ptr<Wiring> wiring);
    static engine::Task<void> WirePortal(std::shared_ptr<Wiring> wiring);
    static void RestartPortalWiring(const std::shared_ptr<Wiring>& wiring);
    // Starts the missions controller's pull of the missions counting these
    // challenge types, not awaited.
    static void PullMissionProgress(ChallengeTypes challengeType,
                                    const std::vector<ChallengeTypes>& otherChallengeTypes = {});

    // Shared with the waiting tasks, so that either may end first.
    std::shared_ptr<Wiring> m_wiring;
};
