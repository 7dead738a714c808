#pragma once

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/PageSnapper.h"
#include "engine/ui/ScrollRect.h"

// Scrolls the banner shop page back to its top whenever the shop's
// horizontal page snap changes page.
class ZadadazuvBuyPageScroller : public engine::Component {
public:
    // The page's scroll view, set on the template.
    engine::Ref<engine::ScrollRect> _buyPageScrollRect;
    // The top of the scroll range.
    engine::Vector2 _scrollTop{0, 1};

    void ResetBuyPage(int pageIndex);

protected:
    void Created() override;
    void Start() override;
    void Destroyed() override;

private:
    engine::Ref<engine::PageSnapper> _scrollSnap;
    engine::SubscriptionId m_pageChanged;
};
