#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Sequence.h"

namespace engine {
class GameObject;
class GridLayoutGroup;
class RectTransform;
class ScrollRect;
class Template;
class Transform;
}  // namespace engine

class BaseGroupViewComponent;
class PointerUpDownScrollHandler;

enum class GroupDirection { Horizontal = 0, Vertical = 1 };
enum class GroupAlignment { Start = 0, Middle = 1, End = 2 };

// A one-row or one-column strip of items (the lobby's banners and feature
// groups) in a scroll view, filled by its group components in list order.
// The direction follows the view's shape (taller than wide: vertical). When
// there are more items than _maxButtons, two arrows made from _arrowTemplate
// sit beyond the view's ends; holding one scrolls the content towards that
// end at AUTO_SCROLL_SPEED_FACTOR units a second, and an arrow hides while
// the content is at its end.
//
// With _setCellSizeByFirstBanner the cell size is taken from the first
// banner reported to UpdatePostBannerLoaded, and the layout runs on each
// later item count change or banner; with it off the view never lays itself
// out (callers run SetGridAndScrollerParams).
//
// Build it inactive, set the fields, then activate it: it reads them when
// first active.
class ScrollableGroupView : public engine::Component {
public:
    static constexpr float EPSILON = 0.1f;
    static constexpr int32_t AUTO_SCROLL_SPEED_FACTOR = 500;

    int32_t _maxButtons = 1;
    GroupAlignment _groupAlignment = GroupAlignment::Start;
    float arrowOffset = 0;
    bool _resizeScrollRectSize = true;
    bool _setCellSizeByFirstBanner = false;
    engine::Ref<engine::RectTransform> _contentRect;
    engine::Ref<engine::RectTransform> _scrollRect;
    engine::Ref<engine::GridLayoutGroup> _grid;
    std::vector<engine::Ref<BaseGroupViewComponent>> _groupViewComponents;
    // An object with a PointerUpDownScrollHandler, copied for each arrow.
    engine::Ref<PointerUpDownScrollHandler> _arrowTemplate;

    // A copy of itemTemplate under the grid; the layout follows the count.
    // Null (with an Error line) when the copy fails or there is no grid.
    engine::GameObject* InstantiateItem(engine::GameObject& itemTemplate);
    // The same for a template asset (a bundle's object).
    engine::GameObject* InstantiateItem(const engine::Template& itemTemplate);
    // Destroys the item and takes it out of the grid at once; null is
    // ignored.
    void DestroyItem(engine::Transform* item);
    // Lets every group create its items, one group after the other. Completes
    // at once on a destroyed view.
    engine::Task<void> RefreshView();
    // A banner finished loading: the first one gives the cell size (with
    // _setCellSizeByFirstBanner), later ones re-run the layout.
    virtual void UpdatePostBannerLoaded(engine::GameObject* bannersObject);
    // Lays the grid and the content out for the current items and makes the
    // arrows; returns the length of the items along the direction.
    virtual float SetGridAndScrollerParams();
    // The cell of a view of `size` showing _maxButtons items (unless the
    // first banner sets it).
    virtual void SetCellSize(engine::Vector2 size);
    // Shows both arrows, then hides the one whose end the content is at.
    virtual void ToggleScrollArrows();
    // Re-runs the layout and the scroll ends, once a banner set the cell.
    virtual void UpdateScrollData();
    // The scroll view moved.
    virtual void ManualScroll(engine::Vector2 value);

    engine::GridLayoutGroup* Grid() const { return _grid.Get(); }
    GroupDirection Direction() const { return _groupDirection; }
    int32_t TotalItems() const { return _totalItemsNum; }
    PointerUpDownScrollHandler* StartArrow() const { return _startArrow.Get(); }
    PointerUpDownScrollHandler* EndArrow() const { return _endArrow.Get(); }
    float StartPos() const { return _startPos; }
    float EndPos() const { return _endPos; }

protected:
    void Created() override;
    void Start() override;

private:
    void UpdateNumberOfItems();
    void ConfigureArrows(GroupDirection direction, float cellSize, engine::RectTransform& rect,
                         bool more);
    engine::Ref<PointerUpDownScrollHandler> MakeArrow(void (ScrollableGroupView::*pressed)(),
                                                      void (ScrollableGroupView::*released)(),
                                                      bool active);
    void PlaceArrow(PointerUpDownScrollHandler& arrow, engine::Vector2 at, float angle);
    void DestroyArrows();
    // The content's position along the direction: anchored or local.
    float ContentAnchored() const;
    float ContentLocal() const;
    engine::Sequence ScrollContentTo(float target);
    void OnStartArrowPressed();
    void OnStartArrowReleased();
    void OnEndArrowPressed();
    void OnEndArrowReleased();

    engine::Ref<engine::RectTransform> _rectTransform;
    GroupDirection _groupDirection = GroupDirection::Horizontal;
    int32_t _totalItemsNum = 0;
    engine::Ref<PointerUpDownScrollHandler> _startArrow;
    engine::Ref<PointerUpDownScrollHandler> _endArrow;
    float _startPos = 0;
    float _endPos = 0;
    engine::Sequence _startSequence;
    engine::Sequence _endSequence;
    float _rectHeight = 0;
    float _rectWidth = 0;
    bool _isVertical = false;
    engine::Ref<engine::ScrollRect> _scrollRectComponent;
    bool _wasSizeSetByFirstBanner = false;
    engine::Vector2 _firstLoadedBannerSize;
};
