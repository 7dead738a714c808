/*
 * Opens outside links through one gate: OpenSupportPage builds its address and passes it to
 * OpenUrl, which hands on only what IsWebUrl accepts.
 */
#include "platform/app/QuarloWebExternalController.h"

#include "device/Services.h"
#include "device/UrlPolicy.h"
#include "platform/config/QuarloEnvController.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/user/QuarloPlatformUserController.h"

bool QuarloWebExternalController::OpenUrl(const std::string& url) {
    if (!device::UrlPolicy::IsWebUrl(url)) {
        QuarloLogger::Warn("Refusing to open a URL that is not an http or https address: " +
                           device::UrlPolicy::ForLog(url));
        return false;
    }
    return device::Services::Current().System->OpenUrl(url);
}

std::string QuarloWebExternalController::SupportPageUrl() {
    // Stays empty without a configuration or a current environment. The address then starts with
    // "/support.html", which has no scheme, so OpenUrl refuses it.
    std::string home;
    if (QO::Config() != nullptr) {
        if (const ServerEnvironment* env = QO::C().Env().CurrentEnv())
            home = env->URLs().SupportHome();
    }
    // Without a platform user this stays empty, and the address is still built, with nothing after
    // "euid=".
    std::string encryptedId;
    if (QuarloPlatformUserController* users = QuarloPlatformUserController::PlatformInstance()) {
        if (const QuarloPlatformUserModel* user = users->PlatformUserModel())
            encryptedId = user->GetEncryptedId();
    }
    return home + "/support.html?euid=" + encryptedId + "&plt=2&lae=en";
}

bool QuarloWebExternalController::OpenSupportPage(int, const std::string&) {
    return OpenUrl(SupportPageUrl());
}
