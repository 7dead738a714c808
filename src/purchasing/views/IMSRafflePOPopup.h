#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "purchasing/views/IMSPOPopup.h"

class IIMSGameAdapter;
class IAdsGameAdapter;
class QuarloGoodsList;
class QuarloSpinTemplateView;
class SpinTemplatePurchasingHandler;
struct SuccessfulPurchasePackageData;
enum class PurchaseFailure : int32_t;

// The spin offer popup of zones "RF", "AS" and "SA": downloads and builds
// its content as the purchase-offer popup does, then finds the wheel
// (QuarloSpinTemplateView) in it, wires its one action button to the zone's
// first action and runs that action itself by its offer type: a purchase
// through the purchasing controller (with a result handler that keeps the
// default success popup away while the wheel shows the goods), an exchange
// through the goods adapter, a rewarded video then a bonus claim, or a bonus
// claim through the in-app-message adapter. The awarded goods go to the
// wheel, which spins when needed and closes the popup after its collect
// panel. One action at a time; a failed one unlocks the buttons.
//
// The adapters are not owned and must outlive the popup. A popup bound
// without them (the two-argument UpdateView) refuses bonus and video
// actions with an Error line. Main thread only.
class IMSRafflePOPopup : public IMSPOPopup {
public:
    IMSRafflePOPopup();
    ~IMSRafflePOPopup() override;

    // Keeps the two adapters, then binds like IMSPOPopup.
    virtual void UpdateView(IQuarloPopupRef* popupRef, std::shared_ptr<IMSInteractionZone> zone,
                            IIMSGameAdapter* imsGameAdapter, IAdsGameAdapter* adsGameAdapter);
    using IMSPOPopup::UpdateView;

    void HandleCloseButton() override;
    void HandleOfferViews() override;
    void HandleOfferButtonAction(engine::Transform* panel, int32_t actionIndex,
                                 OfferType offerType) override;
    void ButtonClicked(int32_t index, OfferType offerType) override;
    // Hides the loading panel; the popup stays open, the wheel presents
    // the exchange's result.
    void HideExchangeLoading(const engine::Json* obj) override;

    virtual void CloseButtonClicked();
    virtual void HandleExchangeAction(std::shared_ptr<IMSInteractionZone> imsInteractionZone,
                                      int32_t index);
    virtual void HandleRewardedVideoAction(std::shared_ptr<IMSInteractionZone> imsInteractionZone,
                                           int32_t index);
    virtual void HandleBonusAction(std::shared_ptr<IMSInteractionZone> imsInteractionZone,
                                   int32_t index);
    virtual void HandlePurchaseAction(std::shared_ptr<IMSInteractionZone> imsInteractionZone,
                                      int32_t index);

    // Runs the zone's action at index by its offer type; ignored while an
    // action runs.
    void ExecuteAction(std::shared_ptr<IMSInteractionZone> zone, int32_t index);

    // The AES key and IV of the spin prize index, handed to the wheel.
    void SetSpinPrizeKey(std::string keyHex, std::string ivHex);

    IIMSGameAdapter* ImsGameAdapter() const { return _imsGameAdapter; }
    IAdsGameAdapter* AdsGameAdapter() const { return _adsGameAdapter; }
    QuarloSpinTemplateView* SpinTemplateView() const { return quarloSpinTemplateView.Get(); }
    bool IsExecutingAction() const { return _isExecutingAction; }
    const SpinTemplatePurchasingHandler* PurchasingHandler() const {
        return spinTemplatePurchasingHandler.get();
    }

protected:
    void Destroyed() override;

    void OnBonusOrExchangeClaimed(bool success, const QuarloGoodsList* awardedGoods);
    void OnPurchaseCompleted(const SuccessfulPurchasePackageData& data);
    void OnPurchaseFailed(PurchaseFailure reason);
    void OnActionFailed();
    void StartWheel(QuarloGoodsList goods);
    void LockButtons(bool locked);

    engine::Ref<QuarloSpinTemplateView> quarloSpinTemplateView;
    IIMSGameAdapter* _imsGameAdapter = nullptr;
    IAdsGameAdapter* _adsGameAdapter = nullptr;
    bool _isExecutingAction = false;
    std::unique_ptr<SpinTemplatePurchasingHandler> spinTemplatePurchasingHandler;

private:
    engine::Task<void> OnExecuteActionSuccessfulTask(QuarloGoodsList goods);
    engine::Task<void> WheelBody(QuarloGoodsList goods);

    std::string m_keyHex;
    std::string m_ivHex;
    bool m_handlerRegistered = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
