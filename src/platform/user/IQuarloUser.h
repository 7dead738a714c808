#pragma once

// Marker through which a game wraps the platform's signed-in user.
class IQuarloUser {
public:
    virtual ~IQuarloUser() = default;
};
