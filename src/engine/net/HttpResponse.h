#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/Bytes.h"
#include "engine/net/HttpHeaders.h"

namespace engine {

enum class HttpOutcome {
    Completed,        // an answer with a status below 400
    ConnectionError,  // no answer: refused, unresolvable, cut off, bad request
    ProtocolError,    // an answer with a status of 400 or above
    Timeout,          // the whole-exchange time-out passed
    Cancelled,        // HttpClient::Cancel, or the client was destroyed
};

// The result of one exchange, delivered on the main thread.
struct HttpResponse {
    HttpOutcome Outcome = HttpOutcome::ConnectionError;
    // The final status after redirects; 0 when no answer arrived.
    int32_t Status = 0;
    // The final answer's header fields, in arrival order.
    HttpHeaders Headers;
    // The raw body as received (never decompressed), also for a status of
    // 400 or above; empty for a time-out, a connection error or a cancel.
    Bytes Body;
    // "HTTP/1.1 {status} {reason}" for a ProtocolError; a transport
    // description ("Cannot connect to destination host", "Request timeout",
    // ...) for the other failures; empty when Completed.
    std::string ErrorText;

    // The value of the first header field with that name, compared without
    // case, or nullopt when there is none.
    std::optional<std::string> Header(std::string_view name) const;
    // The body as UTF-8 text, byte for byte.
    std::string Text() const;
    bool Succeeded() const { return Outcome == HttpOutcome::Completed; }
};

}  // namespace engine
