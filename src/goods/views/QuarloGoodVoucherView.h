#pragma once

#include <string_view>

#include "engine/ui/Image.h"
#include "goods/views/QuarloGoodView.h"

// The view of a voucher ("V"): the x form of the quantity for more than
// one, and the voucher's entry cost; a party voucher has its own picture and
// no value text.
class QuarloGoodVoucherView : public QuarloGoodView {
public:
    static constexpr std::string_view VOUCHER_TYPE_PARTY = "P";
    static constexpr std::string_view VOUCHER_TYPE_CLASSIC = "C";

    void Init(const QuarloGood& good,
              std::shared_ptr<QuarloGoodViewConfig> goodViewConfig = nullptr) override;
    void UpdateQuantityForSecondaryTrails(bool showPositive) override;

    engine::Ref<engine::Text> quantityText;
    engine::Ref<engine::Text> voucherValue;
    engine::Ref<engine::Image> defaultVoucherImage;
    engine::Ref<engine::Image> partyVoucherImage;
};
