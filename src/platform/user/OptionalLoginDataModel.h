#pragma once

#include <optional>
#include <string>

#include "engine/data/Json.h"

#include "platform/user/QuarloTrackingStatus.h"

// The optional identifiers of one login, fixed at construction. Texts that
// are absent, empty or blank are left out of the login body. Each social id
// goes with its provider's token, which lets the server verify the link.
class OptionalLoginDataModel {
public:
    using Text = std::optional<std::string>;

    OptionalLoginDataModel(Text googleID = std::nullopt, Text appleID = std::nullopt,
                           Text facebookID = std::nullopt,
                           std::optional<engine::Json> trackingInfo = std::nullopt,
                           Text bonusToken = std::nullopt, Text fbMessengerId = std::nullopt,
                           QuarloTrackingStatus attStatus = QuarloTrackingStatus::NOT_DETERMINED,
                           Text forVendorID = std::nullopt, Text pxanID = std::nullopt,
                           Text attributionID = std::nullopt, Text googleToken = std::nullopt,
                           Text appleToken = std::nullopt, Text facebookToken = std::nullopt)
        : m_googleID(std::move(googleID)),
          m_appleID(std::move(appleID)),
          m_facebookID(std::move(facebookID)),
          m_trackingInfo(std::move(trackingInfo)),
          m_bonusToken(std::move(bonusToken)),
          m_fbMessengerId(std::move(fbMessengerId)),
          m_attStatus(attStatus),
          m_forVendorID(std::move(forVendorID)),
          m_pxanID(std::move(pxanID)),
          m_attributionID(std::move(attributionID)),
          m_googleToken(std::move(googleToken)),
          m_appleToken(std::move(appleToken)),
          m_facebookToken(std::move(facebookToken)) {}

    const Text& GoogleID() const { return m_googleID; }
    const Text& AppleID() const { return m_appleID; }
    const Text& FacebookID() const { return m_facebookID; }
    const std::optional<engine::Json>& TrackingInfo() const { return m_trackingInfo; }
    const Text& BonusToken() const { return m_bonusToken; }
    const Text& FbMessengerId() const { return m_fbMessengerId; }
    QuarloTrackingStatus AttStatus() const { return m_attStatus; }
    const Text& ForVendorID() const { return m_forVendorID; }
    // The publisher analytics service's user id.
    const Text& PXANID() const { return m_pxanID; }
    // The attribution service's device id.
    const Text& AttributionID() const { return m_attributionID; }
    // The tokens of the social sign-ins behind the three ids.
    const Text& GoogleToken() const { return m_googleToken; }
    const Text& AppleToken() const { return m_appleToken; }
    const Text& FacebookToken() const { return m_facebookToken; }

private:
    Text m_googleID;
    Text m_appleID;
    Text m_facebookID;
    std::optional<engine::Json> m_trackingInfo;
    Text m_bonusToken;
    Text m_fbMessengerId;
    QuarloTrackingStatus m_attStatus;
    Text m_forVendorID;
    Text m_pxanID;
    Text m_attributionID;
    Text m_googleToken;
    Text m_appleToken;
    Text m_facebookToken;
};
