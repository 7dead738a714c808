#pragma once

#include <memory>
#include <vector>

#include "engine/events/Event.h"
#include "gondel/lobby/pregame/PreGameBoosterModel.h"

class QuarloGoodsList;

// The boosters of the last pre-game answer, in the order of the booster
// panel's slots. Main thread only.
class PreGameBoostersModel {
public:
    using BoosterList = std::vector<std::shared_ptr<PreGameBoosterModel>>;

    // Raised after every SetBoosters.
    engine::Event<> OnBoosterDataUpdated;

    // Replaces the list as a whole, then raises OnBoosterDataUpdated.
    void SetBoosters(BoosterList list);
    // For each good of exactly the kind GoodBooster ("BX"; derived and other
    // booster kinds do not count), adds its quantity to the count of the
    // first booster whose type is the good's id (ChangeBoosterCount, so
    // that booster raises its event); goods of no booster are skipped.
    void UpdateDataFromGoods(const QuarloGoodsList& addedGoods);
    const BoosterList& Boosters() const { return m_boosters; }

private:
    BoosterList m_boosters;
};
