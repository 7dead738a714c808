/*
 * Writes the 3D header's title from the current tier, and leaves the old text standing when there
 * is no tier or formatting fails.
 */
#include "crafting/views/CraftingVillageHeader3DView.h"

#include <array>
#include <string>

#include "crafting/model/QuarloCraftingModel.h"
#include "engine/ui/Text.h"
#include "platform/logging/CompositeFormat.h"

void CraftingVillageHeader3DView::UpdateTitle() {
    const QuarloCraftingModel& model = QuarloCraftingModel::Instance();
    if (!title || !model.Tier)
        return;
    const CraftingTierModel& tier = *model.Tier;
    // The order is what TITLE_FORMAT's placeholders count by: name 0, progress 1, maximum 2.
    const std::array<std::string, 3> args{tier.Name.value_or(""), std::to_string(tier.Progress()),
                                          std::to_string(tier.ProgressMax())};
    if (auto text = CompositeFormat::Format(TITLE_FORMAT, args))
        title->SetText(std::move(*text));
}
