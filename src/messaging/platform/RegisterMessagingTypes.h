#pragma once

namespace engine {
class Types;
}

// Registers in-app messaging's components for templates and scenes under
// their class names, with their authored fields: IMSPopup, IMSTemplatePopup
// and BuyItemTemplate. Call after the engine's and the UI base's types;
// calling it again is harmless.
void RegisterMessagingTypes(engine::Types& types);
