#pragma once

#include <memory>

#include "cardgame/players/CoreUserController.h"
#include "gondel/lobby/root/GondelUser.h"

// The game root's user controller: after every login it wraps the platform
// user in a new GondelUser. Main thread only.
class GondelUserController : public CoreUserController {
public:
    // Wraps a user already signed in: the base's registration ran its own
    // OnLogin during its construction, before this override existed.
    GondelUserController();

    // Null before the first login.
    std::unique_ptr<::GondelUser> GondelUser;

    void OnLogin(const Response& response) override;

private:
    void WrapUser();
};
