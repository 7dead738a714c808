#include "gondel/flow/GondelAwardsDirector.h"

#include <charconv>
#include <optional>
#include <string>
#include <system_error>

#include "platform/analytics/QuarloExperimentController.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"

bool GondelAwardsDirector::CheckABTestStatus() {
    const QuarloExperimentController* experiments = QO::C().Experiments();
    const std::optional<std::string> value =
        experiments != nullptr ? experiments->TryGetValue(BETS_EXPERIMENT_ID) : std::nullopt;
    if (!value)
        return false;
    int32_t number = 0;
    const char* end = value->data() + value->size();
    const auto [stop, error] = std::from_chars(value->data(), end, number);
    if (value->empty() || error != std::errc() || stop != end || number < 0)
        return false;
    QuarloLogger::DebugFormat("Bets AB Testing- ExperimentData:{0} abTestingId:{1}", *value,
                              AB_TESTING_ID);
    return number == AB_TESTING_ID;
}
