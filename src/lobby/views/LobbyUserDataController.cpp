/*
 * Fetches the player's statistics under the loading overlay, then opens the profile popup or an
 * error popup, and keeps a per-user flag in the local preferences. A tap starts the coroutine
 * through Forget, so the caller gets no result. The flag's reader and writer build their key from
 * the current user's id at each call, so both follow a change of user.
 */
#include "lobby/views/LobbyUserDataController.h"

#include <exception>
#include <memory>

#include "engine/core/WorldScoped.h"
#include "engine/storage/Prefs.h"
#include "engine/tasks/Forget.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/user/QuarloPlatformUserModel.h"
#include "platform/user/QuarloUserController.h"
#include "ui/GlobalUIView.h"
#include "ui/QuarloPopupsManager.h"

LobbyUserDataController& LobbyUserDataController::Instance() {
    return engine::WorldScoped<LobbyUserDataController>::GetOrCreate(
        [] { return std::make_unique<LobbyUserDataController>(); });
}

std::string LobbyUserDataController::NewAvatarsKey() {
    const QuarloPlatformUserModel* user = QO::M().User();
    // Without a user the id counts as 0, giving "hasNewAvatars_0"; user 42 gets
    // "hasNewAvatars_42".
    return std::string(HAS_NEW_AVATARS_PREFIX) + "_" + std::to_string(user ? user->ID() : 0);
}

bool LobbyUserDataController::ShowNewAvatar() {
    const std::string key = NewAvatarsKey();
    if (engine::Prefs::Store().HasKey(key))
        return engine::Prefs::Store().GetInt(key) == 1;
    // A missing key differs from a stored 0: it is written as 1 here, so a user's first read also
    // runs OnPromptUpdated.
    SetShowNewAvatar(true);
    return true;
}

void LobbyUserDataController::SetShowNewAvatar(bool show) {
    engine::Prefs::Store().SetInt(NewAvatarsKey(), show ? 1 : 0);
    // Runs after the write, so a handler that calls ShowNewAvatar reads the new value.
    if (OnPromptUpdated)
        OnPromptUpdated();
}

void LobbyUserDataController::AvatarClicked() {
    engine::Forget(ShowPopup_UserProfilePopup(), "LobbyUserDataController.AvatarClicked");
}

engine::Task<void> LobbyUserDataController::ShowPopup_UserProfilePopup() {
    GlobalUIView::ShowLoadingOverlay(0);
    // Stays Unknown without a user controller or after an exception, and so leads to the error
    // popup with its first argument false.
    ResponseStatus status = ResponseStatus::Unknown;
    try {
        if (QuarloUserController* users = QuarloUserController::Instance())
            status = co_await users->TryGetUserStats();
    } catch (const std::exception& e) {
        // The overlay must not stay up over a lobby that still works.
        QuarloLogger::Error(e);
    }
    QuarloPopupsManager* popups = QuarloPopupsManager::Instance();
    if (popups == nullptr) {
        QuarloLogger::Error("No popups manager - cannot show the profile.");
    } else if (status == ResponseStatus::Success) {
        engine::Forget(
            popups->CreatePopup(PROFILE_POPUP, QuarloPopupAddMode::ShowImmediatelyAndCloseAllOthers,
                                true, true, true, false, false),
            "LobbyUserDataController.ShowPopup_UserProfilePopup");
    } else {
        engine::Forget(
            popups->ShowError(
                status == ResponseStatus::NetworkError || status == ResponseStatus::Timeout,
                std::nullopt, std::nullopt, std::nullopt, {}, {}, std::nullopt, true, false),
            "LobbyUserDataController.ShowError");
    }
    // All three branches fall through to here, so the overlay also goes down when there is no
    // popups manager.
    GlobalUIView::HideLoadingOverlay();
}
