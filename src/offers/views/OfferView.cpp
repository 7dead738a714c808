/*
 * Binds one Offer to a tile's widgets and passes clicks on to the controller. InitializeModel has
 * to come before Initialize, which subscribes to the model stored there; the price lookup and the
 * click read that model too. UpdateView stores the offer, waits for its goods, and then sets the
 * button, ribbon and external good box. The click protection is shared between clicks and binds: a
 * click starts it, and a new bind or disabling the tile ends it early.
 */
#include "offers/views/OfferView.h"

#include <cstdio>
#include <string>
#include <utility>

#include "engine/assets/SpriteAtlas.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/Text.h"
#include "goods/QuarloGood.h"
#include "messaging/IMSActionValue.h"
#include "messaging/IMSInteractionZone.h"
#include "messaging/IMSZoneActions.h"
#include "offers/IncrementalOffer.h"
#include "offers/IncrementalOffersController.h"
#include "offers/views/IOfferViewAnimator.h"
#include "offers/views/SkinUtils.h"
#include "platform/common/QuarloNumericFormattingExtensions.h"
#include "platform/contract/IGoodsGameAdapter.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"
#include "purchasing/QuarloPurchasingController.h"

namespace IncrementalOffers {

namespace {

// The price as the server wrote it: the shortest decimal form of the float.
std::string PriceNumber(float cost) {
    // 4.99f is held as roughly 4.98999977, and the six significant digits of %g bring back "4.99".
    // Trailing zeros go, so a price of 5 reads "5".
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(cost));
    return buffer;
}

}  // namespace

void OfferView::InitializeModel(std::shared_ptr<IncrementalOffer> offer) {
    incrementalOffer = std::move(offer);
}

engine::RectTransform* OfferView::LayoutRect() {
    // A failed lookup is not kept: the next call tries again as long as the reference is null.
    if (layoutRect.Get() == nullptr)
        layoutRect = GameObject().RectTransformOrNull();
    return layoutRect.Get();
}

engine::Task<void> OfferView::Initialize(Offer model, bool appearLockedIfClaimed,
                                         int32_t actionId) {
    // The old subscription goes first, so binding the same model twice leaves one handler, and a
    // tile given another model stops reacting to the former one.
    if (followed)
        followed->OnExternalGoodRemoved.Remove(this, &OfferView::DisableExternalGoodView);
    followed = incrementalOffer;
    if (followed)
        followed->OnExternalGoodRemoved.Add(this, &OfferView::DisableExternalGoodView);
    // Needed before UpdateView, which hands the offer to the animator and plays the idle state
    // through it.
    viewAnimator = GameObject().GetComponent<IOfferViewAnimator>();
    auto updating = UpdateView(std::move(model), appearLockedIfClaimed, actionId);
    co_await updating;
}

engine::Task<void> OfferView::UpdateView(Offer model, bool appearLockedIfClaimed,
                                         int32_t actionId) {
    const bool isRvButton = actionId == ACTION_REWARDED_VIDEO;
    offer = std::move(model);
    // The tile may be destroyed while the goods are being placed. The Ref then gives null, and the
    // check after the wait returns before any member is touched.
    engine::Ref<OfferView> self(this);
    auto creating = CreateGoods();
    co_await creating;
    if (self.Get() == nullptr || !offer)
        co_return;
    if (viewAnimator != nullptr)
        viewAnimator->Initialize(*offer);
    SetActionButton(isRvButton, appearLockedIfClaimed);
    SetDiscountIndicator();
    SetExternalGood();
}

engine::Task<void> OfferView::CreateGoods() {
    // A template without its own goods container gets the goods placed in the tile's rectangle.
    if (goodsContainer.Get() == nullptr)
        goodsContainer = LayoutRect();
    IncrementalOffersController* controller = IncrementalOffersController::Instance();
    IGoodsGameAdapter* goods = controller == nullptr ? nullptr : controller->GoodsGameAdapter();
    if (goods == nullptr || !offer || goodsContainer.Get() == nullptr)
        co_return;
    // Turns the adapter's callback into something to await. The callback holds a copy of the
    // source, and completing that copy ends the wait; until then the button, ribbon and external
    // good are not updated.
    engine::TaskCompletionSource<void> populated;
    goods->PopulateGoods(
        offer->GoodsList(), goodsContainer.Get(),
        [populated](IGoodsGameAdapter::GoodsViewNodes) mutable { populated.TrySetResult(); },
        std::nullopt);
    auto waiting = populated.Task();
    co_await waiting;
}

