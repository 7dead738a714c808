#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

// How a layer takes the main text's size: not at all, as the ratio its own
// size had to the main size when last registered, or the same size.
enum class LayerProperty { None = 0, Relative = 1, Absolute = 2 };
// Static: layers follow the main text when UpdateText is called. Dynamic:
// also at the end of every frame.
enum class LayeredTextUpdateMode { Static = 0, Dynamic = 1 };

// Keeps stacked copies of a text (outlines, shadows drawn as further texts)
// in step with the main text on the same object: the parts switched on are
// copied from the main text to every layer. A layer's own colour, font or
// size stays its own where the switch is off. Without a text on its object
// the view does nothing.
class LayeredTextView : public engine::Component {
public:
    std::vector<engine::Ref<engine::Text>> layers;
    bool textAlignment = true;
    bool textColor = false;
    bool textContent = true;
    bool textFont = false;
    LayerProperty textSize = LayerProperty::Relative;
    bool textWrapping = true;
    LayeredTextUpdateMode updateMode = LayeredTextUpdateMode::Static;

    // Shows textToShow on the main text, takes the layers' size ratios anew
    // and updates every layer.
    void UpdateText(const std::string& textToShow);
    // Copies the switched-on parts of the main text to every layer.
    void UpdateAllLayers();
    // Stores each layer's font size over the main text's, for Relative.
    void RegisterRelativeSize();

    engine::Text* MainText() const { return text.Get(); }

protected:
    void Created() override;
    void LateUpdate() override;

private:
    void UpdateLayer(engine::Text& layer);

    std::map<const engine::Text*, float> relativeSizeCache;
    engine::Ref<engine::Text> text;
};

// The name some screens know the layered text by.
using LayeredText = LayeredTextView;
