#pragma once

#include <string>

#include "engine/data/Json.h"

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

ENGINE_JSON_TYPE_WITH_DEFAULT(ConfigIMS, dontSendImsTriggerOnLogin, _localBundleNameIos,
                              _localBundleNameAndroid, _executeDecisionTimeout)
