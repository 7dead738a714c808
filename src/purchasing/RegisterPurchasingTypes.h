#pragma once

namespace engine {
class Types;
}

// Registers the purchasing module's data kinds and components (the content
// container, the result popups and the buy pages).
void RegisterPurchasingTypes(engine::Types& types);
