/*
 * Chooses between two displays of the video offer and reports tooltip clicks as events.
 * ShowRewards stores the multiplier from the goods first, because both the choice of container and
 * the multiplier texts read it. The tooltip is not opened or closed here: listeners of the bool
 * event do that.
 */
#include "gondel/presentation/screens/GondelEndGameRewardedButtonView.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "platform/common/QuarloNumericFormattingExtensions.h"
#include "platform/logging/QuarloLogger.h"

void GondelEndGameRewardedButtonView::Init(const QuarloGoodsList* rewards) {
    if (rewards == nullptr) {
        QuarloLogger::Error(ERROR_NULL_GOODS_LIST);
        return;
    }
    RewardedVideoButtonView::Init(VideoEndedAction{});
}

void GondelEndGameRewardedButtonView::Show() {
    GameObject().SetActive(true);
}

void GondelEndGameRewardedButtonView::Hide() {
    GameObject().SetActive(false);
}

void GondelEndGameRewardedButtonView::ShowRewards(const QuarloGoodsList& goodsList) {
    rewardsMultiplier = GetRewardMultiplier(goodsList);
    // A multiplier of 2 selects the multiplicative container, while a missing one or 0 selects the
    // additive container. DisplayMultiplierRewards dereferences the optional, so it relies on this
    // test having passed.
    const bool multiplicative = rewardsMultiplier && *rewardsMultiplier > 0;
    if (_multiplicativeViewContainer)
        _multiplicativeViewContainer->SetActive(multiplicative);
    if (_additiveViewContainer)
        _additiveViewContainer->SetActive(!multiplicative);
    if (multiplicative)
        DisplayMultiplierRewards(goodsList);
    else
        DisplayRegularRewards(goodsList);
}

std::optional<int64_t> GondelEndGameRewardedButtonView::QuantityOf(const QuarloGoodsList& goodsList,
                                                                   const std::string& typeCode) {
    // Null entries and quantities of 0 or less are passed over, so an entry of 0 followed by one
    // of 5 for the same code yields 5.
    for (const auto& good : goodsList.Goods)
        if (good != nullptr && good->TypeCode() == typeCode && good->Quantity > 0)
            return good->Quantity;
    return std::nullopt;
}

void GondelEndGameRewardedButtonView::DisplayMultiplierRewards(const QuarloGoodsList& goodsList) {
    // Without the header nothing below is written, not even the multiplier text or the icons.
    if (!_tooltipHeader) {
        QuarloLogger::Error(ERROR_NULL_TOOLTIP_HEADER);
        return;
    }
    const std::string multiplier = FormatMultiplier(*rewardsMultiplier);
    if (multiplierText)
        multiplierText->SetText(FormatPlaceholder(_multiplicativeRewardsText, multiplier));
    _tooltipHeader->SetText(FormatPlaceholder(_tooltipHeaderTextFormat, multiplier));
    for (const auto& [typeCode, icon] : _goodTypeToObject)
        if (icon)
            icon->SetActive(QuantityOf(goodsList, typeCode).has_value());
    if (textPanel)
        textPanel->SetActive(true);
    if (goodsPanel)
        goodsPanel->SetActive(false);
}

void GondelEndGameRewardedButtonView::DisplayRegularRewards(const QuarloGoodsList& goodsList) {
    const auto& codes = _additiveViewGoodTypeToObject.keyData;
    const auto& icons = _additiveViewGoodTypeToObject.valueData;
    // Codes and icons are parallel lists matched by index, and the shorter one ends the loop.
    for (std::size_t i = 0; i < codes.size() && i < icons.size(); ++i) {
        const std::optional<int64_t> quantity = QuantityOf(goodsList, codes[i]);
        if (!quantity)
            continue;
        if (_singleGoodText)
            _singleGoodText->SetText(
                QuarloNumericFormattingExtensions::FormatAbbreviation(*quantity));
        if (icons[i])
            icons[i]->SetActive(true);
    }
}

void GondelEndGameRewardedButtonView::OnRvInfoButtonClicked() {
    if (!_rvInfoButtonContainer) {
        QuarloLogger::Error(ERROR_NULL_RV_INFO_CONTAINER);
        return;
    }
    // Sends the opposite of the current state: a closed tooltip gives true. The container itself
    // is left untouched.
    m_rvInfoButtonClicked.Invoke(!_rvInfoButtonContainer->ActiveSelf());
}

void GondelEndGameRewardedButtonView::Update() {
    // Checked on each update, and silent while the tooltip is closed.
    if (engine::Input::PrimaryWentDownThisFrame() && _rvInfoButtonContainer &&
        _rvInfoButtonContainer->ActiveSelf())
        m_rvInfoButtonClicked.Invoke(false);
}
