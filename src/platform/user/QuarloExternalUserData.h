#pragma once

#include <optional>
#include <string>

// The result of a social sign-in (Facebook, Google or Apple) as its login
// manager holds it. The platform user controller sends UserID with Token,
// and only while SignedIn, so that the server can verify the link.
struct QuarloExternalUserData {
    bool SignedIn = false;
    std::optional<std::string> UserID;
    std::optional<std::string> FirstName;
    std::optional<std::string> MiddleName;
    std::optional<std::string> LastName;
    std::optional<std::string> Email;
    // The provider's token of this run's sign-in. A secret: held in memory
    // only, never stored and never logged.
    std::optional<std::string> Token;

    // Signed out, every text and the token none.
    void ClearData() { *this = QuarloExternalUserData(); }
};
