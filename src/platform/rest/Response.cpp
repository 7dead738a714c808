/*
 * Builds the immutable result of a REST call and answers its two yes/no questions by passing the
 * stored status to ResponseStatusExtensions.
 */
#include "platform/rest/Response.h"

#include <utility>

#include "platform/rest/ResponseStatusExtensions.h"

Response::Response(::ResponseStatus responseStatus, std::shared_ptr<const engine::Json> jsonNode)
    : m_responseStatus(responseStatus), m_jsonNode(std::move(jsonNode)) {}

// An absent outcome counts as a no: nullopt and false both give Unknown, and the JSON is kept
// either way.
Response::Response(std::optional<bool> success, std::shared_ptr<const engine::Json> jsonNode)
    : m_responseStatus(success.value_or(false) ? ::ResponseStatus::Success
                                               : ::ResponseStatus::Unknown),
      m_jsonNode(std::move(jsonNode)) {}

bool Response::Success() const {
    return ResponseStatusExtensions::IsSuccess(m_responseStatus);
}

bool Response::DidFailBecauseOfNetworkError() const {
    return ResponseStatusExtensions::IsNetworkError(m_responseStatus);
}
