/*
 * Logging out clears the user data and stores 0 under the subclass's key, which WasConnected reads
 * the same as a key never written: both give false.
 */
#include "platform/social/QuarloSocialManagerBase.h"

#include "device/Services.h"
#include "engine/storage/Prefs.h"

void QuarloSocialManagerBase::Logout() {
    externalUserData.ClearData();
    UpdateConnectionPrefs(false);
}

bool QuarloSocialManagerBase::WasConnected() {
    return engine::Prefs::Store().GetInt(WasConnectedPrefsKey(), 0) == 1;
}

void QuarloSocialManagerBase::UpdateConnectionPrefs(bool wasConnected) {
    engine::Prefs::Store().SetInt(WasConnectedPrefsKey(), wasConnected ? 1 : 0);
}

device::SocialSignIn& QuarloSocialManagerBase::Provider() {
    return *device::Services::Current().SocialSignIn;
}
