#pragma once

namespace engine {

// The interfaces of the layout system. A component takes part by
// implementing them; the rebuild (LayoutRebuilder) calls them bottom-up for
// sizes, then top-down for placement, horizontal before vertical.

// Something with a minimum, preferred and flexible size (a graphic, a
// LayoutElement, a layout group). A negative value means "no opinion".
// Among the enabled elements on one object the highest LayoutPriority with
// an opinion wins; ties take the larger value.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // Called before the size reads of that axis, children first.
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    virtual float MinWidth() const = 0;
    virtual float PreferredWidth() const = 0;
    virtual float FlexibleWidth() const = 0;
    virtual float MinHeight() const = 0;
    virtual float PreferredHeight() const = 0;
    virtual float FlexibleHeight() const = 0;
    virtual int LayoutPriority() const = 0;
};

// Something that sets rectangles: its children's (a group) or its own (a
// self controller such as ContentSizeFitter, which runs first).
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// A controller of its children; an object under one is laid out by it.
class ILayoutGroup : public ILayoutController {};

// A controller of its own rectangle.
class ILayoutSelfController : public ILayoutController {};

// Lets an object opt out of its parent's layout.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool IgnoreLayout() const = 0;
};

}  // namespace engine
