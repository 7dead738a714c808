#pragma once

#include <memory>

#include "cardgame/CoreUserController.h"
#include "gondel/lobby/root/GondelUser.h"

// The game root's user controller: after every login it wraps the platform
// user in a new GondelUser. Main thread only.
class GondelUserController : public CoreUserController {
public:
    // Null before the first login.
    std::unique_ptr<::GondelUser> GondelUser;

    void OnLogin(const Response& response) override;
};
