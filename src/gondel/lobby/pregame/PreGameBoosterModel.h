#pragma once

#include <cstdint>
#include <string>

#include "engine/events/Event.h"
#include "gondel/lobby/pregame/BoostersTypes.h"
#include "gondel/lobby/pregame/PreGameBoostersStates.h"

// One booster of the pre-game answer, as the booster panel shows it: what
// it is, how many the player owns, whether it is locked, time-limited or
// locked into the player's selection. Made by the pre-game controller from
// the answer and shared (std::shared_ptr) by the boosters model, the
// popup's view data and the kept selection. Not copyable: views hold its
// event. Main thread only.
class PreGameBoosterModel {
public:
    static constexpr const char* STATUS_ACTIVE = "A";
    static constexpr const char* STATUS_LOCKED = "L";
    static constexpr const char* AVAILABILITY_TYPE_REGULAR = "R";
    static constexpr const char* AVAILABILITY_TYPE_TIME_LIMITED = "T";

    // The fields as read; the state is Locked until UpdateBoosterState.
    PreGameBoosterModel(BoostersTypes boosterType, int64_t inventroyCount, int32_t minLevel,
                        std::string bannerLocation, std::string boosterSymbol,
                        int64_t timeLimitedDuration, std::string boosterStatus,
                        std::string boosterAvailabilityType, bool isLockedSelected);
    PreGameBoosterModel(const PreGameBoosterModel&) = delete;
    PreGameBoosterModel& operator=(const PreGameBoosterModel&) = delete;

    // Raised by ChangeBoosterCount.
    engine::Event<> OnBoosterDataChanged;

    BoostersTypes BoosterType() const { return m_boosterType; }
    // 64-bit like every quantity of goods: booster goods add to it.
    int64_t InventroyCount() const { return m_inventroyCount; }
    int32_t MinLevel() const { return m_minLevel; }
    // The in-app-message location of the booster's out-of-stock offer.
    const std::string& BannerLocation() const { return m_bannerLocation; }
    // The booster's card code, which names its icon.
    const std::string& BoosterSymbol() const { return m_boosterSymbol; }
    // Seconds left on a time-limited booster.
    int64_t TimeLimitedDuration() const { return m_timeLimitedDuration; }
    const std::string& BoosterStatus() const { return m_boosterStatus; }
    const std::string& BoosterAvailabilityType() const { return m_boosterAvailabilityType; }
    bool IsLockedSelected() const { return m_isLockedSelected; }
    PreGameBoostersStates PreGameBoosterState() const { return m_preGameBoosterState; }

    // Derives the state. Without a status or an availability (empty or
    // blank) by the player's level (platform user model; level 0 without
    // one): Locked below MinLevel, else Active without time left, else
    // TimeLimited. Otherwise by the two codes: "L" Locked, "A" with "R"
    // Active, "A" with "T" TimeLimited; any other code is logged as an Error
    // line and gives Locked.
    void UpdateBoosterState();
    void ChangeBoosterLockedSelectionStatus(bool newStatus);
    // Sets the count, then raises OnBoosterDataChanged.
    void ChangeBoosterCount(int64_t newCount);

private:
    BoostersTypes m_boosterType;
    int64_t m_inventroyCount;
    int32_t m_minLevel;
    std::string m_bannerLocation;
    std::string m_boosterSymbol;
    int64_t m_timeLimitedDuration;
    std::string m_boosterStatus;
    std::string m_boosterAvailabilityType;
    bool m_isLockedSelected;
    PreGameBoostersStates m_preGameBoosterState = PreGameBoostersStates::Locked;
};
