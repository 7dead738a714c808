/*
 * Lays items out in one row or column inside a scroll view and moves them with two hold-to-scroll
 * arrows. Created measures the view and fixes the direction, then Start shows the scroll view and
 * has the groups generate their items. Adding or destroying an item recounts the grid's children;
 * a changed count leads through UpdateScrollData to SetGridAndScrollerParams, which sizes the
 * content and rebuilds the arrows. That automatic path stays idle until UpdatePostBannerLoaded has
 * taken a cell size from a banner. Arrow presses run tweens between the two ends, and
 * ToggleScrollArrows compares the content's position with _startPos and _endPos.
 */
#include "platform/widgets/ScrollableGroupView.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Template.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/data/Clone.h"
#include "engine/tasks/Forget.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/widgets/BaseGroupViewComponent.h"
#include "platform/widgets/PointerUpDownScrollHandler.h"

namespace {

// Components along an axis: 0 is x, 1 is y.
float Along(engine::Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Along(engine::Vector3 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
// Works on a copy and returns it, so the other components survive: a Vector3 keeps its z and its
// cross-axis value.
template <typename V>
V With(V v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
    return v;
}

}  // namespace

void ScrollableGroupView::Created() {
    _rectTransform = dynamic_cast<engine::RectTransform*>(&Transform());
    // _scrollRect is only the rectangle; the scrolling component is looked up on the same object
    // and may be absent, which later code checks for.
    if (_scrollRect)
        _scrollRectComponent = _scrollRect->GameObject().GetComponent<engine::ScrollRect>();
    if (_rectTransform) {
        const engine::Rect rect = _rectTransform->Rect();
        _rectWidth = rect.width;
        _rectHeight = rect.height;
    }
    // A square view counts as vertical, and so does one without a RectTransform, since both sizes
    // are then 0. The direction is decided here once, so a later resize doesn't change it.
    _isVertical = _rectHeight >= _rectWidth;
    if (_scrollRectComponent) {
        // Clearing first means ManualScroll is the sole listener afterwards; listeners that others
        // added before this point are dropped too.
        _scrollRectComponent->OnValueChanged().RemoveAllListeners();
        _scrollRectComponent->OnValueChanged().AddListener(
            [self = engine::Ref<ScrollableGroupView>(this)](engine::Vector2 value) {
                if (self)
                    self->ManualScroll(value);
            });
    }
    // Groups are introduced to the view here, after its size and direction are known and before
    // Start asks them for items.
    for (const auto& group : _groupViewComponents)
        if (group)
            group->Initialize(*this);
}

void ScrollableGroupView::Start() {
    if (_scrollRect) {
        if (_resizeScrollRectSize)
            _scrollRect->SetSizeDelta({_rectWidth, _rectHeight});
        _scrollRect->GameObject().SetActive(true);
    }
    // Start can't wait for the groups, so the task is left running on its own; items may still be
    // arriving after Start returns.
    engine::Forget(RefreshView(), "ScrollableGroupView.RefreshView");
}

engine::Task<void> ScrollableGroupView::RefreshView() {
    const engine::Ref<ScrollableGroupView> self(this);
    // The loop suspends at each group, so it walks a local copy of the list: a change to the
    // member, or the end of the view, can't invalidate the iteration. The view itself is checked
    // again before each group.
    const auto groups = _groupViewComponents;
    for (const auto& group : groups) {
        if (!self)
            co_return;
        if (group)
            co_await group->GenerateItems();
    }
}

engine::GameObject* ScrollableGroupView::InstantiateItem(engine::GameObject& itemTemplate) {
    if (!_grid) {
        QuarloLogger::Error("No grid to put the item " + itemTemplate.Name() + " in");
        return nullptr;
    }
    engine::GameObject* item = engine::Instantiate(&itemTemplate, &_grid->Transform());
    UpdateNumberOfItems();
    return item;
}

engine::GameObject* ScrollableGroupView::InstantiateItem(const engine::Template& itemTemplate) {
    if (!_grid) {
        QuarloLogger::Error("No grid to put the item " + itemTemplate.Key() + " in");
        return nullptr;
    }
    engine::GameObject* item = itemTemplate.Instantiate(&_grid->Transform());
    UpdateNumberOfItems();
    return item;
}

void ScrollableGroupView::DestroyItem(engine::Transform* item) {
    if (!item)
        return;
    engine::Destroy(&item->GameObject());
    // Destruction waits for the end of the frame; the count must drop now.
    item->DetachFromParent();
    UpdateNumberOfItems();
}

// Takes the count from the grid's children rather than keeping a tally, so objects parented there
// by other means are included at the next call. An unchanged count skips the layout, which would
// otherwise recreate the arrows.
void ScrollableGroupView::UpdateNumberOfItems() {
    if (!_grid)
        return;
    const int32_t count = _grid->Transform().ChildCount();
    if (count == _totalItemsNum)
        return;
    _totalItemsNum = count;
    UpdateScrollData();
}

void ScrollableGroupView::UpdatePostBannerLoaded(engine::GameObject* bannersObject) {
    if (!_setCellSizeByFirstBanner)
        return;
    auto* bannerRect =
        bannersObject ? dynamic_cast<engine::RectTransform*>(&bannersObject->Transform()) : nullptr;
    // Once a size is recorded, or when the object is null or has no RectTransform, only the layout
    // is refreshed; UpdateScrollData in turn does nothing while no size is recorded.
    if (_wasSizeSetByFirstBanner || !bannerRect) {
        UpdateScrollData();
        return;
    }
    const engine::Rect rect = bannerRect->Rect();
    _firstLoadedBannerSize = {rect.width, rect.height};
    if (_grid)
        _grid->SetCellSize(_firstLoadedBannerSize);
    // Set only after a usable banner was measured, so a failed one leaves the next banner free to
    // give the size. This call does no layout itself; the next count change or banner does.
    _wasSizeSetByFirstBanner = true;
}

void ScrollableGroupView::UpdateScrollData() {
    if (!_wasSizeSetByFirstBanner)
        return;
    const float length = SetGridAndScrollerParams();
    if (_totalItemsNum <= _maxButtons)
        return;
    // These ends must be written after the layout call, because ConfigureArrows, run inside it,
    // sets both as well. For a vertical view 300 high with 5 items of step 100, length is 500, so
    // the start is 150 and the end 350: 200 apart, the part that doesn't fit.
    if (_isVertical) {
        _startPos = _rectHeight / 2;
        _endPos = length - _rectHeight / 2;
    } else {
        _startPos = -_rectWidth / 2;
        _endPos = _rectWidth / 2 - length;
    }
}

// Splits the view evenly along the scroll direction and keeps the full cross size: a vertical 300
// by 600 view with _maxButtons 3 gets cells of 300 by 200. Spacing is not subtracted. The check on
// _maxButtons also prevents a division by zero.
void ScrollableGroupView::SetCellSize(engine::Vector2 size) {
    if (_setCellSizeByFirstBanner || !_grid || _maxButtons < 1)
        return;
    const auto count = static_cast<float>(_maxButtons);
    _grid->SetCellSize(_isVertical ? engine::Vector2{size.x, size.y / count}
                                   : engine::Vector2{size.x / count, size.y});
}

float ScrollableGroupView::SetGridAndScrollerParams() {
    if (!_grid || !_contentRect || !_rectTransform)
        return 0;
    const int32_t n = _totalItemsNum;
    const int32_t m = _maxButtons;
    const engine::Vector2 viewSize{_rectWidth, _rectHeight};
    _groupDirection = _isVertical ? GroupDirection::Vertical : GroupDirection::Horizontal;
    const int axis = _isVertical ? 1 : 0;
    if (_scrollRectComponent) {
        _scrollRectComponent->SetHorizontal(!_isVertical);
        _scrollRectComponent->SetVertical(_isVertical);
    }
    static constexpr engine::TextAnchor kVertical[] = {engine::TextAnchor::UpperCenter,
                                                       engine::TextAnchor::MiddleCenter,
                                                       engine::TextAnchor::LowerCenter};
    static constexpr engine::TextAnchor kHorizontal[] = {engine::TextAnchor::MiddleLeft,
                                                         engine::TextAnchor::MiddleCenter,
                                                         engine::TextAnchor::MiddleRight};
    // The alignment's number is the index into both tables, so their order has to match
    // GroupAlignment: Start, Middle, End.
    const auto alignment = static_cast<int>(_groupAlignment);
    _grid->SetChildAlignment(_isVertical ? kVertical[alignment] : kHorizontal[alignment]);
    _grid->SetConstraint(_isVertical ? engine::GridLayoutGroup::Constraint::FixedColumnCount
                                     : engine::GridLayoutGroup::Constraint::FixedRowCount);
    // Has to precede the reading of CellSize below, since the step and the content length are
    // derived from it.
    SetCellSize(viewSize);
    // The anchors stretch the content across the view but meet at the middle along the scroll
    // direction. There the size delta is then the actual length, and the zeroed offsets clear what
    // an earlier layout left.
    _contentRect->SetAnchorMin(_isVertical ? engine::Vector2{0, 0.5f} : engine::Vector2{0.5f, 0});
    _contentRect->SetAnchorMax(_isVertical ? engine::Vector2{1, 0.5f} : engine::Vector2{0.5f, 1});
    _contentRect->SetOffsetMin({0, 0});
    _contentRect->SetOffsetMax({0, 0});
    const float step = Along(_grid->CellSize(), axis) + Along(_grid->Spacing(), axis);
    // Room is reserved for at least _maxButtons cells. With a view of 300 and a step of 100, 5
    // items against a maximum of 3 give 500. With 2 items and a maximum of 4 the length is 400,
    // but since all items are within the maximum the content is cut to the view's 300.
    const float length = step * static_cast<float>(std::max(n, m));
    const float viewLength = Along(viewSize, axis);
    _contentRect->SetSizeDelta(
        With(engine::Vector2{}, axis, length > viewLength && m >= n ? viewLength : length));
    // Middle and End shift the content by half or all of its length; Start
    // leaves it where it is.
    const float sign = _isVertical ? 1.0f : -1.0f;
    // Vertical content shifts up and horizontal content shifts left, hence the sign. A length of
    // 500 gives y 250 for Middle and 500 for End, or x -250 and -500.
    if (_groupAlignment != GroupAlignment::Start) {
        _contentRect->SetLocalPosition(
            With(engine::Vector3{}, axis,
                 sign * (_groupAlignment == GroupAlignment::Middle ? length / 2 : length)));
    }
    ConfigureArrows(_groupDirection, 0, *_rectTransform, n > m);
    _grid->SetConstraintCount(1);
    // Counts the actual items, not the reserved cells, and includes one spacing per item, the last
    // one too.
    return step * static_cast<float>(n);
}

void ScrollableGroupView::DestroyArrows() {
    // Iterates over the addresses of the fields so that they can be nulled in place. Detaching
    // takes the old arrows out of the view at once, before replacements are made in the same
    // layout.
    for (auto* arrow : {&_startArrow, &_endArrow}) {
        if (*arrow) {
            engine::Destroy(&(*arrow)->GameObject());
            (*arrow)->Transform().DetachFromParent();
        }
        *arrow = nullptr;
    }
}

// Copies the template under the view and routes its press and release to the given member
// functions. Without a template it returns null, and the callers then go on without that arrow.
engine::Ref<PointerUpDownScrollHandler> ScrollableGroupView::MakeArrow(
    void (ScrollableGroupView::*pressed)(), void (ScrollableGroupView::*released)(), bool active) {
    if (!_arrowTemplate)
        return nullptr;
    engine::GameObject* copy = engine::Instantiate(&_arrowTemplate->GameObject(), &Transform());
    auto* arrow = copy ? copy->GetComponent<PointerUpDownScrollHandler>() : nullptr;
    if (!arrow)
        return nullptr;
    arrow->OnPressStart().RemoveAllListeners();
    arrow->OnPressEnd().RemoveAllListeners();
    const engine::Ref<ScrollableGroupView> self(this);
    arrow->OnPressStart().AddListener([self, pressed] {
        if (self)
            (self.Get()->*pressed)();
    });
    arrow->OnPressEnd().AddListener([self, released] {
        if (self)
            (self.Get()->*released)();
    });
    copy->SetActive(active);
    return arrow;
}

// The angle turns the arrow about z; the values used by ConfigureArrows suit a template that
// points up: 0 for the top, 180 for the bottom, 90 for the left and -90 for the right.
void ScrollableGroupView::PlaceArrow(PointerUpDownScrollHandler& arrow, engine::Vector2 at,
                                     float angle) {
    auto* rect = dynamic_cast<engine::RectTransform*>(&arrow.Transform());
    if (rect && _rectTransform)
        rect->SetAnchoredPosition(at);
    else
        arrow.Transform().SetLocalPosition({at.x, at.y, 0});
    arrow.Transform().SetLocalEulerAngles({0, 0, angle});
}

void ScrollableGroupView::ConfigureArrows(GroupDirection direction, float cellSize,
                                          engine::RectTransform& rect, bool more) {
    // Arrows are rebuilt on every layout, so a pointer from StartArrow or EndArrow shouldn't be
    // kept across one. Destroying first also removes them when the items fit again.
    DestroyArrows();
    if (!more)
        return;
    // The arrow for the end where the alignment puts the content starts hidden; with Middle both
    // are visible.
    _startArrow = MakeArrow(&ScrollableGroupView::OnStartArrowPressed,
                            &ScrollableGroupView::OnStartArrowReleased,
                            _groupAlignment != GroupAlignment::Start);
    _endArrow =
        MakeArrow(&ScrollableGroupView::OnEndArrowPressed, &ScrollableGroupView::OnEndArrowReleased,
                  _groupAlignment != GroupAlignment::End);
    const engine::Rect area = rect.Rect();
    const float items = static_cast<float>(_totalItemsNum) * cellSize;
    if (direction == GroupDirection::Vertical) {
        const float offset = area.height / 2 + arrowOffset;
        if (_startArrow)
            PlaceArrow(*_startArrow, {0, offset}, 0);
        if (_endArrow)
            PlaceArrow(*_endArrow, {0, -offset}, 180);
        _startPos = _rectHeight / 2;
        _endPos = -(_rectHeight / 2 - items);
    } else {
        const float offset = area.width / 2 + arrowOffset;
        if (_startArrow)
            PlaceArrow(*_startArrow, {-offset, 0}, 90);
        if (_endArrow)
            PlaceArrow(*_endArrow, {offset, 0}, -90);
        _startPos = -_rectWidth / 2;
        _endPos = _rectWidth / 2 - items;
    }
}

// GroupDirection doubles as the axis index: Horizontal is 0 for x, Vertical is 1 for y. Without
// content both readers return 0.
float ScrollableGroupView::ContentAnchored() const {
    return _contentRect ? Along(_contentRect->AnchoredPosition(), static_cast<int>(_groupDirection))
                        : 0;
}

float ScrollableGroupView::ContentLocal() const {
    return _contentRect ? Along(_contentRect->LocalPosition(), static_cast<int>(_groupDirection))
                        : 0;
}

engine::Sequence ScrollableGroupView::ScrollContentTo(float target) {
    engine::Sequence sequence = engine::Tweens::Sequence();
    if (!_contentRect)
        return sequence;
    // Moving from 0 to 200 at 500 units a second takes 0.4 seconds, and a press made halfway takes
    // half of that.
    const float distance = std::abs(target - ContentLocal());
    const engine::Vector3 end =
        With(_contentRect->LocalPosition(), static_cast<int>(_groupDirection), target);
    // A steady speed: the duration comes from the distance.
    sequence.Append(engine::Tweens::LocalMove(*_contentRect, end,
                                              engine::Seconds(distance / AUTO_SCROLL_SPEED_FACTOR))
                        .SetEase(engine::Ease::Linear));
    const engine::Ref<ScrollableGroupView> self(this);
    sequence.AppendCallback([self] {
        if (self)
            self->ToggleScrollArrows();
    });
    return sequence;
}

// The previous run is killed first, so that repeated presses don't leave two tweens driving the
// content.
void ScrollableGroupView::OnStartArrowPressed() {
    _startSequence.Kill();
    _startSequence = ScrollContentTo(0);
}

void ScrollableGroupView::OnEndArrowPressed() {
    _endSequence.Kill();
    _endSequence = ScrollContentTo(std::abs(_endPos - _startPos));
}

// Releasing stops the content where it is. The arrows are refreshed here because the sequence's
// own callback sits at its end, which a stopped run hasn't reached.
void ScrollableGroupView::OnStartArrowReleased() {
    _startSequence.Kill();
    ToggleScrollArrows();
}

void ScrollableGroupView::OnEndArrowReleased() {
    _endSequence.Kill();
    ToggleScrollArrows();
}

void ScrollableGroupView::ManualScroll(engine::Vector2) {
    if (_startArrow || _endArrow)
        ToggleScrollArrows();
}

// Both arrows are shown before one is hidden, so an arrow hidden earlier returns as soon as the
// content leaves its end. At most one is hidden; if both ends lie within EPSILON of the content,
// the start arrow is the one.
void ScrollableGroupView::ToggleScrollArrows() {
    if (_startArrow)
        _startArrow->GameObject().SetActive(true);
    if (_endArrow)
        _endArrow->GameObject().SetActive(true);
    const float at = ContentAnchored();
    if (std::abs(at - _startPos) < EPSILON) {
        if (_startArrow)
            _startArrow->GameObject().SetActive(false);
    } else if (std::abs(at - _endPos) < EPSILON) {
        if (_endArrow)
            _endArrow->GameObject().SetActive(false);
    }
}
