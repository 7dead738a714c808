/*
 * Decides the bets switch by reading the experiment's number through the locator on each call; no
 * answer is kept between calls. A null controller counts as switched off, just as a missing or
 * negative number does.
 */
#include "gondel/flow/GondelAwardsDirector.h"

#include <optional>
#include <string>

#include "platform/analytics/QuarloExperimentController.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"

bool GondelAwardsDirector::CheckABTestStatus() {
    const QuarloExperimentController* experiments = QO::C().Experiments();
    if (experiments == nullptr)
        return false;
    const std::optional<int32_t> number = experiments->TryGetWholeNumber(BETS_EXPERIMENT_ID);
    if (!number || *number < 0)
        return false;
    QuarloLogger::DebugFormat("Bets AB Testing- ExperimentData:{0} abTestingId:{1}",
                              *experiments->TryGetValue(BETS_EXPERIMENT_ID), AB_TESTING_ID);
    return *number == AB_TESTING_ID;
}
