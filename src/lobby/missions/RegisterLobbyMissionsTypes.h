#pragma once

namespace engine {
class Types;
}

// Registers the lobby's mission views under their class names and field
// names, so that the missions tab's page and the Lobby scene can name them:
// MissionTabView, DailyDashCometView, MissionTabTracker,
// LobbyDailyMissionMainView (with the daily tab's fields), the four lobby
// challenge panels (with their bases' fields and "tooltipButton") and
// MissionGroupViewComponent (with the banner group's). Calling it again is
// harmless.
void RegisterLobbyMissionsTypes(engine::Types& types);
