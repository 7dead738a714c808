/*
 * Backs one clickable list line, keeping the shown caption apart from the data string a click
 * hands to the stored callback.
 */
#include "messaging/popups/QuarloIMSGoodsItemDataView.h"

#ifdef GONDEL_DEV_TOOLS

#include <utility>

#include "engine/ui/Text.h"

void QuarloIMSGoodsItemDataView::InitData(const std::string& text, ItemClicked itemClicked) {
    // Without separate data the caption serves as both, so clicking "Coins" passes "Coins".
    InitData(text, text, std::move(itemClicked));
}

void QuarloIMSGoodsItemDataView::InitData(const std::string& text, std::string data,
                                          ItemClicked itemClicked) {
    if (engine::Text* label = caption.Get())
        label->SetText(text);
    itemData = std::move(data);
    this->itemClicked = std::move(itemClicked);
}

void QuarloIMSGoodsItemDataView::ButtonClicked() {
    // A line given no callback is a plain label.
    if (itemClicked)
        itemClicked(itemData);
}

std::string QuarloIMSGoodsItemDataView::Caption() const {
    const engine::Text* label = caption.Get();
    return label != nullptr ? label->GetText() : std::string();
}

#endif  // GONDEL_DEV_TOOLS
