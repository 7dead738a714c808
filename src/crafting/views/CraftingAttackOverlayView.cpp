/*
 * Fills an attack result overlay, plays its entry, and on close plays its exit and reports back.
 * Initialize stores its values, waits for the goods views, and only then fills in the opponent and
 * sets the entry trigger, so the entry doesn't begin before that wait is over. Template references
 * that aren't set are passed over one by one, so an overlay may leave out parts.
 */
#include "crafting/views/CraftingAttackOverlayView.h"

#include <array>
#include <string>
#include <utility>

#include "crafting/views/ShowJackpotGoods.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/common/ActionUtilities.h"
#include "platform/logging/CompositeFormat.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"

namespace {

constexpr const char* TASK_NAME = "CraftingAttackOverlayView";

}  // namespace

void CraftingAttackOverlayView::Start() {
    // Goes through ClosePopup, which reads the callback at the time of the click, so the button
    // can be hooked up before Initialize has stored one.
    if (ButtonDoubleClickProtection* close = _closeButton.Get())
        close->AddButtonClickedAction([this] { ClosePopup(); });
}

engine::Task<void> CraftingAttackOverlayView::Initialize(
    std::shared_ptr<QuarloAttackModel> attackModel,
    std::shared_ptr<CraftingAttackResponseModel> attackResponseModel,
    std::function<void()> onCloseOverlayCallback, std::shared_ptr<engine::Sprite> opponentSprite) {
    _attackModel = std::move(attackModel);
    _onCloseOverlayCallback = std::move(onCloseOverlayCallback);
    _opponentSprite = std::move(opponentSprite);
    const engine::Task<void> goods = PopulateAttackGoods(std::move(attackResponseModel));
    co_await goods;
    LoadOpponentView();
    engine::Forget(ShowOverlay(), TASK_NAME);
}

engine::Task<void> CraftingAttackOverlayView::PopulateAttackGoods(
    std::shared_ptr<CraftingAttackResponseModel> attackResponseModel) {
    engine::Transform* container = _rewardGoodsContainer.Get();
    // Hides the container when nothing was won; the branch below switches it on again, so an
    // overlay filled a second time shows its goods.
    if (!attackResponseModel || attackResponseModel->AttackRewards().Goods.empty()) {
        if (container != nullptr)
            container->GameObject().SetActive(false);
        co_return;
    }
    if (container != nullptr)
        container->GameObject().SetActive(true);
    const engine::Task<void> shown =
        ShowJackpotGoods(container != nullptr ? &container->GameObject() : nullptr,
                         attackResponseModel->AttackRewards(), GOODS_LOCATION);
    co_await shown;
}

void CraftingAttackOverlayView::LoadOpponentView() {
    // UpdateTitle and UpdateAttackMultiplier use _attackModel without testing it; they rely on
    // this check.
    if (!_attackModel)
        return;
    UpdateTitle();
    UpdateOpponentImage();
    UpdateAttackMultiplier();
}

void CraftingAttackOverlayView::UpdateTitle() {
    // An opponent without a name gets empty text, which also clears a name shown earlier.
    if (_opponentName && _attackModel->currentOpponentAttackModel)
        _opponentName->SetText(_attackModel->currentOpponentAttackModel->Name().value_or(""));
}

void CraftingAttackOverlayView::UpdateOpponentImage() {
    if (_opponentImage && _opponentSprite)
        _opponentImage->SetSprite(_opponentSprite);
}

void CraftingAttackOverlayView::UpdateAttackMultiplier() {
    // A multiplier of 3 shows the panel and, with the default format, the text X3. A multiplier of
    // 1 hides the panel but still sets the text; a format that fails leaves the old text in place.
    const int32_t multiplier = _attackModel->AttackMultipleRewards;
    if (_attackMultiplierPanel)
        _attackMultiplierPanel->SetActive(multiplier > 1);
    if (!_attackMultiplierText)
        return;
    std::string text;
    const std::array<std::string, 1> args{std::to_string(multiplier)};
    if (CompositeFormat::FormatTo(text, _attackMultiplierFormatText, args))
        _attackMultiplierText->SetText(std::move(text));
}

engine::Task<void> CraftingAttackOverlayView::ShowOverlay() {
    if (engine::Animator* animator = _animator.Get())
        animator->SetTrigger(_entryTrigger);
    return engine::CompletedTask();
}

void CraftingAttackOverlayView::ClosePopup() {
    if (engine::Animator* animator = _animator.Get())
        animator->SetTrigger(_exitTrigger);
    // Runs right after the trigger is set, without waiting for the exit animation to play.
    ActionUtilities::SafeCall(_onCloseOverlayCallback);
}
