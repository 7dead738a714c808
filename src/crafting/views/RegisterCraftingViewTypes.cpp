#include "crafting/views/RegisterCraftingViewTypes.h"

void RegisterCraftingViewTypes(engine::Types& types) {
    (void)types;
}
