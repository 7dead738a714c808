#pragma once

class UserStatsModel;

// The signed-in user as a game wraps it.
class IQuarloUser {
public:
    virtual ~IQuarloUser() = default;

    // Level 1 with no experience in it.
    virtual bool NeverPlayed() const = 0;
    // Games played and won; null before the statistics arrived.
    virtual const UserStatsModel* Stats() const = 0;
};