void OfferView::InjectSkin(std::shared_ptr<const engine::SpriteAtlas> atlas,
                           std::shared_ptr<const engine::Font> fontAsset,
                           std::shared_ptr<const engine::Material> fontMaterial) {
    InjectSpritesFromAtlas(atlas);
    InjectDefaultFont(fontAsset, fontMaterial);
}

void OfferView::InjectSpritesFromAtlas(const std::shared_ptr<const engine::SpriteAtlas>& atlas) {
    if (!atlas)
        return;
    SkinImage(backgroundImage.Get(), atlas.get(), "offer_bg", true);
    SkinImage(buttonImage.Get(), atlas.get(), "button", true);
    SkinImage(buttonLockImage.Get(), atlas.get(), "lock_closed", true);
    SkinImage(buttonOpenImage.Get(), atlas.get(), "lock_open", false);
    SkinImage(claimedCheckmark.Get(), atlas.get(), "checkmark", true);
    SkinImage(discountBackgroundImage.Get(), atlas.get(), "sale_ribbon", true);
}

void OfferView::InjectDefaultFont(const std::shared_ptr<const engine::Font>& fontAsset,
                                  const std::shared_ptr<const engine::Material>& fontMaterial) {
    SkinText(discountAmount.Get(), fontAsset, fontMaterial);
    SkinText(buttonText.Get(), fontAsset, fontMaterial);
}

void OfferView::SetDiscountIndicator() {
    if (!offer)
        return;
    // The full cost decides, not the discount itself: a full cost of 0 means there is no earlier
    // price to compare with, and the ribbon is hidden.
    const bool discounted = offer->FullCost() != 0;
    if (engine::Image* ribbon = discountBackgroundImage.Get())
        ribbon->GameObject().SetActive(discounted);
    if (!discounted)
        return;
    if (engine::Text* text = discountAmount.Get())
        text->SetText(std::to_string(offer->GetDiscount()) + "%\n" + DISCOUNT_TEXT_OFF);
}

void OfferView::SetExternalGood() {
    engine::GameObject* container = externalGoodContainer.Get();
    if (container == nullptr || !offer)
        return;
    const QuarloGood* good = offer->ExternalGood();
    // Set both ways, so a box hidden by DisableExternalGoodView or by an earlier offer returns
    // when the new offer has an external good.
    container->SetActive(good != nullptr);
    if (good == nullptr)
        return;
    if (engine::Text* quantity = externalGoodQuantity.Get())
        quantity->SetText(QuarloNumericFormattingExtensions::FormatAbbreviation(good->Quantity));
}

void OfferView::SetActionButton(bool isRvButton, bool initClaimedAsLocked) {
    if (!offer)
        return;
    if (engine::GameObject* rv = _buttonRvContainer.Get())
        rv->SetActive(isRvButton);
    // Changes the look alone: a Claimed offer bound with the flag set shows Locked, while
    // offer->State stays Claimed.
    const Offer::OfferState shown =
        initClaimedAsLocked && offer->State == Offer::OfferState::Claimed
            ? Offer::OfferState::Locked
            : offer->State;
    shownState = shown;
    // Button and idle state come before the text check, so a tile without a button text still gets
    // both.
    SetButtonInteractable(shown);
    SetIdleAnimationState(shown);
    engine::Text* text = buttonText.Get();
    if (text == nullptr)
        return;
    if (offer->Cost() == 0) {
        text->SetText(FREE_TEXT);
        return;
    }
    // The price the store charges for the step's package (the action's
    // first value); "$" and the server's price without a purchasing
    // controller.
    const std::string price = PriceNumber(offer->Cost());
    QuarloPurchasingController* purchasing = QuarloPurchasingController::Instance();
    // The package is looked up by the offer's index in the model's zone. It stays null without a
    // model, and the price then falls back to the "$" form, such as "$4.99".
    std::shared_ptr<const IMSActionValue> package =
        incrementalOffer
            ? IMSZoneActions::ValueAt(incrementalOffer->IZone.get(), offer->OfferIndex())
            : nullptr;
    if (purchasing != nullptr && package != nullptr && package->Value())
        text->SetText(purchasing->GetLocalizedPrice(price, *package->Value()));
    else
        text->SetText("$" + price);
}

