#include "platform/widgets/SafeAreaAligner.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"

void SafeAreaAligner::Created() {
    auto* rect = dynamic_cast<engine::RectTransform*>(&Transform());
    if (!rect)
        return;
    const engine::Rect safe = engine::Screen::SafeArea();
    const auto width = static_cast<float>(engine::Screen::Width());
    // No screen yet (a width of 0): the anchors stay as authored rather than
    // becoming infinite.
    if (width <= 0)
        return;
    rect->SetAnchorMin({safe.x / width, rect->AnchorMin().y});
    rect->SetAnchorMax({(safe.x + safe.width) / width, rect->AnchorMax().y});
}
