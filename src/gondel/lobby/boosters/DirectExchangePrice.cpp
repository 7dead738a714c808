/*
 * Builds the price line and goods list for a direct exchange and requests the offer when the
 * player lacks the currency. Show uses PrefixText for the icon and adds the shortened quantity,
 * while FetchInsufficient works separately from the player's balance.
 */
#include "gondel/lobby/boosters/DirectExchangePrice.h"

#include "engine/tasks/Forget.h"
#include "engine/ui/Text.h"
#include "goods/QuarloGood.h"
#include "goods/QuarloGoodsList.h"
#include "goods/views/QuarloGoodsListView.h"
#include "messaging/platform/QuarloPlatformIMSController.h"
#include "platform/common/QuarloNumericFormattingExtensions.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/user/QuarloPlatformUserModel.h"

namespace {

// Replaces the first occurrence only, and returns the text unchanged when the mark is absent.
std::string Replaced(std::string text, std::string_view mark, std::string_view value) {
    const std::size_t at = text.find(mark);
    if (at != std::string::npos)
        text.replace(at, mark.size(), value);
    return text;
}

}  // namespace

std::string DirectExchangePrice::PrefixText(std::string_view sizePercent, const QuarloGood& price) {
    // For coins at size 80 the result is "<size=80%><sprite index=0></size>"; any other type code
    // takes sprite 2.
    const std::string_view sprite = price.TypeCode() == "C" ? "0" : "2";
    return Replaced(Replaced(DIRECT_EXCHANGE_TEXT, "{0}", sizePercent), "{1}", sprite);
}

void DirectExchangePrice::Show(QuarloGoodsListView* list, engine::Text* line,
                               std::string_view sizePercent, const QuarloGood& price) {
    if (list != nullptr) {
        QuarloGoodsList shown;
        // The list gets its own copy, so the caller's price good is not shared with the view.
        shown.Goods.push_back(price.DeepCopy());
        engine::Forget(list->Initialize(&shown), "DirectExchangePrice.Show");
    }
    if (line != nullptr)
        line->SetText(PrefixText(sizePercent, price) +
                      QuarloNumericFormattingExtensions::FormatAbbreviation(price.Quantity));
}

engine::Task<void> DirectExchangePrice::FetchInsufficient(std::string typeCode, int64_t quantity) {
    if (typeCode != "C" && typeCode != "G") {
        QuarloLogger::Error("unsupported good type for in game boosters exchange: " + typeCode);
        co_return;
    }
    const QuarloPlatformUserModel* user = QO::M().User();
    // Without a user model the balance counts as 0, and the offer is still requested.
    const int64_t balance = user != nullptr ? user->GetBalance(typeCode) : 0;
    co_await QO::C().IMS().FetchInsufficientFunds(INSUFFICIENT_FUNDS_EVENT, typeCode, balance,
                                                  quantity, 0, false, "");
}
