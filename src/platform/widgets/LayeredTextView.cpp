/*
 * Copies chosen properties of the main text on this object to a list of layer texts. Creation and
 * UpdateText first record each layer's size ratio in relativeSizeCache and then push the
 * properties through UpdateLayer; in Dynamic mode LateUpdate repeats only the push. The ratios
 * must be recorded before the push, since Relative sizing reads them from the cache.
 */
#include "platform/widgets/LayeredTextView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

void LayeredTextView::Created() {
    text = GameObject().GetComponent<engine::Text>();
    relativeSizeCache.clear();
    RegisterRelativeSize();
    UpdateAllLayers();
}

void LayeredTextView::LateUpdate() {
    if (updateMode == LayeredTextUpdateMode::Dynamic)
        UpdateAllLayers();
}

void LayeredTextView::UpdateText(const std::string& textToShow) {
    if (!text)
        text = GameObject().GetComponent<engine::Text>();
    if (!text)
        return;
    text->SetText(textToShow);
    // Ratios come from the sizes at this moment. If the main size was changed just before, call
    // UpdateAllLayers first, or the layers keep their old size and get a new ratio.
    RegisterRelativeSize();
    UpdateAllLayers();
}

void LayeredTextView::RegisterRelativeSize() {
    // A main size of 0 would give an infinite ratio; such layers keep theirs.
    if (!text || text->FontSize() == 0)
        return;
    for (const auto& layer : layers)
        if (layer)
            relativeSizeCache[layer.Get()] = layer->FontSize() / text->FontSize();
}

void LayeredTextView::UpdateAllLayers() {
    if (!text)
        return;
    for (const auto& layer : layers)
        if (layer)
            UpdateLayer(*layer);
}

// Setters re-lay a text out even when the value is the same, and a Dynamic
// view updates every frame, so only differences are written.
void LayeredTextView::UpdateLayer(engine::Text& layer) {
    // Relies on the caller having checked text, as UpdateAllLayers does.
    const engine::Text& main = *text;
    if (textContent)
        layer.SetText(main.GetText());
    if (textColor) {
        layer.SetColor(main.Color());
        // A layer's leftover gradient has to go when the main text has none; otherwise it would
        // still tint the copied colour.
        if (!main.HasColorGradient())
            layer.ClearColorGradient();
        else if (!layer.HasColorGradient() || layer.GradientTop() != main.GradientTop() ||
                 layer.GradientBottom() != main.GradientBottom())
            layer.SetColorGradient(main.GradientTop(), main.GradientBottom());
    }
    if (textFont) {
        if (layer.Font() != main.Font())
            layer.SetFont(main.Font());
        if (layer.SharedMaterial() != main.SharedMaterial())
            layer.SetSharedMaterial(main.SharedMaterial());
        if (layer.FontStyle() != main.FontStyle())
            layer.SetFontStyle(main.FontStyle());
    }
    if (textAlignment && layer.Alignment() != main.Alignment())
        layer.SetAlignment(main.Alignment());
    if (textWrapping) {
        if (layer.WordWrap() != main.WordWrap())
            layer.SetWordWrap(main.WordWrap());
        if (layer.Overflow() != main.Overflow())
            layer.SetOverflow(main.Overflow());
    }
    const auto setSize = [&layer](float size) {
        if (layer.FontSize() != size)
            layer.SetFontSize(size);
    };
    if (textSize == LayerProperty::Relative) {
        // A layer added after the last registration has no ratio yet.
        const auto cached = relativeSizeCache.find(&layer);
        // Without a ratio the layer keeps its own size until RegisterRelativeSize runs again.
        if (cached != relativeSizeCache.end())
            setSize(cached->second * main.FontSize());
    } else if (textSize == LayerProperty::Absolute) {
        // Absolute also takes over the minimum and maximum sizes, which Relative leaves to the
        // layer.
        setSize(main.FontSize());
        if (layer.FontSizeMin() != main.FontSizeMin())
            layer.SetFontSizeMin(main.FontSizeMin());
        if (layer.FontSizeMax() != main.FontSizeMax())
            layer.SetFontSizeMax(main.FontSizeMax());
    }
}
