/*
 * Fills and runs the revive screen that shows a price. InitView sets the cards, the stars and the
 * price from the provider, and each of these steps copes with missing data on its own. While a
 * request runs, SetLoadingView swaps the request button for the loading object. CloseRequested
 * then plays the trail on the goods list that SetGoodCostView filled, waits a fixed time and
 * raises the close action. Template references are looked up at each use, and an absent one skips
 * just its own step.
 */
#include "gondel/lobby/boosters/ReviveAboutToLoseScreenViewV2.h"

#include <optional>
#include <string>

#include "cardgame/table/IGameDataProvider.h"
#include "engine/anim/Animator.h"
#include "engine/core/Duration.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gondel/rules/messages/GondelStartGameCommandDTO.h"
#include "goods/QuarloGood.h"
#include "goods/QuarloGoodsList.h"
#include "goods/views/QuarloGoodsListView.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/config/QuarloConfig.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/widgets/ButtonUtils.h"

void ReviveAboutToLoseScreenViewV2::InitView(IGameDataProvider* provider) {
    if (engine::Button* request = _requestReviveButton.Get())
        ButtonUtils::GetButtonDoubleClickProtection(*request);
    SetCardsView(OpponentExtraMoves(provider));
    SetStarsView(GameData(provider));
    SetGoodCostView(provider);
}

void ReviveAboutToLoseScreenViewV2::SetStarsView(const GondelStartGameCommandDTO* data) {
    // The base makes the same test but returns without telling the caller, so it is repeated here
    // to hide the holder. A condition added to the base's test belongs here too.
    if (data == nullptr || data->PhaseDataModel == nullptr || !HasStarParts()) {
        if (engine::GameObject* holder = _phasesParent.Get())
            holder->SetActive(false);
        return;
    }
    // The class name in the call is needed: an unqualified call would be virtual and come back to
    // this method without end.
    ReviveAboutToLoseScreenView::SetStarsView(data);
}

void ReviveAboutToLoseScreenViewV2::SetCardsView(int32_t extraOpponentMoves) {
    if (engine::Text* text = _numOfCardsText.Get())
        text->SetText(Formatted("x{0}", {std::to_string(extraOpponentMoves)}));
}

void ReviveAboutToLoseScreenViewV2::SetGoodCostView(IGameDataProvider* provider) {
    // Kept in a local for the whole method, because price is a raw pointer obtained from it.
    const auto revive = provider != nullptr ? provider->ReviveModel() : nullptr;
    const QuarloGood* price = revive != nullptr ? revive->GetReviveCostSingleGood() : nullptr;
    if (price == nullptr) {
        QuarloLogger::Error("Cannot set good cost view. Goods cost is null");
        return;
    }
    // Checked before the text or the list is touched, so a bad price leaves both as they were.
    if (price->Quantity <= 0) {
        QuarloLogger::ErrorFormat("Cannot set good cost view. Invalid quantity: {0}",
                                  price->Quantity);
        return;
    }
    // Stays empty without a config. An empty or negative index skips only the text; the goods list
    // below is still filled.
    std::optional<int32_t> sprite;
    if (const QuarloConfig* config = QO::Config())
        sprite = config->Game().GetTextSpriteIndex(std::string(price->TypeCode()));
    // With sprite index 2 and a quantity of 50 the text becomes "<sprite=2>50".
    if (sprite.has_value() && *sprite >= 0)
        if (engine::Text* text = _gemsReviveText.Get())
            text->SetText(Formatted(ONE_BUTTON_PRICE_TEXT,
                                    {std::to_string(*sprite), std::to_string(price->Quantity)}));
    if (QuarloGoodsListView* list = _secondaryTrailGoodsListView.Get()) {
        QuarloGoodsList shown;
        shown.Goods.push_back(price->DeepCopy());
        engine::Forget(list->Initialize(&shown), "ReviveAboutToLoseScreenViewV2.SetGoodCostView");
    }
}

// Switches the request button's object on or off but leaves its interactable flag alone, so a
// button disabled through RequestReviveButtonInteractable is still disabled when it comes back.
void ReviveAboutToLoseScreenViewV2::SetLoadingView(bool showLoading) {
    if (engine::Button* request = _requestReviveButton.Get())
        request->GameObject().SetActive(!showLoading);
    if (engine::GameObject* loading = _loadingButton.Get())
        loading->SetActive(showLoading);
    GiveUpButtonInteractable(!showLoading);
}

void ReviveAboutToLoseScreenViewV2::RequestReviveButtonInteractable(bool interactable) {
    if (engine::Button* request = _requestReviveButton.Get())
        request->SetInteractable(interactable);
}

// SetLoadingView writes the same flag, so the later call wins: after SetLoadingView(false) the
// button is interactable even if it was disabled here before.
void ReviveAboutToLoseScreenViewV2::GiveUpButtonInteractable(bool interactable) {
    if (engine::Button* giveUp = _giveUpButton.Get())
        giveUp->SetInteractable(interactable);
}

engine::Task<void> ReviveAboutToLoseScreenViewV2::CloseRequested() {
    return Run(&ReviveAboutToLoseScreenViewV2::CloseRequestedTask, this);
}

engine::Task<void> ReviveAboutToLoseScreenViewV2::CloseRequestedTask() {
    // The trail is started and not awaited, so it plays during the delay. The delay alone, 0.8
    // seconds or 800 milliseconds, decides when the close action comes, however long the trail
    // takes.
    ShowSecondaryTrail();
    co_await engine::Delay(
        engine::Milliseconds(GeneralUtilities::ToMiliseconds(DELAY_BEFORE_CLOSE_ACTION)));
    _closeAction.Invoke();
}

void ReviveAboutToLoseScreenViewV2::ShowSecondaryTrail() {
    if (QuarloGoodsListView* list = _secondaryTrailGoodsListView.Get())
        engine::Forget(list->PlaySecondaryTrails(nullptr, false),
                       "ReviveAboutToLoseScreenViewV2.ShowSecondaryTrail");
}

void ReviveAboutToLoseScreenViewV2::Start() {
    if (engine::Animator* animator = _animator.Get())
        animator->SetKeepStateOnDisable(true);
}

// The trigger's hash is computed once, when the component is constructed, and used again on each
// enable.
void ReviveAboutToLoseScreenViewV2::Enabled() {
    if (engine::Animator* animator = _animator.Get())
        animator->SetTrigger(_entryAnimationTriggerHashed);
}
