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
    rect->SetAnchorMin({safe.x / width, rect->AnchorMin().y});
    rect->SetAnchorMax({(safe.x + safe.width) / width, rect->AnchorMax().y});
}
