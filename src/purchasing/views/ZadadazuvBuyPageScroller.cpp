/*
 * Returns the buy page to _scrollTop on each page change: Created finds the parent snapper, Start
 * subscribes ResetBuyPage to it, and Destroyed removes that subscription by its stored id.
 */
#include "purchasing/views/ZadadazuvBuyPageScroller.h"

#include "engine/core/GameObject.h"

void ZadadazuvBuyPageScroller::Created() {
    _scrollSnap = GameObject().GetComponentInParent<engine::PageSnapper>();
}

void ZadadazuvBuyPageScroller::Start() {
    if (engine::PageSnapper* snap = _scrollSnap.Get())
        m_pageChanged = snap->OnPageChanged().AddListener(
            [self = engine::Ref<ZadadazuvBuyPageScroller>(this)](int page) {
                // The weak-style check through self skips the call when the reference no longer
                // yields a scroller.
                if (ZadadazuvBuyPageScroller* scroller = self.Get())
                    scroller->ResetBuyPage(page);
            });
}

void ZadadazuvBuyPageScroller::Destroyed() {
    if (engine::PageSnapper* snap = _scrollSnap.Get())
        snap->OnPageChanged().RemoveListener(m_pageChanged);
}

void ZadadazuvBuyPageScroller::ResetBuyPage(int /*pageIndex*/) {
    engine::ScrollRect* scroll = _buyPageScrollRect.Get();
    if (scroll == nullptr)
        return;
    const engine::Vector2 position = scroll->NormalizedPosition();
    const float dx = position.x - _scrollTop.x;
    const float dy = position.y - _scrollTop.y;
    // Compares squared distance, so 1e-10 means 0.00001 in scroll units: from (0, 0.5) the value
    // 0.25 triggers a reset, while a page already at the top is left untouched.
    if (dx * dx + dy * dy >= 1e-10f)
        scroll->SetNormalizedPosition(_scrollTop);
}
