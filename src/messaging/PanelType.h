#pragma once

// The goods-panel layouts of offer views (purchase-offer popups, the buy page
// and its banners). The model does not use it; the views that pick a panel
// do.
enum class PanelType {
    Coins = 0,
    Coins_Goods_Large = 1,
    Coins_Goods_Small = 2,
    Goods_Large = 3,
    Goods_Small = 4,
};
