#include "gondel/lobby/GondelLobbyManager.h"

#include "engine/storage/Prefs.h"
#include "platform/locator/QO.h"
#include "platform/user/QuarloPlatformUserModel.h"

void GondelLobbyManager::StoreCurrentBalanceInPrefs(const std::string& currencyType,
                                                    int64_t currentBalance) {
    engine::Prefs::Store().SetString(GetUserLastSeenBalancePrefsKey(currencyType),
                                     std::to_string(currentBalance));
}

std::string GondelLobbyManager::GetUserLastSeenBalancePrefsKey(const std::string& currencyType) {
    const QuarloPlatformUserModel* user = QO::M().User();
    return "Currency" + currencyType + std::to_string(user != nullptr ? user->ID() : 0);
}
