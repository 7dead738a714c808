/*
 * Adds up one int32 field over a tier's structures to give its progress and its maximum. Both sums
 * go through one helper that takes the field as a member pointer, so an absent list and an
 * out-of-range total are treated alike for both.
 */
#include "crafting/model/CraftingTierModel.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

template <typename Field>
int32_t CappedSum(const std::vector<CraftingStructureModel>* structures, Field field) {
    if (structures == nullptr)
        return 0;
    // Two levels of 2,000,000,000 make 4,000,000,000, more than an int32 holds; the 64-bit sum
    // keeps it and the clamp returns 2,147,483,647.
    int64_t sum = 0;
    for (const CraftingStructureModel& structure : *structures)
        sum += structure.*field;
    // Below the int32 range only by absurd data; held there rather than
    // wrapped into a large positive number.
    return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}  // namespace

CraftingTierModel::CraftingTierModel(int32_t id, CraftingTierState state,
                                     std::optional<std::vector<CraftingStructureModel>> structures,
                                     std::optional<std::vector<std::string>> tierImages,
                                     std::optional<std::string> name,
                                     std::optional<QuarloGoodsList> completionRewardGoods)
    : Id(id),
      State(state),
      TierImages(std::move(tierImages)),
      Name(std::move(name)),
      CompletionRewardGoods(std::move(completionRewardGoods)),
      m_structures(std::move(structures)) {}

// The pointer aims into this tier's own optional, so it must not be kept longer than the tier
// lives.
const std::vector<CraftingStructureModel>* CraftingTierModel::Structures() const {
    return m_structures ? &*m_structures : nullptr;
}

std::vector<CraftingStructureModel>* CraftingTierModel::Structures() {
    return m_structures ? &*m_structures : nullptr;
}

int32_t CraftingTierModel::Progress() const {
    return CappedSum(Structures(), &CraftingStructureModel::Level);
}

int32_t CraftingTierModel::ProgressMax() const {
    return CappedSum(Structures(), &CraftingStructureModel::MaxLevel);
}
