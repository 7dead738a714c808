/*
 * Formats and writes in one step; a negative value or an unset text makes the call do nothing.
 */
#include "battlepass/views/BattlePassVaultLevelIndicationView.h"

#include "engine/ui/Text.h"
#include "platform/common/QuarloNumericFormattingExtensions.h"

void BattlePassVaultLevelIndicationView::SetText(int64_t value) {
    if (value >= 0 && text)
        text->SetText(QuarloNumericFormattingExtensions::FormatAbbreviation(value));
}
