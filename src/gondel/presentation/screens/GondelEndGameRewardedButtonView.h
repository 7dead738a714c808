#pragma once

#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "gondel/presentation/screens/IEndGameVideoButton.h"
#include "messaging/views/RewardedVideoButtonView.h"
#include "platform/common/SerializedDictionary.h"

// The end-game screen's rewarded-video button: the platform's video button
// (zone, ad, claim, reward popup) with the screen's own display of the offer
// (a multiplier with the icons of the multiplied good types, or the extra
// amount of one good) and an information tooltip that any press closes.
// The screen sets it up after a win through IEndGameVideoButton.
class GondelEndGameRewardedButtonView : public RewardedVideoButtonView, public IEndGameVideoButton {
public:
    static constexpr const char* ERROR_NULL_GOODS_LIST = "Goods list cannot be null";
    static constexpr const char* ERROR_NULL_TOOLTIP_HEADER =
        "Tooltip header text component cannot be null";
    static constexpr const char* ERROR_NULL_RV_INFO_CONTAINER =
        "Tooltip container component cannot be null";

    // Template fields.
    engine::Ref<engine::GameObject> _multiplicativeViewContainer;
    engine::Ref<engine::GameObject> _additiveViewContainer;
    // Icons of the multiplied good types, by type code.
    SerializedDictionary<std::string, engine::Ref<engine::GameObject>> _goodTypeToObject;
    // Icons of the extra good types, by type code, in authored order.
    SerializedDictionary<std::string, engine::Ref<engine::GameObject>>
        _additiveViewGoodTypeToObject;
    engine::Ref<engine::Text> _singleGoodText;
    engine::Ref<engine::Text> _tooltipHeader;
    // One placeholder for the multiplier.
    std::string _tooltipHeaderTextFormat;
    // The information tooltip; its activity is its open state.
    engine::Ref<engine::GameObject> _rvInfoButtonContainer;

    // --- IEndGameVideoButton ------------------------------------------
    // A null list is refused with an Error line; otherwise the base's Init
    // without a default action. What is shown comes from the zone.
    void Init(const QuarloGoodsList* rewards) override;
    bool IsZoneValid() const override { return ValidateIZone(); }
    std::string BannerLocation() const override { return Location(); }
    void Show() override;
    void Hide() override;
    VideoEndedEvent& OnVideoEnded() override { return RewardedVideoButtonView::OnVideoEnded(); }
    engine::Event<>& OnRewardPopupClosed() override {
        return RewardedVideoButtonView::OnRewardPopupClosed();
    }
    engine::Event<bool>& RvInfoButtonClicked() override { return m_rvInfoButtonClicked; }

    using RewardedVideoButtonView::Init;
    // Multiplicative when the goods carry a multiplier above 0, else
    // additive.
    void ShowRewards(const QuarloGoodsList& goodsList) override;
    // The information button's click: true to open, false to close.
    void OnRvInfoButtonClicked();

protected:
    void Update() override;

private:
    void DisplayMultiplierRewards(const QuarloGoodsList& goodsList);
    void DisplayRegularRewards(const QuarloGoodsList& goodsList);
    // The quantity of the first good of typeCode above 0, if any.
    static std::optional<int64_t> QuantityOf(const QuarloGoodsList& goodsList,
                                             const std::string& typeCode);

    engine::Event<bool> m_rvInfoButtonClicked;
};
