/*
 * Chains the lobby's entry animation onto the end of the popup's own opening.
 */
#include "gondel/presentation/tutorial/FTUETransferToCraftingView.h"

#include "lobby/ILobbyEntryAnimation.h"
#include "platform/logging/QuarloLogger.h"

engine::Task<void> FTUETransferToCraftingView::OpenPopupAnimation() {
    return Run(&FTUETransferToCraftingView::OpenBody, this);
}

engine::Task<void> FTUETransferToCraftingView::OpenBody() {
    // The qualified call avoids re-entering the override; awaiting it keeps the lobby still until
    // the popup is open.
    auto opened = PopupView::OpenPopupAnimation();
    co_await opened;
    if (ILobbyEntryAnimation* lobby = LobbyEntryAnimationSlot::Instance())
        lobby->OnEntry();
    else
        QuarloLogger::Debug("No lobby animation: the lobby's entry animation is not played");
}
