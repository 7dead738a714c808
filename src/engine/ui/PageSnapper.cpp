/*
 * Shows one page at a time from a row of pages under a content rectangle, which is shifted left by
 * the page index times the page width. Drags move the content directly and, on release, choose a
 * page; SnapTo then slides there, as it does for GoToPage. m_moving pairs the start and end
 * events, so a drag and the slide after it count as one change. LateUpdate lays the pages out
 * again when the view's size has changed.
 */
#include "engine/ui/PageSnapper.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

RectTransform* PageSnapper::Content() {
    if (!m_content) {
        engine::GameObject* object =
            engine::GameObject::Create("Content", &GameObject().Transform(), true);
        RectTransform* content = object->RectTransformOrNull();
        content->SetAnchorMin({0, 0});
        content->SetAnchorMax({0, 1});
        content->SetPivot({0, 0.5f});
        // Starts at the current page's offset, so content created late does not first show page 0.
        content->SetAnchoredPosition({-PageWidth() * static_cast<float>(m_current), 0});
        m_content = content;
    }
    return m_content.Get();
}

float PageSnapper::PageWidth() const {
    const RectTransform* rect = GameObject().RectTransformOrNull();
    return rect ? rect->Rect().width : 0;
}

// The inner maximum keeps the range valid without pages: the bounds become 0 and 0 instead of 0
// and -1.
int PageSnapper::Clamp(int page) const {
    return std::clamp(page, 0, std::max(0, m_pageCount - 1));
}

void PageSnapper::AddPage(RectTransform& page) {
    RectTransform* content = Content();
    page.SetParent(content, KeepWorld::No);
    ++m_pageCount;
    // No normal view width equals -1, so LayOutPages cannot return early although the view has
    // kept its size.
    m_laidOutWidth = -1;
    LayOutPages();
}

void PageSnapper::LayOutPages() {
    RectTransform* content = m_content.Get();
    const RectTransform* view = GameObject().RectTransformOrNull();
    if (!content || !view)
        return;
    // LateUpdate comes here each frame, so unchanged sizes return at once. At width 400 with three
    // pages the content is 1200 wide, the pages sit at 0, 400 and 800, and page 2 shows with the
    // content at -800.
    const engine::Rect r = view->Rect();
    if (r.width == m_laidOutWidth && r.height == m_laidOutHeight)
        return;
    m_laidOutWidth = r.width;
    m_laidOutHeight = r.height;
    content->SetSizeDelta({r.width * static_cast<float>(m_pageCount), 0});
    int i = 0;
    for (engine::Transform* child : content->Children()) {
        auto* page = dynamic_cast<RectTransform*>(child);
        if (!page)
            continue;
        page->SetAnchorMin({0, 0});
        page->SetAnchorMax({0, 1});
        page->SetPivot({0, 0.5f});
        page->SetSizeDelta({r.width, 0});
        page->SetAnchoredPosition({r.width * static_cast<float>(i), 0});
        ++i;
    }
    // During a drag or slide the pointer or the tween owns the position; writing it here would
    // make the content jump.
    if (!m_moving && !m_dragging)
        content->SetAnchoredPosition({-r.width * static_cast<float>(m_current), 0});
}

// The new page is stored before the event, so listeners that ask for it get the new value. The
// event comes when a slide starts, not when it arrives.
void PageSnapper::SetCurrent(int page) {
    if (page == m_current)
        return;
    m_current = page;
    m_onPageChanged.Invoke(m_current);
}

void PageSnapper::BeginMove() {
    if (m_moving)
        return;
    m_moving = true;
    m_onChangeStart.Invoke();
}

void PageSnapper::SnapTo(int page) {
    RectTransform* content = Content();
    page = Clamp(page);
    // The old slide has to stop first, or two tweens would drive the same position.
    m_tween.Kill();
    const float target = -PageWidth() * static_cast<float>(page);
    BeginMove();
    SetCurrent(page);
    // With no distance or no duration there is nothing to animate, so the end event follows at
    // once and the start event still gets its partner.
    if (content->AnchoredPosition().x == target || m_snapDuration <= Duration::zero()) {
        content->SetAnchoredPosition({target, content->AnchoredPosition().y});
        m_moving = false;
        m_onChangeEnd.Invoke();
        return;
    }
    m_tween = Tweens::AnchorPosX(*content, target, m_snapDuration)
                  .SetEase(Ease::OutCubic)
                  .OnComplete([this] {
                      m_moving = false;
                      m_onChangeEnd.Invoke();
                  });
}

