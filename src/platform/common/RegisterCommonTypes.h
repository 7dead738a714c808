#pragma once

namespace engine {
class Types;
}

// Registers the shared utilities' component for templates and scenes:
// "EventTriggerer" with its four lists onCreatedEvents, onDisabledEvents,
// onEnabledEvents and onFirstFrameEvents. Call after the engine's types;
// calling it again is harmless.
void RegisterCommonTypes(engine::Types& types);
