#pragma once

#include <optional>
#include <string>

// The result of a social sign-in (Facebook, Google or Apple) as its login
// manager holds it. The platform user controller sends UserID with the login.
struct QuarloExternalUserData {
    bool SignedIn = false;
    std::optional<std::string> UserID;
    std::optional<std::string> FirstName;
    std::optional<std::string> MiddleName;
    std::optional<std::string> LastName;
    std::optional<std::string> Email;

    // Signed out, every text none.
    void ClearData() { *this = QuarloExternalUserData(); }
};
