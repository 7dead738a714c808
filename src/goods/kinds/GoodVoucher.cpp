#include "goods/kinds/GoodVoucher.h"

#include <algorithm>

#include "goods/GoodJsonReader.h"
#include "goods/GoodParamReader.h"
#include "goods/GoodsClock.h"

GoodVoucher::GoodVoucher(int64_t quantity, int32_t id, int32_t entryCost, std::string voucherType,
                         TimePoint expiryDateTime, ::TableFilterData filterData)
    : QuarloGood(quantity, id),
      EntryCost(entryCost),
      VoucherType(std::move(voucherType)),
      ExpiryDateTime(expiryDateTime),
      TableFilterData(std::move(filterData)) {}

bool GoodVoucher::IsExpiryDiffAcceptable(TimePoint otherExpiryDate) const {
    return ExpiryDateTime - otherExpiryDate <= std::chrono::seconds(1);
}

std::string GoodVoucher::ToString() const {
    return DefaultText() + " EntryCost=" + std::to_string(EntryCost) +
           " ExpirateTime=" + GoodsClock::Text(ExpiryDateTime) + " VoucherType=" + VoucherType +
           " " + TableFilterData.ToString();
}

std::unique_ptr<QuarloGood> GoodVoucher::ParseFromParam(const CompositeParam& param) const {
    const GoodParamReader read(param);
    const int64_t quantity = read.Int64(PARAM_QUANTITY);
    const int32_t id = read.Int32(PARAM_ID);
    const int32_t entryCost = read.Int32Or(3, 0);
    return std::make_unique<GoodVoucher>(quantity, id, entryCost, std::string(),
                                         GoodsClock::Never(), TableFilterData::Parse(param));
}

std::unique_ptr<QuarloGood> GoodVoucher::ParseFromJson(const engine::Json& goodsItemJson) const {
    GoodJsonReader read(goodsItemJson, TypeCode());
    const auto id = read.Int32("id");
    const int32_t voucherId = read.Int32Or("vId", 0);
    const auto quantity = read.Int64("quy");
    auto voucher = std::make_unique<GoodVoucher>();
    voucher->EntryCost = read.Int32Or("vae", 0);
    voucher->VoucherType = read.TextOr("vTe");
    const std::optional<double> secondsLeft = read.Number("tLt");
    if (const engine::Json* filter = read.Object("dFr")) {
        GoodJsonReader node = read.Child(*filter, "dFr");
        voucher->TableFilterData = TableFilterData::Parse(node);
    }
    if (!read.Ok())
        return nullptr;
    voucher->ID = std::max(*id, voucherId);
    voucher->Quantity = *quantity;
    voucher->ExpiryDateTime = secondsLeft && *secondsLeft > 0
                                  ? GoodsClock::NowPlusSeconds(*secondsLeft)
                                  : GoodsClock::Never();
    return voucher;
}

std::unique_ptr<QuarloGood> GoodVoucher::DeepCopy() const {
    return std::make_unique<GoodVoucher>(*this);
}

bool GoodVoucher::SameTerms(const GoodVoucher& other) const {
    return TableFilterData.Equals(other.TableFilterData) && EntryCost == other.EntryCost &&
           VoucherType == other.VoucherType;
}

bool GoodVoucher::Equals(const QuarloGood& otherGood) const {
    const auto* voucher = dynamic_cast<const GoodVoucher*>(&otherGood);
    return voucher != nullptr && DefaultEquals(otherGood) && SameTerms(*voucher) &&
           IsExpiryDiffAcceptable(voucher->ExpiryDateTime);
}

bool GoodVoucher::EqualsType(const QuarloGood& otherGood) const {
    const auto* voucher = dynamic_cast<const GoodVoucher*>(&otherGood);
    return voucher != nullptr && DefaultEqualsType(otherGood) && SameTerms(*voucher) &&
           ExpiryDateTime == voucher->ExpiryDateTime;
}

std::string GoodVoucher::GoodName() const {
    return "voucher";
}

std::optional<engine::Json> GoodVoucher::ParseFromGood(const QuarloGood& good) const {
    const auto* voucher = dynamic_cast<const GoodVoucher*>(&good);
    if (voucher == nullptr)
        return std::nullopt;
    const double secondsLeft =
        std::chrono::duration<double>(voucher->ExpiryDateTime - GoodsClock::Now()).count();
    return engine::Json{
        {"gTe", TypeCode()},
        {"id", voucher->ID},
        {"quy", voucher->Quantity},
        {"vae", voucher->EntryCost},
        {"vTe", voucher->VoucherType},
        {"tLt", secondsLeft},
        {"dFr", TableFilterData::ParseFromTableFilterData(voucher->TableFilterData)}};
}

std::string_view GoodVoucher::TypeCode() const {
    return "V";
}

int GoodVoucher::CompareTo(const QuarloGood* other) const {
    if (other == nullptr)
        return 1;
    if (const auto order = CompareCodes(*other))
        return *order;
    if (const auto* voucher = dynamic_cast<const GoodVoucher*>(other))
        return voucher->EntryCost < EntryCost ? -1 : (voucher->EntryCost > EntryCost ? 1 : 0);
    return DefaultCompareTo(other);
}
