/*
 * Empties the preference store first, then requests the quit, so deletion never waits on shutdown.
 */
#include "gondel/flow/cheats/GondelGeneralCheatsView.h"

#ifdef GONDEL_DEV_TOOLS

#include "engine/core/Application.h"
#include "engine/storage/Prefs.h"

void GondelGeneralCheatsView::ClearStoredSettings() {
    engine::Prefs::Store().DeleteAll();
    engine::Application::Quit();
}

#endif  // GONDEL_DEV_TOOLS
