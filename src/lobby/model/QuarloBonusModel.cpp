/*
 * Refills the bonus list from a JSON array and finds a bonus in it by a linear scan over the
 * kinds.
 */
#include "lobby/model/QuarloBonusModel.h"

#include "lobby/model/QuarloBonusModelParser.h"
#include "platform/common/ActionUtilities.h"
#include "platform/logging/QuarloLogger.h"

void QuarloBonusModel::ParseBonuses(const engine::Json* jsonNode) {
    // Drops the previous bonuses before the check, so bad input leaves no stale ones behind.
    m_bonuses.emplace();
    if (jsonNode == nullptr || !jsonNode->is_array()) {
        QuarloLogger::Warn("Bonus data is not an array; the bonus list stays empty.");
        return;
    }
    for (const engine::Json& element : *jsonNode) {
        if (auto bonus = QuarloBonusModelParser::ParseBonus(element))
            m_bonuses->push_back(std::move(bonus));
    }
    ActionUtilities::SafeInvoke(OnBonusDataSet);
}

QuarloBonus* QuarloBonusModel::FindBonus(QuarloBonus::BonusTypes type) const {
    if (!m_bonuses)
        return nullptr;
    for (const auto& bonus : *m_bonuses) {
        // Entries are dereferenced unchecked, so a list given to SetBonuses must hold no null.
        if (bonus->bonusType() == type)
            return bonus.get();
    }
    return nullptr;
}
