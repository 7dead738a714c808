/*
 * Turns the login answer's "ab" array into a map from experiment id to text and answers lookups
 * from it. ParseLogin is the only writer and rebuilds the map at each login, so a value can change
 * or vanish between two logins. The number readers build on the text lookup and pass its absence
 * on as nullopt, while RunIf puts the same lookup through ValidateExperiment to choose an action.
 */
#include "platform/analytics/QuarloExperimentController.h"

#include <charconv>
#include <system_error>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/common/LenientJson.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/logging/QuarloLogger.h"

QuarloExperimentController* QuarloControllers::Experiments() {
    return Find<QuarloExperimentController>();
}

void QuarloExperimentController::Created() {
    // Returning before the registration keeps a duplicate from reading logins while its object is
    // being destroyed.
    if (!QO::C().Claim(this)) {
        engine::Destroy(&GameObject());
        return;
    }
    // The loader scene comes before the user controller: the reader waits
    // for it.
    m_onLogin.Register([this](const Response& response) { ParseLogin(response); });
}

std::optional<std::string> QuarloExperimentController::TryGetValue(int32_t expId) const {
    auto it = experiments.find(expId);
    if (it == experiments.end())
        return std::nullopt;
    return it->second;
}

std::optional<int32_t> QuarloExperimentController::TryGetWholeNumber(int32_t expId) const {
    const std::optional<std::string> value = TryGetValue(expId);
    if (!value || value->empty())
        return std::nullopt;
    int32_t number = 0;
    const char* end = value->data() + value->size();
    const auto [stop, error] = std::from_chars(value->data(), end, number);
    // Both checks are needed. "12x" gives 12 without an error but stops before the end, while
    // "3000000000" uses up all its digits and fails as out of range.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return number;
}

std::optional<int32_t> QuarloExperimentController::CurrentNonNegativeNumber(int32_t expId) {
    const QuarloExperimentController* experiments = QO::C().Experiments();
    if (experiments == nullptr)
        return std::nullopt;
    const std::optional<int32_t> number = experiments->TryGetWholeNumber(expId);
    // Zero passes: "0" gives 0, while "-1" gives nullopt just as an unassigned experiment does.
    if (!number || *number < 0)
        return std::nullopt;
    return number;
}

void QuarloExperimentController::RunIf(int32_t expId, const std::string& expectedVal,
                                       const std::function<void()>& ifAction,
                                       const std::function<void()>& elseAction) {
    // ifAction is handed over only to be tested for presence; ValidateExperiment does not call it.
    // Without an ifAction the check fails, so elseAction runs even when the values match.
    if (ValidateExperiment(TryGetValue(expId), expectedVal, ifAction))
        ifAction();
    else if (elseAction)
        elseAction();
}

bool QuarloExperimentController::ValidateExperiment(const std::optional<std::string>& experimentVal,
                                                    const std::string& expectedVal,
                                                    const std::function<void()>& actionToRun) {
    // The first failing check decides the log line, and passing this one is what makes it valid to
    // dereference experimentVal further down.
    if (!experimentVal || GeneralUtilities::IsEmptyOrWhiteSpace(*experimentVal)) {
        QuarloLogger::Error("Experiment value is empty. Ensure provided experiment id is correct.");
        return false;
    }
    if (GeneralUtilities::IsEmptyOrWhiteSpace(expectedVal)) {
        QuarloLogger::Error("Cannot expect a null or empty experiment value.");
        return false;
    }
    if (!actionToRun) {
        QuarloLogger::Error("Cannot provide an empty action to run.");
        return false;
    }
    if (*experimentVal == expectedVal)
        return true;
    QuarloLogger::Info("Values do not match. Expected " + expectedVal + ", experiment value is " +
                       *experimentVal);
    return false;
}

void QuarloExperimentController::ParseLogin(const Response& response) {
    // Cleared before anything is checked, so an answer without a usable "ab" leaves no values
    // instead of those of the previous login.
    experiments.clear();
    const engine::Json* ab = LenientJson::Member(response.JsonNode(), "ab");
    if (ab == nullptr)
        return;
    if (!ab->is_array()) {
        QuarloLogger::Warn("Login answer's \"ab\" is not an array; no experiments are loaded.");
        return;
    }
    for (const engine::Json& element : *ab) {
        const auto id = LenientJson::Int32(LenientJson::Member(&element, "id"));
        if (!id) {
            QuarloLogger::Warn("Experiment skipped: no integer \"id\": " + element.dump());
            continue;
        }
        const auto value = LenientJson::Text(&element, "vVe");
        if (!value) {
            QuarloLogger::WarnFormat("Experiment {0} skipped: no text \"vVe\"", *id);
            continue;
        }
        // With id 5 sent as "A" and then as "B", "A" stays. emplace alone would keep it too, but
        // without the Warn line.
        if (experiments.contains(*id)) {
            QuarloLogger::WarnFormat("Experiment {0} is assigned twice; its first value {1} stays",
                                     *id, experiments[*id]);
            continue;
        }
        experiments.emplace(*id, *value);
        QuarloLogger::Log("Experiment loaded: [{0}:{1}]", LoggingLevel::Info, *id, *value);
    }
}
