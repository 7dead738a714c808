#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "lobby/QuarloFlatAvatarSprites.h"
#include "lobby/views/QuarloFlatAvatarSelectionTabView.h"

class QuarloSelectableFlatAvatarView;

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

// What the avatar selection popup and the profile's avatar page share: the
// grid of avatar cells, one per sprite of the atlas, in the atlas's order,
// its gender tabs and the marking of the chosen avatar. Main thread only.
class FlatAvatarGrid {
public:
    using Cells = std::vector<engine::Ref<QuarloSelectableFlatAvatarView>>;
    using Tabs = std::vector<QuarloFlatAvatarSelectionTabView>;

    FlatAvatarGrid() = delete;

    // A cell made from the template of key cellTemplate under parent for
    // every sprite of the atlas; onPressed hears each cell's press.
    static engine::Task<Cells> Build(engine::Ref<engine::Transform> parent,
                                     std::string cellTemplate,
                                     std::function<void(const FlatAvatarSprite&)> onPressed);
    // Each tab's button selects its tab (other listeners removed first);
    // onSelected runs after (sounds and haptics).
    static void WireTabs(Tabs& tabs, const Cells& cells, engine::RectTransform* parent,
                         std::function<void()> onSelected);
    // Marks exactly the cells showing spriteName.
    static void Mark(const Cells& cells, const std::string& spriteName);
    // The first look: the player's avatar marked, every image on, and the
    // tab of gender (tab 0 when none matches; every cell without tabs).
    static void ShowFirst(Tabs& tabs, const Cells& cells, engine::RectTransform* parent,
                          const std::string& gender);
    static void SelectTab(Tabs& tabs, const Cells& cells, engine::RectTransform* parent,
                          size_t index);
};
