/*
 * Fills the info page from the user model and carries a nickname edit through to the server.
 * OpenNameEditor shows the editor with the present name; its callback starts OnNameChosen, which
 * shows the new name before the server has agreed and puts the old one back on failure. The editor
 * is hidden again when that flow ends, and also on each refresh.
 */
#include "lobby/views/ProfileSubpageUserData.h"

#include <exception>
#include <utility>

#include "engine/tasks/Forget.h"
#include "engine/ui/Text.h"
#include "platform/common/BidiTextHelper.h"
#include "platform/common/FormatUtilsExtension.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/user/QuarloPlatformUserModel.h"
#include "platform/user/QuarloUserController.h"
#include "ui/QuarloNameEditToolTipView.h"
#include "ui/QuarloPopupsManager.h"

namespace {

// Both a missing user and a user without a nickname give the empty string.
std::string Nickname() {
    const QuarloPlatformUserModel* user = QO::M().User();
    return user && user->Nickname() ? *user->Nickname() : std::string();
}

}  // namespace

void ProfileSubpageUserData::Enabled() {
    SetInitialData();
}

void ProfileSubpageUserData::SetInitialData() {
    const QuarloPlatformUserModel* user = QO::M().User();
    if (userName)
        userName->SetText(Nickname());
    // Without a user the balance and the level are shown as 0.
    if (userBalance)
        userBalance->SetText(FormatUtilsExtension::FormatAmount(user ? user->GetCoins() : 0));
    if (userLevelText)
        userLevelText->SetText(std::to_string(user ? user->GetLevel() : 0));
    // A page enabled again starts with the editor closed, even if it was left open.
    HideEditor();
}

void ProfileSubpageUserData::OpenNameEditor() {
    if (!nameEditor)
        return;
    nameEditor->GameObject().SetActive(true);
    engine::Ref<ProfileSubpageUserData> self(this);
    // The editor may call back after the page is destroyed, so the callback checks its Ref first.
    nameEditor->Init(Nickname(), [self](const std::string& nickname, bool accepted) {
        if (self)
            engine::Forget(self->OnNameChosen(nickname, accepted),
                           "ProfileSubpageUserData.OnNameChosen");
    });
}

// The nickname is taken by value because the coroutine still needs it after the callback that
// passed it has returned.
engine::Task<void> ProfileSubpageUserData::OnNameChosen(std::string newNickname, bool wasAccepted) {
    engine::Ref<ProfileSubpageUserData> self(this);
    if (wasAccepted && userName) {
        // Kept as the text to go back to, and as the measure of whether anything changed.
        const std::string shown = userName->GetText();
        userName->SetText(newNickname);
        BidiTextHelper::MakeRTL(userName.Get());
        // Accepting an unchanged name sends no request and goes straight to closing the editor.
        if (newNickname != shown) {
            // Starting from Unknown makes a missing controller or an exception count as a failure
            // without a branch of its own.
            ResponseStatus status = ResponseStatus::Unknown;
            try {
                if (QuarloUserController* users = QuarloUserController::Instance())
                    status = co_await users->TryUpdateNickname(newNickname);
            } catch (const std::exception& e) {
                QuarloLogger::Error(e);
            }
            // For example, if "Old" is changed to "New" and the request times out, the error popup
            // gets true for a network problem and the label returns to "Old".
            if (status != ResponseStatus::Success) {
                if (QuarloPopupsManager* popups = QuarloPopupsManager::Instance())
                    engine::Forget(popups->ShowError(status == ResponseStatus::NetworkError ||
                                                         status == ResponseStatus::Timeout,
                                                     std::nullopt, std::nullopt, std::nullopt, {},
                                                     {}, std::nullopt, true, false),
                                   "ProfileSubpageUserData.ShowError");
                // The error is reported even if the page is gone, but the label can only be
                // restored while it exists.
                if (self && userName)
                    userName->SetText(shown);
            }
        }
    }
    if (self)
        HideEditor();
}

void ProfileSubpageUserData::HideEditor() {
    if (nameEditor)
        nameEditor->GameObject().SetActive(false);
}
