#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "goods/QuarloGood.h"
#include "goods/kinds/TableFilterData.h"

// A ticket that pays the entry cost of the tables its filter matches, until
// it expires. Code "V".
//
// JSON goods item: "id", "quy" (required); "vId" (the id is the larger of
// "id" and "vId"), "vae" the entry cost, "vTe" the voucher type, "tLt" the
// seconds left (none or not above 0: 100 years), "dFr" the filter. Written
// back with "tLt" as the seconds from now to the expiry. Socket composite:
// [code, quantity, id, entry cost (0 when missing), filter at 4 to 6];
// 100 years, no voucher type.
class GoodVoucher : public QuarloGood {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    int32_t EntryCost = 0;
    // "P" party and "C" classic are the types the views know.
    std::string VoucherType;
    // Local date and time.
    TimePoint ExpiryDateTime{};
    ::TableFilterData TableFilterData;

    GoodVoucher() = default;
    GoodVoucher(int64_t quantity, int32_t id, int32_t entryCost, std::string voucherType,
                TimePoint expiryDateTime, ::TableFilterData filterData);

    // True when this expiry minus otherExpiryDate is at most 1 s; signed, so
    // a later other date always passes.
    bool IsExpiryDiffAcceptable(TimePoint otherExpiryDate) const;

    // The default text, then " EntryCost={0} ExpirateTime={1} VoucherType={2} {3}"
    // with the expiry's date and time and the filter's text.
    std::string ToString() const override;
    std::unique_ptr<QuarloGood> ParseFromParam(const CompositeParam& param) const override;
    std::unique_ptr<QuarloGood> ParseFromJson(const engine::Json& goodsItemJson) const override;
    std::unique_ptr<QuarloGood> DeepCopy() const override;
    // Default equality, equal filters, entry cost and type, and an expiry
    // no more than 1 s after the other's.
    bool Equals(const QuarloGood& otherGood) const override;
    // Same id and code, equal filters, entry cost and type, and the exact
    // same expiry.
    bool EqualsType(const QuarloGood& otherGood) const override;
    std::string GoodName() const override;
    // nullopt for a good of another kind.
    std::optional<engine::Json> ParseFromGood(const QuarloGood& good) const override;
    std::string_view TypeCode() const override;
    // Codes first; between vouchers entry cost descending.
    int CompareTo(const QuarloGood* other) const override;

private:
    bool SameTerms(const GoodVoucher& other) const;
};
