#pragma once

#include <string>

#include <nlohmann/json.hpp>

// In-app messaging settings.
struct ConfigIMS {
    bool dontSendImsTriggerOnLogin = false;
    std::string _localBundleNameIos;
    std::string _localBundleNameAndroid;
    float _executeDecisionTimeout = 2.0f;  // seconds

    bool DontSendImsTriggerOnLogin() const { return dontSendImsTriggerOnLogin; }
    const std::string& LocalBundleNameIos() const { return _localBundleNameIos; }
    const std::string& LocalBundleNameAndroid() const { return _localBundleNameAndroid; }
    float ExecuteDecisionTimeout() const { return _executeDecisionTimeout; }
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ConfigIMS, dontSendImsTriggerOnLogin,
                                                _localBundleNameIos, _localBundleNameAndroid,
                                                _executeDecisionTimeout)
