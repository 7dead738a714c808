/*
 * Holds what both about-to-lose screens share: reading the match record through the provider,
 * rebuilding the row of stars and filling text formats. A variant's InitView passes the results of
 * GameData and OpponentExtraMoves to its own setters. The helpers accept a null provider, so a
 * screen can be set up without a match.
 */
#include "gondel/lobby/boosters/ReviveAboutToLoseScreenView.h"

#include "cardgame/table/IGameDataProvider.h"
#include "engine/assets/Template.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "gondel/rules/messages/GondelStartGameCommandDTO.h"
#include "platform/logging/CompositeFormat.h"

bool ReviveAboutToLoseScreenView::HasStarParts() const {
    return _starTemplate != nullptr && _starShadowTemplate != nullptr && _phasesStarsParent &&
           _phasesStarsShadowParent;
}

// The cast gives null when the record is of another kind. The pointer does not own the record, so
// use it only while the record is held elsewhere.
const GondelStartGameCommandDTO* ReviveAboutToLoseScreenView::GameData(
    const IGameDataProvider* provider) {
    if (provider == nullptr)
        return nullptr;
    return dynamic_cast<const GondelStartGameCommandDTO*>(provider->GameData().get());
}

int32_t ReviveAboutToLoseScreenView::OpponentExtraMoves(const IGameDataProvider* provider) {
    const auto revive = provider != nullptr ? provider->ReviveModel() : nullptr;
    return revive != nullptr ? revive->OpponentExtraMoves : 0;
}

void ReviveAboutToLoseScreenView::SetStarsView(const GondelStartGameCommandDTO* data) {
    if (data == nullptr || data->PhaseDataModel == nullptr || !HasStarParts())
        return;
    int32_t stars = data->PhaseDataModel->NumberOfPhases;
    // Too many phases do not clamp to the maximum: with a maximum of 6 and 3 to show, 6 phases
    // give 6 stars, but 7 give 3, as does 0.
    if (stars < 1 || stars > GetMaxStarsAmount())
        stars = GetStarsToShowOnMax();
    // Old stars last until the end of the frame, so for a moment they share the parent with the
    // new ones. The flashing star is therefore taken from Instantiate, not looked up among the
    // children.
    CleanChildren(_phasesStarsParent.Get());
    CleanChildren(_phasesStarsShadowParent.Get());
    for (int32_t i = 0; i < stars; ++i) {
        engine::GameObject* star = _starTemplate->Instantiate(_phasesStarsParent.Get());
        _starShadowTemplate->Instantiate(_phasesStarsShadowParent.Get());
        // Only the last star flashes: of 3 stars, the one with i = 2.
        if (star == nullptr || i != stars - 1)
            continue;
        if (auto* animator = star->GetComponent<engine::Animator>())
            animator->SetTrigger(Flashing);
    }
}

void ReviveAboutToLoseScreenView::CleanChildren(engine::Transform* parent) {
    if (parent == nullptr)
        return;
    for (engine::Transform* child : parent->Children())
        engine::Destroy(&child->GameObject());
}

std::string ReviveAboutToLoseScreenView::Formatted(std::string_view format,
                                                   const std::vector<std::string>& args) {
    return CompositeFormat::Format(format, args).value_or(std::string(format));
}
