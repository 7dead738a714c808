#pragma once

#include <cstdint>

// How a REST call ended. The values are part of the contract with feature
// modules (they are compared and stored as numbers).
enum class ResponseStatus : int32_t {
    // Not known: a Response built from a yes/no outcome that was no or absent.
    Unknown = 0,
    // The answer object's "sts" was "S"; or a yes/no outcome that was yes.
    Success = 1,
    // Refused before sending because of the call's own arguments, or because
    // the request could not be built (invalid login token, no signing key).
    FailedSanityCheck = 2,
    // A login taken over by another device; the REST client never gives it.
    ConnectedFromAnotherDevice = 3,
    // Cancelled by the global cancellation or by the caller's token.
    CanceledRequest = 4,
    // A network failure; the REST client reports those as Timeout instead.
    NetworkError = 5,
    // Every allowed attempt failed (connection, time-out, HTTP error without
    // a usable answer).
    Timeout = 6,
    // The transfer worked but the body held no usable answer object.
    InvalidResponseJson = 7,
    // The answer object was there but its "sts" was not "S"; its "eNr"
    // carries the error number.
    JsonStsNotSuccess = 8,
};
