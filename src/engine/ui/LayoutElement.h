#pragma once

#include "engine/core/Component.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

// Overrides the layout sizes of its object: each value set (>= 0) wins over
// those of graphics and groups on the same object (LayoutPriority 1);
// negative values (the default, -1) leave them. IgnoreLayout takes the
// object out of its parent group's layout.
class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
public:
    bool IgnoreLayout() const override { return m_ignoreLayout; }
    void SetIgnoreLayout(bool value);

    float MinWidth() const override { return m_minWidth; }
    void SetMinWidth(float value);
    float MinHeight() const override { return m_minHeight; }
    void SetMinHeight(float value);
    float PreferredWidth() const override { return m_preferredWidth; }
    void SetPreferredWidth(float value);
    float PreferredHeight() const override { return m_preferredHeight; }
    void SetPreferredHeight(float value);
    float FlexibleWidth() const override { return m_flexibleWidth; }
    void SetFlexibleWidth(float value);
    float FlexibleHeight() const override { return m_flexibleHeight; }
    void SetFlexibleHeight(float value);
    int LayoutPriority() const override { return m_layoutPriority; }
    void SetLayoutPriority(int value);

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}

protected:
    void Enabled() override { SetDirty(); }
    void Disabled() override { SetDirty(); }

private:
    void SetDirty();

    bool m_ignoreLayout = false;
    float m_minWidth = -1;
    float m_minHeight = -1;
    float m_preferredWidth = -1;
    float m_preferredHeight = -1;
    float m_flexibleWidth = -1;
    float m_flexibleHeight = -1;
    int m_layoutPriority = 1;
};

}  // namespace engine
