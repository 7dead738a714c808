#pragma once

namespace engine {
class Types;
}

// The app's message handlers (set as the platform controller's hook) and
// the message buy page and dynamic banner view for the catalogue, templates
// and scenes.
void RegisterMessagingHandlerTypes(engine::Types& types);
