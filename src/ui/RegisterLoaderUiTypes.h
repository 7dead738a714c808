#pragma once

namespace engine {
class Types;
}

// Registers, under their class names and with their authored fields, the
// loader scene's view and intro, the canvas fitting components, and the
// support, press-and-release and QA-panel widgets. Called by
// RegisterUiBaseTypes; calling it again is harmless.
void RegisterLoaderUiTypes(engine::Types& types);