void OfferView::SetButtonInteractable(Offer::OfferState state) {
    // Ends what the previous state left running, so that a tile bound again within the protection
    // time does not ignore its first click.
    ForceStopClickProtection();
    engine::Button* target = button.Get();
    if (target == nullptr)
        return;
    const bool awaiting = state == Offer::OfferState::Awaiting;
    target->SetInteractable(awaiting);
    if (_protectedButton.Get() != nullptr)
        _protectedButton->SetButtonEnabled(awaiting);
    if (!awaiting)
        return;
    // Fetched the first time the tile is Awaiting and kept for later binds. The enabling above
    // skipped it while it was null, which is why it is enabled again below.
    if (_protectedButton.Get() == nullptr)
        _protectedButton = &ButtonUtils::GetButtonDoubleClickProtection(*target);
    _protectedButton->SetClickProtectionDelay(doubleClickProtectionDuration);
    _protectedButton->SetButtonEnabled(true);
    // Bound here rather than on the template: copies of a template drop the
    // listeners it names.
    _protectedButton->RemoveAllOtherListeners();
    // The listener holds a Ref instead of this, so a click that arrives after the tile is gone
    // does nothing.
    engine::Ref<OfferView> self(this);
    _protectedButton->AddButtonClickedAction([self] {
        if (OfferView* view = self.Get())
            view->OnButtonClick();
    });
}

void OfferView::OnButtonClick() {
    if (_isClickProtectionActive || !offer)
        return;
    // Replaces the source of an earlier protection that ran out, since running out does not reset
    // it. Protection starts before the action: the other way round, a rebind made from within the
    // action would be followed by a fresh protection on the new state.
    _clickProtectionCor.emplace();
    engine::Forget(DoubleClickProtection(_clickProtectionCor->Token()),
                   "OfferView.DoubleClickProtection");
    if (IncrementalOffersController* controller = IncrementalOffersController::Instance())
        controller->ExecuteOfferAction(incrementalOffer, offer->OfferIndex());
}

engine::Task<void> OfferView::DoubleClickProtection(engine::CancellationToken token) {
    _isClickProtectionActive = true;
    engine::Ref<OfferView> self(this);
    auto waiting = engine::Delay(engine::Seconds(doubleClickProtectionDuration), token);
    // True when the full time passed, false when the token was cancelled.
    const bool elapsed = co_await waiting;
    // A stopped protection has already been cleared, maybe by a newer one.
    if (elapsed && self.Get() != nullptr)
        _isClickProtectionActive = false;
}

void OfferView::ForceStopClickProtection() {
    // Cleared here because a cancelled wait leaves the flag alone.
    _isClickProtectionActive = false;
    if (_protectedButton.Get() != nullptr)
        _protectedButton->SetEnabled(true);
    if (_clickProtectionCor) {
        // Cancelled before the source is dropped, so the pending wait ends as not elapsed and
        // cannot clear the flag of a later click.
        _clickProtectionCor->Cancel();
        _clickProtectionCor.reset();
    }
}

// Runs when the followed model reports its external good removed; the next SetExternalGood decides
// the visibility anew.
void OfferView::DisableExternalGoodView() {
    if (engine::GameObject* container = externalGoodContainer.Get())
        container->SetActive(false);
}

// Plays the look alone: shownState and the button stay as the last bind set them. Before the first
// bind, or without an animator, it completes at once.
engine::Task<void> OfferView::TriggerAnimation(Offer::OfferState state, std::function<void()>) {
    if (viewAnimator == nullptr || !offer)
        co_return;
    auto playing = viewAnimator->PlayStateTransition(state, offer->OfferIndex(), {});
    co_await playing;
}

void OfferView::SetIdleAnimationState(Offer::OfferState state) {
    if (viewAnimator != nullptr)
        viewAnimator->PlayIdleAnimation(state);
}

// A tile disabled in the middle of the protection time takes clicks again when it returns, instead
// of waiting out the rest.
void OfferView::Disabled() {
    ForceStopClickProtection();
}

// The model is shared and may outlive the tile, so the handler registered with this has to be
// removed here.
void OfferView::Destroyed() {
    if (followed)
        followed->OnExternalGoodRemoved.Remove(this, &OfferView::DisableExternalGoodView);
    followed.reset();
}

}  // namespace IncrementalOffers
