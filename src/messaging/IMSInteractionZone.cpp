/*
 * Holds the zone members that need more than a field access: construction, the lookup of one
 * optional parameter, and the refusal of the inherited event setter.
 */
#include "messaging/IMSInteractionZone.h"

#include <stdexcept>
#include <utility>

IMSInteractionZone::IMSInteractionZone(Fields fields)
    : m_fields(std::move(fields)), m_originMetadata(std::string()) {}

std::optional<std::string> IMSInteractionZone::OptionalParam(const std::string& key) const {
    if (!m_fields.optionalParams)
        return std::nullopt;
    const auto it = m_fields.optionalParams->find(key);
    if (it == m_fields.optionalParams->end())
        return std::nullopt;
    // An empty value is returned as present, distinct from nullopt.
    return it->second;
}

void IMSInteractionZone::SetImsEvent(const std::shared_ptr<IMSEvent>&) {
    throw std::logic_error(
        "IMSInteractionZone::SetImsEvent is not implemented: a zone keeps its OpeningEvent");
}
