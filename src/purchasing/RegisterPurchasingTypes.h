#pragma once

namespace engine {
class Types;
}

// Registers the purchasing module's data kinds (the content container); its
// views register through RegisterPurchasingPopupTypes.
void RegisterPurchasingTypes(engine::Types& types);
