#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "platform/rest/Response.h"
#include "platform/user/LoginActionRegistration.h"

// The player's A/B experiment variants, read from the login answer's "ab"
// (objects with "id" and "vVe") after every login, and the values any
// module reads or runs an action on:
//
//   if (auto* experiments = QO::C().Experiments())
//       experiments->RunIf(5, "BACK_TO_LOBBY", goToLobby, goToMatch);
//
// A scene component: the first one created registers itself as
// QO::C().Experiments() and its login reader (which runs at once when a
// login has already completed); a later one destroys its own object. Until a
// login answer was read every value is absent, and readers fall back to
// their defaults. Main thread only.
class QuarloExperimentController : public engine::Component {
public:
    // The experiment's value, or nullopt when the login did not assign it.
    std::optional<std::string> TryGetValue(int32_t expId) const;
    // The experiment's value read as a whole number: the whole text in
    // decimal digits with an optional minus sign, within 32 bits; nullopt
    // when unassigned or anything else ("+1", " 1", "1x", "").
    std::optional<int32_t> TryGetWholeNumber(int32_t expId) const;
    // The current controller's whole number for the experiment when it is
    // not negative; nullopt without a controller, unassigned, or any other
    // value (a negative number switches an experiment off).
    static std::optional<int32_t> CurrentNonNegativeNumber(int32_t expId);
    // Runs ifAction when the experiment's value is exactly expectedVal
    // (case-sensitive); otherwise elseAction, when given.
    void RunIf(int32_t expId, const std::string& expectedVal, const std::function<void()>& ifAction,
               const std::function<void()>& elseAction = {});
    // True when experimentVal equals expectedVal and there is an action;
    // otherwise false with an Error line (blank value, blank expectation, no
    // action) or an Info line (values differ).
    static bool ValidateExperiment(const std::optional<std::string>& experimentVal,
                                   const std::string& expectedVal,
                                   const std::function<void()>& actionToRun);
    const std::map<int32_t, std::string>& GetAllExperiments() const { return experiments; }

    // Replaces the values with the answer's "ab". Never throws: a section
    // that is not an array leaves none (Warn line), an element without an
    // integer "id" or a text "vVe" is skipped and a repeated id keeps its
    // first value (Warn lines); the rest of the array is still read.
    void ParseLogin(const Response& response);

protected:
    void Created() override;

private:
    std::map<int32_t, std::string> experiments;
    LoginActionRegistration m_onLogin;
};
