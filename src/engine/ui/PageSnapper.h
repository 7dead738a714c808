#pragma once

#include "engine/core/Component.h"
#include "engine/core/Duration.h"
#include "engine/core/Ref.h"
#include "engine/events/UiEvent.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class RectTransform;

// A horizontal scroll view of whole pages, each as wide and tall as the
// snapper's own rectangle, lying side by side in its Content (made on first
// use). A drag moves the pages with the pointer; when it ends the view
// snaps, by a tween of SnapDuration, to the nearest page, or to the next one
// in the drag's direction once the drag went past SwipeThreshold pixels.
// GoToPage clamps to the pages there are. A ScrollRect on the same object
// switches dragging: while its Horizontal is off, drags move no page.
//
// OnChangeStart is raised when the pages start moving (a drag or
// GoToPage), OnChangeEnd when the snap settles, and OnPageChanged(page)
// whenever CurrentPage changes. StartingPage is read when it is enabled and
// shown without a tween.
//
// A template authors its pages as the rectangles under a child named
// "Content"; they are counted and laid out when the snapper is enabled.
class PageSnapper : public Component,
                    public IInitializePotentialDragHandler,
                    public IBeginDragHandler,
                    public IDragHandler,
                    public IEndDragHandler {
public:
    // Makes `page` the last page (it moves under Content).
    void AddPage(RectTransform& page);
    int PageCount() const { return m_pageCount; }
    RectTransform* Content();

    int StartingPage() const { return m_startingPage; }
    void SetStartingPage(int page) { m_startingPage = page; }
    int CurrentPage() const { return m_current; }
    void GoToPage(int page);
    void NextPage() { GoToPage(m_current + 1); }
    void PreviousPage() { GoToPage(m_current - 1); }

    float SwipeThreshold() const { return m_swipeThreshold; }
    void SetSwipeThreshold(float pixels) { m_swipeThreshold = pixels < 0 ? 0 : pixels; }
    Duration SnapDuration() const { return m_snapDuration; }
    void SetSnapDuration(Duration duration) { m_snapDuration = duration; }
    bool IsMoving() const { return m_moving; }

    UiEvent<int>& OnPageChanged() { return m_onPageChanged; }
    UiEvent<>& OnChangeStart() { return m_onChangeStart; }
    UiEvent<>& OnChangeEnd() { return m_onChangeEnd; }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

protected:
    void Enabled() override;
    void Disabled() override;
    void LateUpdate() override;

private:
    // Takes an authored Content child and counts the pages under it.
    void CountAuthoredPages();
    float PageWidth() const;
    int Clamp(int page) const;
    void SetCurrent(int page);
    void BeginMove();
    void SnapTo(int page);
    // Page sizes follow the view's size.
    void LayOutPages();
    float PointerX(const PointerEventData& data) const;

    Ref<RectTransform> m_content;
    int m_pageCount = 0;
    int m_startingPage = 0;
    int m_current = 0;
    float m_swipeThreshold = 50;
    Duration m_snapDuration = Milliseconds(250);
    bool m_moving = false;
    bool m_dragging = false;
    float m_dragStartPointer = 0;
    float m_dragStartContent = 0;
    int m_dragStartPage = 0;
    float m_laidOutWidth = -1;
    float m_laidOutHeight = -1;
    Tween m_tween;
    UiEvent<int> m_onPageChanged;
    UiEvent<> m_onChangeStart;
    UiEvent<> m_onChangeEnd;
};

}  // namespace engine
