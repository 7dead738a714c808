#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

// One parameter of an action: its main value (a package or table id, ...),
// the store's product id of a package, free text sent back to the server
// with the action, and the plan it refers to. Texts the document left out
// are absent. Read only once built.
class IMSActionValue {
public:
    IMSActionValue(std::optional<std::string> value, std::optional<std::string> externalPackageId,
                   std::optional<std::string> extraData, int32_t planID)
        : m_value(std::move(value)),
          m_externalPackageId(std::move(externalPackageId)),
          m_extraData(std::move(extraData)),
          m_planId(planID) {}

    const std::optional<std::string>& Value() const { return m_value; }
    const std::optional<std::string>& ExternalPackageId() const { return m_externalPackageId; }
    const std::optional<std::string>& ExtraData() const { return m_extraData; }
    int32_t PlanID() const { return m_planId; }

    // "ExtPackageID: {product} extraData: {extra} value: {value}", absent
    // texts printing as nothing; for the debug data viewer.
    std::string ToString() const;

private:
    std::optional<std::string> m_value;
    std::optional<std::string> m_externalPackageId;
    std::optional<std::string> m_extraData;
    int32_t m_planId;
};
