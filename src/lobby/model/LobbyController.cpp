/*
 * Keeps the popup adapter in one pointer that this code never deletes, and clears it when the
 * world is reset.
 */
#include "lobby/model/LobbyController.h"

#include "engine/core/WorldScoped.h"

namespace {

IPopupGameAdapter* s_popupAdapter = nullptr;

struct LobbyControllerReset {};

}  // namespace

void LobbyController::Initialize(IPopupGameAdapter* popupAdapter) {
    engine::ResetWithWorld<LobbyControllerReset>([] { s_popupAdapter = nullptr; });
    s_popupAdapter = popupAdapter;
}

IPopupGameAdapter* LobbyController::PopupAdapter() {
    return s_popupAdapter;
}
