#pragma once

namespace engine {
class Types;
}

// Registers the adapter contract's types for data files under their class
// names: the enum QuarloPopupAddMode; the structs Haptic ("amplitude",
// "time", "frequency") and HapticPattern ("haptics"); the content container
// kind SharedContentContainer ("avatarView", "goodView", "popupWrapper",
// "overlayWrapper", each a template {"asset": key}); and the component
// GameAdapter ("contentContainers": a list of data assets {"asset": key},
// each a document of a registered content container kind). Call after the
// engine's types; calling it again is harmless.
void RegisterContractTypes(engine::Types& types);
