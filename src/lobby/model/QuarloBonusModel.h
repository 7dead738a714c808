#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/data/Json.h"
#include "engine/events/Event.h"
#include "lobby/model/QuarloBonus.h"

// The player's bonuses from the login answer's "bos": one object per bonus
// the server offers, in the server's order, replaced as a whole by every
// parse (the objects are new each time, so a view looks its bonus up again
// after OnBonusDataSet).
//
//   model.ParseBonuses(login["bos"]);
//   if (auto* hourly = model.FindBonus(QuarloBonus::BonusTypes::Hourly)) ...
//
// Owned by QuarloBonusController (QO::M().Bonus()). Main thread only.
class QuarloBonusModel {
public:
    using BonusList = std::vector<std::shared_ptr<QuarloBonus>>;

    QuarloBonusModel() = default;
    QuarloBonusModel(const QuarloBonusModel&) = delete;
    QuarloBonusModel& operator=(const QuarloBonusModel&) = delete;

    // Empties the list, then fills it from a JSON array and raises
    // OnBonusDataSet once. Anything but an array (null included) leaves the
    // list empty, with a Warn line, and raises nothing. Elements the parser
    // gives no bonus for are skipped; the others are kept in order.
    void ParseBonuses(const engine::Json* jsonNode);
    // The first bonus whose bonusType is type, or null (also before the first
    // parse). Owned by the model; valid until the next parse.
    QuarloBonus* FindBonus(QuarloBonus::BonusTypes type) const;

    // The bonuses of the last parse, or nullopt before the first.
    const std::optional<BonusList>& Bonuses() const { return m_bonuses; }
    void SetBonuses(std::optional<BonusList> bonuses) { m_bonuses = std::move(bonuses); }

    engine::Event<> OnBonusDataSet;

private:
    std::optional<BonusList> m_bonuses;
};
