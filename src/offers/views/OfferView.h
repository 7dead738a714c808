#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"
#include "offers/ISkinReceiver.h"
#include "offers/IncrementalOffersIModelReceiver.h"
#include "offers/Offer.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class ButtonDoubleClickProtection;
class IncrementalOffer;

namespace IncrementalOffers {

class IOfferViewAnimator;

// One tile of an incremental offer's popup: the step's goods, its price on
// the action button, the discount ribbon, the box of a mission's external
// good, and the state's look played by the IOfferViewAnimator on the same
// object. Only an Awaiting tile's button is live; a click redeems the step
// through the controller and is ignored for doubleClickProtectionDuration
// seconds of game time after it. The template binds it (Initialize) after
// the view manager handed it the model (InitializeModel). References left
// empty are skipped.
class OfferView : public engine::Component, public IModelReceiver, public ISkinReceiver {
public:
    static constexpr int32_t ACTION_REWARDED_VIDEO = 62;
    static constexpr const char* DISCOUNT_TEXT_OFF = "<size=24>OFF";
    static constexpr const char* FREE_TEXT = "FREE";

    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::GameObject> _buttonRvContainer;
    engine::Ref<engine::Image> buttonImage;
    engine::Ref<engine::Image> buttonLockImage;
    engine::Ref<engine::Image> buttonOpenImage;
    engine::Ref<engine::Text> buttonText;
    engine::Ref<engine::Image> claimedCheckmark;
    engine::Ref<engine::Text> discountAmount;
    engine::Ref<engine::GameObject> externalGoodContainer;
    engine::Ref<engine::Text> externalGoodQuantity;
    float doubleClickProtectionDuration = 5.0f;
    engine::Ref<engine::RectTransform> goodsContainer;
    engine::Ref<engine::Image> discountBackgroundImage;

    void InitializeModel(std::shared_ptr<IncrementalOffer> offer) override;
    // The tile's own rectangle (cached), or null.
    engine::RectTransform* LayoutRect();
    // Follows the ladder's external good removal once, then UpdateView.
    engine::Task<void> Initialize(Offer model, bool appearLockedIfClaimed, int32_t actionId);
    // Shows model: its goods (awaiting the host), then the button, ribbon
    // and external good.
    engine::Task<void> UpdateView(Offer model, bool appearLockedIfClaimed, int32_t actionId);
    // Completes when the goods adapter has placed the goods; at once without
    // a controller or goods adapter.
    engine::Task<void> CreateGoods();
    void InjectSkin(std::shared_ptr<const engine::SpriteAtlas> atlas,
                    std::shared_ptr<const engine::Font> fontAsset,
                    std::shared_ptr<const engine::Material> fontMaterial) override;
    void InjectSpritesFromAtlas(const std::shared_ptr<const engine::SpriteAtlas>& atlas);
    void InjectDefaultFont(const std::shared_ptr<const engine::Font>& fontAsset,
                           const std::shared_ptr<const engine::Material>& fontMaterial);
    void SetDiscountIndicator();
    void SetExternalGood();
    void SetActionButton(bool isRvButton, bool initClaimedAsLocked);
    void SetButtonInteractable(Offer::OfferState state);
    void OnButtonClick();
    engine::Task<void> DoubleClickProtection(engine::CancellationToken token);
    void ForceStopClickProtection();
    void DisableExternalGoodView();
    // Plays the transition into state; the callback is not used.
    engine::Task<void> TriggerAnimation(Offer::OfferState state,
                                        std::function<void()> onAnimCompleted = {});
    void SetIdleAnimationState(Offer::OfferState state);

    // The offer shown, or null before the first bind.
    const Offer* ShownOffer() const { return offer ? &*offer : nullptr; }
    // The state the tile shows (a Claimed offer may show Locked).
    std::optional<Offer::OfferState> ShownState() const { return shownState; }
    bool IsClickProtectionActive() const { return _isClickProtectionActive; }

protected:
    void Disabled() override;
    void Destroyed() override;

private:
    std::optional<Offer> offer;
    std::shared_ptr<IncrementalOffer> incrementalOffer;
    IOfferViewAnimator* viewAnimator = nullptr;
    engine::Ref<ButtonDoubleClickProtection> _protectedButton;
    std::optional<engine::CancellationTokenSource> _clickProtectionCor;
    bool _isClickProtectionActive = false;
    std::optional<Offer::OfferState> shownState;
    engine::Ref<engine::RectTransform> layoutRect;
    std::shared_ptr<IncrementalOffer> followed;
};

}  // namespace IncrementalOffers