// Already resting on the page means no events at all. While a move is under way the call goes
// through, so the slide can be redirected.
void PageSnapper::GoToPage(int page) {
    page = Clamp(page);
    if (page == m_current && !m_moving && m_content &&
        m_content->AnchoredPosition().x == -PageWidth() * static_cast<float>(page))
        return;
    SnapTo(page);
}

// Measured in the view's own space, because the content moves with the drag and would shift the
// reading. If the conversion fails, the start value is returned, which counts as no movement.
float PageSnapper::PointerX(const PointerEventData& data) const {
    const engine::Canvas* canvas = Canvas::Enclosing(GameObject());
    const Camera* camera = canvas ? canvas->EventCamera() : nullptr;
    const std::optional<Vector2> local = RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *GameObject().RectTransformOrNull(), data.Position, camera);
    return local ? local->x : m_dragStartPointer;
}

void PageSnapper::OnInitializePotentialDrag(PointerEventData&) {}

// When this returns early m_dragging stays false, so the later drag calls are ignored too. A
// running slide is caught where it is, which is why the start position is read from the content
// and not derived from the page.
void PageSnapper::OnBeginDrag(PointerEventData& data) {
    if (!IsEnabled() || m_pageCount == 0)
        return;
    // A scroll view on the same object switches horizontal dragging.
    if (const ScrollRect* view = GameObject().GetComponent<ScrollRect>();
        view != nullptr && !view->Horizontal())
        return;
    m_tween.Kill();
    m_dragging = true;
    m_dragStartPointer = PointerX(data);
    m_dragStartContent = Content()->AnchoredPosition().x;
    m_dragStartPage = m_current;
    BeginMove();
}

void PageSnapper::OnDrag(PointerEventData& data) {
    if (!m_dragging)
        return;
    RectTransform* content = Content();
    // The position is worked out from the drag's start, so clamping loses no movement when the
    // pointer turns back. With three pages of 400 it stays between -800 and 0.
    const float lowest = -PageWidth() * static_cast<float>(std::max(0, m_pageCount - 1));
    const float x =
        std::clamp(m_dragStartContent + PointerX(data) - m_dragStartPointer, lowest, 0.0f);
    content->SetAnchoredPosition({x, content->AnchoredPosition().y});
}

void PageSnapper::OnEndDrag(PointerEventData& data) {
    if (!m_dragging)
        return;
    m_dragging = false;
    const float width = PageWidth();
    const float moved = PointerX(data) - m_dragStartPointer;
    // Picks the nearest page: content at -650 with width 400 gives 1.625, hence page 2. A width of
    // zero would divide by zero, so the page is kept.
    int target = width > 0 ? static_cast<int>(std::lround(-Content()->AnchoredPosition().x / width))
                           : m_current;
    // A swipe turns at least one page even when it is short of half a page.
    if (std::fabs(moved) > m_swipeThreshold && target == m_dragStartPage)
        target += moved < 0 ? 1 : -1;
    SnapTo(target);
}

void PageSnapper::CountAuthoredPages() {
    if (!m_content) {
        // A template authors its pages under a child named Content.
        auto* authored =
            dynamic_cast<RectTransform*>(GameObject().Transform().FindChild("Content"));
        if (authored) {
            authored->SetAnchorMin({0, 0});
            authored->SetAnchorMax({0, 1});
            authored->SetPivot({0, 0.5f});
            m_content = authored;
        }
    }
    if (!m_content)
        return;
    int pages = 0;
    // Counts by the same test LayOutPages uses to hand out slots, so the content width and the
    // last offset agree.
    for (engine::Transform* child : m_content->Children())
        pages += dynamic_cast<RectTransform*>(child) != nullptr ? 1 : 0;
    if (pages != m_pageCount) {
        m_pageCount = pages;
        m_laidOutWidth = -1;
        LayOutPages();
    }
}

void PageSnapper::Enabled() {
    CountAuthoredPages();
    // Each enabling returns to the starting page without a page event. Without pages the value
    // stays unclamped, so a starting page of 2 still holds once AddPage has supplied enough pages.
    m_current = std::max(0, m_startingPage);
    if (m_pageCount > 0)
        m_current = Clamp(m_current);
    if (RectTransform* content = m_content.Get())
        content->SetAnchoredPosition({-PageWidth() * static_cast<float>(m_current), 0});
}

void PageSnapper::Disabled() {
    m_tween.Kill();
    m_dragging = false;
    // The killed slide will not arrive, so the end event is sent here to close the change that was
    // announced.
    if (m_moving) {
        m_moving = false;
        m_onChangeEnd.Invoke();
    }
}

void PageSnapper::LateUpdate() {
    LayOutPages();
}

}  // namespace engine
