#pragma once

namespace engine {
class Types;
}

// Registers the purchasing module's data kinds (its content container).
void RegisterPurchasingTypes(engine::Types& types);
