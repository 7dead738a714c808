#include "device/LinuxSocialSignIn.h"

namespace device {

namespace {

engine::Task<SignInResult> NotAvailable() {
    return engine::Task<SignInResult>::FromResult(SignInResult{});
}

}  // namespace

engine::Task<bool> LinuxSocialSignIn::FacebookInitialize() {
    return engine::Task<bool>::FromResult(false);
}

engine::Task<SignInResult> LinuxSocialSignIn::FacebookRetrieveLoginStatus() {
    return NotAvailable();
}

engine::Task<SignInResult> LinuxSocialSignIn::FacebookLogIn(std::vector<std::string>) {
    return NotAvailable();
}

engine::Task<engine::Json> LinuxSocialSignIn::FacebookGraphRequest(std::string) {
    return engine::Task<engine::Json>::FromResult(engine::Json());
}

void LinuxSocialSignIn::GoogleConfigure(const std::string&, bool) {}

engine::Task<SignInResult> LinuxSocialSignIn::GoogleSignInSilently() {
    return NotAvailable();
}

engine::Task<SignInResult> LinuxSocialSignIn::GoogleSignIn() {
    return NotAvailable();
}

engine::Task<SignInResult> LinuxSocialSignIn::GoogleSignOut() {
    return NotAvailable();
}

engine::Task<SignInResult> LinuxSocialSignIn::AppleQuickLogin() {
    return NotAvailable();
}

engine::Task<SignInResult> LinuxSocialSignIn::AppleLoginWithAppleId() {
    return NotAvailable();
}

}  // namespace device
