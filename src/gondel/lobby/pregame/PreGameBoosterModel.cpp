/*
 * Holds one booster's data and derives its display state from the server's codes or, when those
 * are missing, from the player's level and the time left. The constructor only stores its
 * arguments, so UpdateBoosterState has to be called before the state means anything. The state is
 * not recomputed by the two setters, and only the count setter notifies listeners.
 */
#include "gondel/lobby/pregame/PreGameBoosterModel.h"

#include <utility>

#include "platform/common/ActionUtilities.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloModels.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/user/QuarloPlatformUserModel.h"

PreGameBoosterModel::PreGameBoosterModel(BoostersTypes boosterType, int64_t inventroyCount,
                                         int32_t minLevel, std::string bannerLocation,
                                         std::string boosterSymbol, int64_t timeLimitedDuration,
                                         std::string boosterStatus,
                                         std::string boosterAvailabilityType, bool isLockedSelected)
    : m_boosterType(boosterType),
      m_inventroyCount(inventroyCount),
      m_minLevel(minLevel),
      m_bannerLocation(std::move(bannerLocation)),
      m_boosterSymbol(std::move(boosterSymbol)),
      m_timeLimitedDuration(timeLimitedDuration),
      m_boosterStatus(std::move(boosterStatus)),
      m_boosterAvailabilityType(std::move(boosterAvailabilityType)),
      m_isLockedSelected(isLockedSelected) {}

void PreGameBoosterModel::UpdateBoosterState() {
    // One blank code is enough to take this path; a valid status without an availability type is
    // ignored.
    if (GeneralUtilities::IsEmptyOrWhiteSpace(m_boosterStatus) ||
        GeneralUtilities::IsEmptyOrWhiteSpace(m_boosterAvailabilityType)) {
        // Answers of older servers carry no codes: the level and the time
        // left decide.
        const QuarloPlatformUserModel* user = QO::M().User();
        const int32_t level = user != nullptr ? user->GetLevel() : 0;
        // With a minimum level of 10, level 9 is Locked whatever time is left. At level 10, a
        // duration of 0 or less gives Active and 3600 gives TimeLimited.
        if (level < m_minLevel)
            m_preGameBoosterState = PreGameBoostersStates::Locked;
        else if (m_timeLimitedDuration < 1)
            m_preGameBoosterState = PreGameBoostersStates::Active;
        else
            m_preGameBoosterState = PreGameBoostersStates::TimeLimited;
        return;
    }
    // The comparison is exact, so a lowercase "a" counts as invalid and locks the booster.
    const bool statusValid = m_boosterStatus == STATUS_ACTIVE || m_boosterStatus == STATUS_LOCKED;
    const bool typeValid = m_boosterAvailabilityType == AVAILABILITY_TYPE_REGULAR ||
                           m_boosterAvailabilityType == AVAILABILITY_TYPE_TIME_LIMITED;
    if (!statusValid || !typeValid) {
        QuarloLogger::Error("Invalid booster status or type.Status is " + m_boosterStatus +
                            ", must be A or L.Type is " + m_boosterAvailabilityType +
                            ", must be R or T.Setting booster to locked state.");
        m_preGameBoosterState = PreGameBoostersStates::Locked;
        return;
    }
    // The lock wins over the availability type: "L" with "T" is Locked, not TimeLimited. Past this
    // check the status can only be "A", so the type alone decides.
    if (m_boosterStatus == STATUS_LOCKED)
        m_preGameBoosterState = PreGameBoostersStates::Locked;
    else if (m_boosterAvailabilityType == AVAILABILITY_TYPE_REGULAR)
        m_preGameBoosterState = PreGameBoostersStates::Active;
    else
        m_preGameBoosterState = PreGameBoostersStates::TimeLimited;
}

// Raises no event, so a view sees the new flag only when it next reads IsLockedSelected.
void PreGameBoosterModel::ChangeBoosterLockedSelectionStatus(bool newStatus) {
    m_isLockedSelected = newStatus;
}

void PreGameBoosterModel::ChangeBoosterCount(int64_t newCount) {
    // Stored before the event is raised, so that handlers reading InventroyCount get the new
    // number. The event is raised even when the count is unchanged.
    m_inventroyCount = newCount;
    ActionUtilities::SafeInvoke(OnBoosterDataChanged);
}
