/*
 * Exposes termKey through its getter and setter; setting it does not refresh a text already shown.
 */
#include "platform/localisation/RegisterLocalisationTypes.h"

#include "engine/data/Types.h"
#include "platform/localisation/QuarloLocalize.h"

void RegisterLocalisationTypes(engine::Types& types) {
    types.Component<QuarloLocalize>("QuarloLocalize")
        .Property("termKey", &QuarloLocalize::TermKey, &QuarloLocalize::SetTermKey);
}
