#include "gondel/lobby/root/GondelEconomyAbTesting.h"

#include <charconv>
#include <optional>
#include <string>
#include <system_error>

#include "platform/analytics/QuarloExperimentController.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"

EconomyType GondelEconomyAbTesting::DetermineEconomyTypeFromExperiment() const {
    const QuarloExperimentController* experiments = QO::C().Experiments();
    const std::optional<std::string> value =
        experiments != nullptr ? experiments->TryGetValue(ECONOMY_FLOW_AB_TESTING_ID)
                               : std::nullopt;
    if (!value || value->empty())
        return EconomyType::EnergyEconomy;
    int32_t number = 0;
    const char* end = value->data() + value->size();
    const auto [stop, error] = std::from_chars(value->data(), end, number);
    if (error != std::errc() || stop != end || number < 0)
        return EconomyType::EnergyEconomy;
    QuarloLogger::DebugFormat("Economy AB Testing- ExperimentData:{0}", number);
    switch (number) {
        case ENERGY_ECONOMY_VALUE:
            return EconomyType::EnergyEconomy;
        case GEMS_ECONOMY_VALUE:
            return EconomyType::GemsEconomy;
        case COINS_ECONOMY_VALUE:
            return EconomyType::CoinsEconomy;
        case CRAFTING_TOKEN_ECONOMY_VALUE:
            return EconomyType::CraftingTokenEconomy;
        default:
            QuarloLogger::WarnFormat("Unexpected economy value: {0}, setting it as energy economy.",
                                     number);
            return EconomyType::EnergyEconomy;
    }
}
