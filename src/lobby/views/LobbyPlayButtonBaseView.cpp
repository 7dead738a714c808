/*
 * Ties a lobby play button to the table it will start and gives subclasses a few shared helpers.
 * Start hooks up the click first, then fills _tableModel through Initialize, either directly or
 * from a subscription to the tables controller. Subclasses are expected to pass HasTableToPlay
 * before they enter a match, since the click works before a table is known.
 */
#include "lobby/views/LobbyPlayButtonBaseView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/localisation/LocalizationManager.h"
#include "engine/net/OfflineMode.h"
#include "lobby/model/LobbyModels.h"
#include "lobby/model/LobbyTablesController.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"

void LobbyPlayButtonBaseView::Created() {
    // Offline the lobby's tables never come: a press could only fail.
    if (engine::OfflineMode::IsOn())
        GameObject().SetActive(false);
}

void LobbyPlayButtonBaseView::Start() {
    if (auto* protection = GameObject().GetComponent<ButtonDoubleClickProtection>()) {
        protection->RemoveAllOtherListeners();
        protection->AddButtonClickedAction([this] { ButtonClicked(); });
    }
    LobbyTablesController* tables = LobbyTablesController::Instance();
    if (tables == nullptr)
        return;
    if (tables->LobbyModel() != nullptr) {
        Initialize();
        return;
    }
    // The subscription is kept in a member because its callback captures this. Initialize resets
    // it, so a later parse does not aim the button again.
    m_lobbyDataWait = tables->OnLobbyDataParsed().AddScoped([this] { Initialize(); });
}

void LobbyPlayButtonBaseView::Initialize() {
    m_lobbyDataWait.Reset();
    LobbyTablesController* tables = LobbyTablesController::Instance();
    _tableModel =
        tables != nullptr ? tables->GetHighestAvailableTable(ShouldIgnoreSpecialTables()) : nullptr;
}

void LobbyPlayButtonBaseView::PlayClickSoundEffect() {
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->PlaySound(PLAY_BUTTON_CLICKED_SOUND);
}

std::string LobbyPlayButtonBaseView::TranslationOr(std::string_view term, const char* fallback) {
    // Missing and empty translations meet here as one case. The fallback must not be null, because
    // a std::string is built from it.
    std::string text = engine::LocalizationManager::GetTranslation(term).value_or("");
    return text.empty() ? fallback : text;
}

bool LobbyPlayButtonBaseView::HasTableToPlay(const char* who) const {
    if (_tableModel)
        return true;
    QuarloLogger::Error(std::string(who) + " - no table to play: the lobby data has not come " +
                        "or the player may enter no table");
    return false;
}
