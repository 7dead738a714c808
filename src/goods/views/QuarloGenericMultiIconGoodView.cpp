/*
 * Adds a picture chosen by the good's id to the generic view: the generic Init writes the quantity
 * first, then SetIcon looks up the sprite.
 */
#include "goods/views/QuarloGenericMultiIconGoodView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "platform/logging/QuarloLogger.h"

void QuarloGenericMultiIconGoodView::Init(const QuarloGood& shown,
                                          std::shared_ptr<QuarloGoodViewConfig> goodViewConfig) {
    QuarloGenericGoodView::Init(shown, std::move(goodViewConfig));
    if (ShowsIcon())
        SetIcon(*good);
}

void QuarloGenericMultiIconGoodView::SetIcon(const QuarloGood& shown) {
    // A null holder or one without an image gives null here, so both share the error path below
    // with an id missing from _goodIcons.
    engine::Image* image =
        iconHolder ? iconHolder->GameObject().GetComponent<engine::Image>() : nullptr;
    const auto found = _goodIcons.find(shown.ID);
    if (image == nullptr || found == _goodIcons.end()) {
        QuarloLogger::ErrorFormat("Failed to load icon with id {0} for good type {1}", shown.ID,
                                  shown.GoodName());
        return;
    }
    image->SetSprite(found->second);
}
