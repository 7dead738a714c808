#pragma once

#include <memory>
#include <optional>

#include "engine/data/Json.h"

#include "platform/rest/status/ResponseStatus.h"

// The result of every REST call: how it ended and the answer object the
// server returned for the command, if any. Immutable; copies share the JSON.
//
// For Success and JsonStsNotSuccess JsonNode() is the answer object (the value
// under the command's key in the body), so a caller can read "eNr" from a
// failed answer; for the other statuses it is null unless the producer says
// otherwise. (Inside the class the enumeration is spelled ::ResponseStatus,
// since the accessor carries its name.)
class Response {
public:
    // Unknown, without JSON.
    Response() = default;
    // A response with exactly these values.
    explicit Response(::ResponseStatus responseStatus,
                      std::shared_ptr<const engine::Json> jsonNode = nullptr);
    // Success when success is present and true, otherwise Unknown.
    Response(std::optional<bool> success, std::shared_ptr<const engine::Json> jsonNode);

    // The answer object, or null. Owned by the response (and its copies).
    const engine::Json* JsonNode() const { return m_jsonNode.get(); }
    const std::shared_ptr<const engine::Json>& SharedJsonNode() const { return m_jsonNode; }
    ::ResponseStatus ResponseStatus() const { return m_responseStatus; }

    // True exactly when the status is Success.
    bool Success() const;
    // True exactly when the status is NetworkError or Timeout.
    bool DidFailBecauseOfNetworkError() const;

private:
    ::ResponseStatus m_responseStatus = ::ResponseStatus::Unknown;
    std::shared_ptr<const engine::Json> m_jsonNode;
};
