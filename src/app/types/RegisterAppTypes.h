#pragma once

// Registers every type the app's catalogue, templates and scenes name, in
// the global type registry, the missions' good kinds, and the seats' avatar
// hook (PlayerView::SetAvatarHook onto the lobby's FlatAvatarView): what the
// executable does before it reads the catalogue, and what a test of the
// whole app does too.
void RegisterAppTypes();
