#pragma once

#include <cstdint>
#include <string_view>

// The social networks a player signs in with. The numbers are stored and
// sent as they stand; the names are what sign-in texts show.
enum class SocialService : int32_t {
    Google = 0,
    Apple = 1,
    GooglePlayGames = 2,
    AppleGameCenter = 3,
    Facebook = 4,
};

// The value's name ("Facebook"); "Unknown" for a number outside the list.
constexpr std::string_view SocialServiceName(SocialService service) {
    switch (service) {
        case SocialService::Google:
            return "Google";
        case SocialService::Apple:
            return "Apple";
        case SocialService::GooglePlayGames:
            return "GooglePlayGames";
        case SocialService::AppleGameCenter:
            return "AppleGameCenter";
        case SocialService::Facebook:
            return "Facebook";
    }
    return "Unknown";
}
