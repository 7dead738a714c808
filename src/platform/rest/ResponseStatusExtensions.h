#pragma once

#include "platform/rest/status/ResponseStatus.h"

// The two tests feature modules make on a ResponseStatus.
class ResponseStatusExtensions {
public:
    ResponseStatusExtensions() = delete;

    // True exactly for Success.
    static bool IsSuccess(ResponseStatus status);
    // True exactly for NetworkError and Timeout.
    static bool IsNetworkError(ResponseStatus status);
};
