/*
 * Fills the attack header from the attack model handed to UpdateView. That method keeps the model
 * and settles visibility first; the three update steps then read the kept model without testing
 * it, so they must run only while there is one. Title and multiplier are built in the same string,
 * which each step clears before use.
 */
#include "crafting/views/CraftingVillageAttackHeaderView.h"

#include <array>

#include "crafting/model/QuarloAttackModel.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/logging/CompositeFormat.h"

void CraftingVillageAttackHeaderView::UpdateView(
    std::shared_ptr<const QuarloAttackModel> attackModel, bool visible,
    std::shared_ptr<const engine::Sprite> opponentImage) {
    _attackModel = std::move(attackModel);
    if (!_attackModel || !visible) {
        GameObject().SetActive(false);
        return;
    }
    GameObject().SetActive(true);
    UpdateTitle();
    UpdateOpponentImage(opponentImage);
    UpdateAttackMultiplier();
}

void CraftingVillageAttackHeaderView::UpdateTitle() {
    if (!_opponentName)
        return;
    _stringBuilder.clear();
    // Without an opponent or a name the title is a space and the suffix.
    if (const auto& opponent = _attackModel->currentOpponentAttackModel)
        _stringBuilder += opponent->Name().value_or("");
    _stringBuilder += ' ';
    _stringBuilder += _opponentNameSuffix;
    _opponentName->SetText(_stringBuilder);
}

void CraftingVillageAttackHeaderView::UpdateOpponentImage(
    const std::shared_ptr<const engine::Sprite>& opponentImage) {
    // A null picture leaves the one shown before in place.
    if (_opponentImage && opponentImage && _opponentImage->Sprite() != opponentImage)
        _opponentImage->SetSprite(opponentImage);
}

void CraftingVillageAttackHeaderView::UpdateAttackMultiplier() {
    const int32_t multiplier = _attackModel->AttackMultipleRewards;
    // A multiplier of 1 hides the panel, yet the text below is still written.
    if (_attackMultiplierPanel)
        _attackMultiplierPanel->SetActive(multiplier > 1);
    if (!_attackMultiplierText)
        return;
    _stringBuilder.clear();
    const std::array<std::string, 1> args{std::to_string(multiplier)};
    // If formatting fails, the text keeps its former content.
    if (CompositeFormat::FormatTo(_stringBuilder, _attackMultiplierFormatText, args))
        _attackMultiplierText->SetText(_stringBuilder);
}
