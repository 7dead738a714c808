/*
 * Turns offline mode on and gives the start-up a function that reads the mock user from its data
 * asset when called, not when installed.
 */
#include "app/types/OfflineWiring.h"

#include <optional>

#include "cardgame/mock/MockConfiguration.h"
#include "engine/data/AssetResolver.h"
#include "engine/net/OfflineMode.h"
#include "platform/startup/QuarloStartupWiring.h"

namespace {

std::optional<QuarloStartupWiring::OfflineUserData> MockUser() {
    const auto configuration =
        engine::AssetResolver::Resolve<MockConfiguration>("MockConfiguration");
    // A missing asset gives nullopt, not a user with empty fields.
    if (!configuration)
        return std::nullopt;
    const MockUserWrapper& mock = configuration->QoUserMockWrapper;
    return QuarloStartupWiring::OfflineUserData{mock.UserId, mock.NickName, mock.UserCoins,
                                                mock.UserLevel};
}

}  // namespace

void OfflineWiring::Install() {
    engine::OfflineMode::Set(true);
    QuarloStartupWiring::OfflineUser = &MockUser;
}
