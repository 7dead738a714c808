#pragma once

namespace engine {
class Types;
}

// The experience trail's component types and their template fields.
void RegisterAntTrailTypes(engine::Types& types);
