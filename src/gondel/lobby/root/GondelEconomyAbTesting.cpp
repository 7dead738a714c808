/*
 * Turns the experiment's number into an economy type, with energy as the answer whenever the
 * number is absent or unknown.
 */
#include "gondel/lobby/root/GondelEconomyAbTesting.h"

#include <optional>
#include <string>

#include "platform/analytics/QuarloExperimentController.h"
#include "platform/logging/QuarloLogger.h"

EconomyType GondelEconomyAbTesting::DetermineEconomyTypeFromExperiment() const {
    const std::optional<int32_t> number =
        QuarloExperimentController::CurrentNonNegativeNumber(ECONOMY_FLOW_AB_TESTING_ID);
    // This tests whether a number is there, not whether it differs from zero: an assigned 0 passes
    // on, is logged and is matched by the switch.
    if (!number)
        return EconomyType::EnergyEconomy;
    QuarloLogger::DebugFormat("Economy AB Testing- ExperimentData:{0}", *number);
    switch (*number) {
        case ENERGY_ECONOMY_VALUE:
            return EconomyType::EnergyEconomy;
        case GEMS_ECONOMY_VALUE:
            return EconomyType::GemsEconomy;
        case COINS_ECONOMY_VALUE:
            return EconomyType::CoinsEconomy;
        case CRAFTING_TOKEN_ECONOMY_VALUE:
            return EconomyType::CraftingTokenEconomy;
        default:
            // A number such as 7 ends here, so a value added to the experiment needs its own case
            // before it has an effect.
            QuarloLogger::WarnFormat("Unexpected economy value: {0}, setting it as energy economy.",
                                     *number);
            return EconomyType::EnergyEconomy;
    }
}
