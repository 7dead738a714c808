#pragma once

#include <memory>

#include "lobby/model/QuarloBonusAwarded.h"
#include "platform/rest/status/ResponseStatus.h"

// The result of every claim flow: success with what was awarded, or failure
// with the REST status that ended it. (Inside the class the enumeration is
// spelled ::ResponseStatus, since the member carries its name.)
class BonusResponse {
public:
    // A failure with status Unknown (what an awaited claim holds until it ends).
    BonusResponse() = default;
    // Success; ResponseStatus stays Unknown (value 0).
    explicit BonusResponse(std::shared_ptr<QuarloBonusAwarded> bonusAwards)
        : m_success(true), m_bonusAwards(std::move(bonusAwards)) {}
    // Failure with status; no awards.
    explicit BonusResponse(::ResponseStatus status) : m_responseStatus(status) {}

    bool Success() const { return m_success; }
    // The awards, or null on failure. Shared with whoever built the response.
    const std::shared_ptr<QuarloBonusAwarded>& BonusAwards() const { return m_bonusAwards; }
    ::ResponseStatus ResponseStatus() const { return m_responseStatus; }
    void SetResponseStatus(::ResponseStatus status) { m_responseStatus = status; }

private:
    bool m_success = false;
    std::shared_ptr<QuarloBonusAwarded> m_bonusAwards;
    ::ResponseStatus m_responseStatus = ::ResponseStatus::Unknown;
};
