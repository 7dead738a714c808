#pragma once

namespace engine {
class Types;
}

// Registers the purchasing views that the content container's templates and
// the cashier tab hold: the result popups, the store simulation popup and the
// buy page.
void RegisterPurchasingPopupTypes(engine::Types& types);
