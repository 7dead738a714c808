#include "goods/views/QuarloGoodAdsRemovalView.h"

#include <chrono>

#include "engine/core/Duration.h"
#include "goods/views/QuarloGoodsViewManager.h"
#include "platform/common/QuarloTimeSpanFormattingExtensions.h"

void QuarloGoodAdsRemovalView::Init(const QuarloGood& shown,
                                    std::shared_ptr<QuarloGoodViewConfig> goodViewConfig) {
    QuarloGoodView::Init(shown, std::move(goodViewConfig));
    const bool visible = !HidesText();
    // One second more than the minutes, so that a whole hour reads as that
    // hour; held at the longest duration rather than overflowing.
    const engine::Duration minutes =
        engine::SaturatedDuration(std::chrono::minutes(good->Quantity));
    const engine::Duration left = minutes > engine::Duration::max() - std::chrono::seconds(1)
                                      ? engine::Duration::max()
                                      : minutes + std::chrono::seconds(1);
    ShowText(hoursText, visible,
             visible ? QuarloTimeSpanFormattingExtensions::FormatAbbreviated(left) : std::string());
}
