#pragma once

namespace engine {
class Types;
}

// Registers the good views, their records and the goods view content
// containers under their own names and field names, so that templates and
// the container's data asset can name them. Calling it again is harmless.
void RegisterGoodsViewTypes(engine::Types& types);
