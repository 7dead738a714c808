#pragma once

#include <vector>

#include "cardgame/records/UserData.h"
#include "platform/socket/CompositeParam.h"

// Every participant of a match, in the order of the message: one UserData per
// child of the users composite; a child that is not a composite gives an
// empty record with the default avatar (and the UserData Error line).
struct UsersData {
    UsersData() = default;
    explicit UsersData(const CompositeParam& compositeParam);

    std::vector<UserData> Users;
};
