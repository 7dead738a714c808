#include "goods/views/QuarloGoodAdsRemovalView.h"

#include <chrono>
#include "goods/views/QuarloGoodsViewManager.h"
#include "platform/common/QuarloTimeSpanFormattingExtensions.h"

void QuarloGoodAdsRemovalView::Init(const QuarloGood& shown,
                                    std::shared_ptr<QuarloGoodViewConfig> goodViewConfig) {
    QuarloGoodView::Init(shown, std::move(goodViewConfig));
    const bool visible = !HidesText();
    ShowText(hoursText, visible,
             visible ? QuarloTimeSpanFormattingExtensions::FormatAbbreviated(
                           std::chrono::seconds(good->Quantity * 60 + 1))
                     : std::string());
}
