#pragma once

#include "engine/core/Component.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

// Sizes its own rectangle to the layout sizes of its object (a Text's
// metrics, a group's children, a LayoutElement), per axis: Unconstrained
// leaves the axis alone, MinSize and PreferredSize set it (keeping the
// anchors). Runs in layout rebuilds before the object's own group.
class ContentSizeFitter : public Component, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode HorizontalFit() const { return m_horizontal; }
    void SetHorizontalFit(FitMode mode);
    FitMode VerticalFit() const { return m_vertical; }
    void SetVerticalFit(FitMode mode);

    void SetLayoutHorizontal() override { FitAlongAxis(0); }
    void SetLayoutVertical() override { FitAlongAxis(1); }

protected:
    void Enabled() override { SetDirty(); }
    void Disabled() override { SetDirty(); }

private:
    void FitAlongAxis(int axis);
    void SetDirty();

    FitMode m_horizontal = FitMode::Unconstrained;
    FitMode m_vertical = FitMode::Unconstrained;
};

}  // namespace engine
