#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/net/Bytes.h"
#include "engine/net/HttpHeaders.h"

namespace engine {

enum class HttpMethod { Get, Post };

// One HTTP exchange to start with HttpClient. A plain value; the client keeps
// its own copy.
struct HttpRequest {
    HttpMethod Method = HttpMethod::Get;
    // http or https only; other schemes fail as a ConnectionError.
    std::string Url;
    // Sent in this order, after libcurl's own Host and Accept lines (a field
    // given here replaces libcurl's of the same name); for POST, libcurl's
    // Content-Length follows them. No Content-Type is added when none is
    // given. A name or value with a line break or NUL refuses the whole
    // request (ConnectionError "Invalid request header"), so that a value
    // taken from outside cannot add fields of its own.
    HttpHeaders Headers;
    // Sent for POST (possibly empty); ignored for GET.
    Bytes Body;
    // Whole seconds for the whole exchange, connecting included. None (or a
    // value of 0 or below) means no limit.
    std::optional<int32_t> TimeoutSeconds;
    // Most body bytes accepted from the final answer. A longer body (declared
    // or as it arrives) aborts the exchange as a ConnectionError "Response
    // body too large". None means kDefaultMaxBodyBytes: every answer is
    // bounded, so that an endless body cannot exhaust memory.
    std::optional<size_t> MaxBodyBytes;
    // Whole seconds in which at least one byte must arrive (of the head or
    // the body, counted from the start); an exchange that receives nothing
    // for longer fails as a Timeout "Download stalled", however fast it was
    // before. One that keeps receiving, however slowly, is not cut by it:
    // bound it with TimeoutSeconds. None (or a value of 0 or below) means no
    // limit.
    std::optional<int32_t> StallSeconds;

    // The body cap of a request that sets none.
    static constexpr size_t kDefaultMaxBodyBytes = 16 * 1024 * 1024;
};

}  // namespace engine
