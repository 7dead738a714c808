#pragma once

#include <string>

#include "platform/rest/status/ResponseStatus.h"

// How a feature module reports that one of its REST commands failed; the
// host decides what to show.
class ICommsGameAdapter {
public:
    virtual ~ICommsGameAdapter() = default;

    // 1. The command failed for a reason not known.
    virtual void OnCommsError(const std::string& command) = 0;
    // 2. The command failed with that status.
    virtual void OnCommsError(const std::string& command, ResponseStatus failureReason) = 0;

protected:
    ICommsGameAdapter() = default;
};
