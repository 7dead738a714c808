/*
 * Fills a tooltip with one text and passes it to the base view for placing and showing. Initialize
 * fixes the active configuration first, then sets the text, rebuilds the layout and starts the
 * alignment, so the bubble is measured with its new text. RealignTooltip repeats the last two
 * steps for another target.
 */
#include "platform/widgets/QuarloTextTooltipView.h"

#include "engine/ui/Text.h"
#include "platform/contract/ISoundsGameAdapter.h"

void QuarloTextTooltipView::Initialize(engine::Transform& targetTransform,
                                       const std::string& textContent,
                                       ISoundsGameAdapter* soundsGameAdapter,
                                       const QuarloTooltipConfigBase* overrideConfig) {
    if (!m_soundsGameAdapter)
        m_soundsGameAdapter = soundsGameAdapter;
    // The cast copies just the base part of _config. Setting it on each call matters because the
    // alignment task fills _activeConfig only when it is empty.
    _activeConfig =
        overrideConfig ? *overrideConfig : static_cast<QuarloTooltipConfigBase>(_config);
    InitializeText(textContent);
    RefreshLayoutGroupsImmediateAndRecursive();
    InitializeAlignment(targetTransform, *_activeConfig);
}

void QuarloTextTooltipView::InitializeText(const std::string& textContent) {
    if (_text)
        _text->SetText(textContent);
}

void QuarloTextTooltipView::RealignTooltip(engine::Transform& targetTransform) {
    RefreshLayoutGroupsImmediateAndRecursive();
    InitializeAlignment(targetTransform, _activeConfig ? *_activeConfig : _config);
}

void QuarloTextTooltipView::PlayShowAnimation() {
    // The clip comes from _config because _activeConfig holds base settings, which have no clip.
    if (_config.EntryClip && m_soundsGameAdapter)
        m_soundsGameAdapter->PlayAudioClip(_config.EntryClip, false);
    QuarloTooltipBaseView::PlayShowAnimation();
}
