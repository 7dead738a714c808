#pragma once

#include <cstdint>

#include "engine/events/Event.h"
#include "goods/QuarloGoodsList.h"

// The base of every bonus the server offers the player: what it pays and
// whether it can be claimed now. Built from the login answer's "bos" by
// QuarloBonusModelParser; the claim flows and the lobby's countdowns change
// the entitlement, and views listen to OnIsEntitledChange.
//
// A bonus object lives until the next login replaces the model's list.
// Not copyable (views subscribe to it). Main thread only.
class QuarloBonus {
public:
    // The kinds as the server sends them in "bTe".
    enum class BonusTypes : int32_t {
        Hourly = 1,
        LevelUp = 3,
        GeneralBonus = 5,
        Collectible = 6,
        Achievement = 7,
        Gift = 8,
        Invite = 10,
        RateUs = 11,
        Daily = 12,
        RewardedVideoBonus = 16,
        RewardedSlotVideoBonus = 19,
        RewardedHourlyVideoBonus = 20,
        RewardedVideoLevelUp = 23,
        RewardedVideoLoseInARow = 24,
        Redeem = 25,
        EnergyBonus = 222,
    };

    QuarloBonus() = default;
    virtual ~QuarloBonus() = default;
    QuarloBonus(const QuarloBonus&) = delete;
    QuarloBonus& operator=(const QuarloBonus&) = delete;

    QuarloGoodsList& GoodsList() { return m_goodsList; }
    const QuarloGoodsList& GoodsList() const { return m_goodsList; }
    void SetGoodsList(QuarloGoodsList goodsList) { m_goodsList = std::move(goodsList); }

    bool IsEntitled() const { return m_isEntitled; }
    // Stores the value, then raises OnIsEntitledChange with it, on every set
    // (also when the value did not change).
    void SetIsEntitled(bool isEntitled);

    // True when other is of exactly the same class and reports the same
    // bonusType; false for null.
    virtual bool Equals(const QuarloBonus* other) const;
    // The kind of this bonus.
    virtual BonusTypes bonusType() const = 0;

    engine::Event<bool> OnIsEntitledChange;

private:
    QuarloGoodsList m_goodsList;
    bool m_isEntitled = false;
};
