#include "goods/kinds/GoodCoinsExtensions.h"

#include "goods/QuarloGoodsList.h"
#include "goods/kinds/GoodCoins.h"

int64_t GoodCoinsExtensions::GetGoodsCoinsValue(const QuarloGoodsList& goods) {
    const GoodCoins* coins = goods.GetGood<GoodCoins>();
    return coins != nullptr ? coins->Quantity : 0;
}
