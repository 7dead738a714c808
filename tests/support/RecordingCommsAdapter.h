#pragma once

#include <string>
#include <vector>

#include "platform/contract/ICommsGameAdapter.h"

// A comms adapter that records every report: the command text, and for the
// second form " | " and the status number after it.
class RecordingCommsAdapter : public ICommsGameAdapter {
public:
    void OnCommsError(const std::string& command) override { errors.push_back(command); }
    void OnCommsError(const std::string& command, ResponseStatus failureReason) override {
        errors.push_back(command + " | " + std::to_string(static_cast<int>(failureReason)));
    }

    std::vector<std::string> errors;
};
