/*
 * Plain comparisons on the status; Unknown and CanceledRequest, for example, are neither a success
 * nor a network error.
 */
#include "platform/rest/ResponseStatusExtensions.h"

bool ResponseStatusExtensions::IsSuccess(ResponseStatus status) {
    return status == ResponseStatus::Success;
}

bool ResponseStatusExtensions::IsNetworkError(ResponseStatus status) {
    return status == ResponseStatus::NetworkError || status == ResponseStatus::Timeout;
}
