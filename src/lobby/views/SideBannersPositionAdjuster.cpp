/*
 * Moves a rectangle as a panel hides and shows: the panel's two events, subscribed in Created and
 * dropped in Destroyed, both end in Shift. Each move is relative to the current position, so a
 * hide and a show cancel out only when the panel reports the same height both times.
 */
#include "lobby/views/SideBannersPositionAdjuster.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "missions/views/ChallengesMainPanelView.h"
#include "platform/logging/QuarloLogger.h"

void SideBannersPositionAdjuster::Created() {
    if (!_adhocPanel) {
        QuarloLogger::Warn("cannot shift banners due to not referencing ad hoc panel!");
        return;
    }
    if (!_targetRect)
        _targetRect = GameObject().RectTransformOrNull();
    _adhocPanel->OnDisablePanel.Add(this, &SideBannersPositionAdjuster::ShiftUp);
    _adhocPanel->OnEnablePanel.Add(this, &SideBannersPositionAdjuster::ShiftDown);
}

void SideBannersPositionAdjuster::Destroyed() {
    if (!_adhocPanel)
        return;
    _adhocPanel->OnDisablePanel.Remove(this, &SideBannersPositionAdjuster::ShiftUp);
    _adhocPanel->OnEnablePanel.Remove(this, &SideBannersPositionAdjuster::ShiftDown);
}

void SideBannersPositionAdjuster::ShiftUp(engine::Rect panelRect) {
    // With a height of 120 and an extra offset of 10, y grows by 130, and ShiftDown takes the same
    // 130 off.
    Shift(panelRect.height + _extraVerticalOffset);
}

void SideBannersPositionAdjuster::ShiftDown(engine::Rect panelRect) {
    Shift(-(panelRect.height + _extraVerticalOffset));
}

void SideBannersPositionAdjuster::Shift(float dy) {
    if (!_targetRect)
        return;
    engine::Vector2 position = _targetRect->AnchoredPosition();
    position.y += dy;
    _targetRect->SetAnchoredPosition(position);
}
