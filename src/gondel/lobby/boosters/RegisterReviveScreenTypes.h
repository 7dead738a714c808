#pragma once

namespace engine {
class Types;
}

// The revive screens' component types and their template fields.
void RegisterReviveScreenTypes(engine::Types& types);
