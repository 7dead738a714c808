/*
 * Builds a grid of avatar cells and filters it by tabs. Build creates the cells asynchronously;
 * the caller keeps them and passes them, with its tabs, to the other functions, since nothing is
 * stored here. WireTabs connects the tab buttons to SelectTab, and ShowFirst sets the starting
 * marks before it also goes through SelectTab. Marking and filtering are independent: a marked
 * cell can be hidden by the current tab.
 */
#include "lobby/views/FlatAvatarGrid.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "lobby/views/QuarloSelectableFlatAvatarView.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"

engine::Task<FlatAvatarGrid::Cells> FlatAvatarGrid::Build(
    engine::Ref<engine::Transform> parent, std::string cellTemplate,
    std::function<void(const FlatAvatarSprite&)> onPressed) {
    const std::vector<FlatAvatarSprite> sprites =
        co_await QuarloFlatAvatarSprites::GetSpritesList();
    Cells cells;
    for (const FlatAvatarSprite& sprite : sprites) {
        // The screen may have gone while the atlas loaded.
        if (!parent)
            co_return Cells{};
        engine::GameObject* made = engine::Templates::Instantiate(cellTemplate, parent.Get());
        auto* cell = made ? made->GetComponent<QuarloSelectableFlatAvatarView>() : nullptr;
        // A template that fails to instantiate or lacks the component ends the build with the
        // cells made so far, so the result may hold fewer cells than there are sprites.
        if (cell == nullptr) {
            QuarloLogger::Error("The avatar cell template " + cellTemplate +
                                " has no QuarloSelectableFlatAvatarView.");
            co_return cells;
        }
        cell->AvatarPressed.Add(onPressed);
        cell->SetSprite(sprite);
        cells.emplace_back(cell);
    }
    co_return cells;
}

void FlatAvatarGrid::WireTabs(Tabs& tabs, const Cells& cells, engine::RectTransform* parent,
                              std::function<void()> onSelected) {
    // The ref, not the raw pointer, goes into the listeners, so a parent gone before the press can
    // be noticed; SelectTab accepts null and then skips the scrolling.
    engine::Ref<engine::RectTransform> parentRef(parent);
    for (size_t i = 0; i < tabs.size(); ++i) {
        if (!tabs[i].InactiveObject)
            continue;
        // tabs and cells are captured by reference: both vectors must stay at the same address for
        // as long as the buttons can be pressed. Refilling cells later is seen by the listeners,
        // while passing a temporary would leave them dangling.
        auto& protection = ButtonUtils::GetButtonDoubleClickProtection(*tabs[i].InactiveObject);
        protection.RemoveAllOtherListeners();
        // The tabs and cells live in the screen that owns this wiring.
        protection.AddButtonClickedAction([&tabs, &cells, parentRef, i, onSelected] {
            SelectTab(tabs, cells, parentRef.Get(), i);
            if (onSelected)
                onSelected();
        });
    }
}

void FlatAvatarGrid::Mark(const Cells& cells, const std::string& spriteName) {
    for (const auto& cell : cells) {
        if (cell)
            cell->SetCheckerAndEffectState(cell->SpriteName() == spriteName);
    }
}

void FlatAvatarGrid::ShowFirst(Tabs& tabs, const Cells& cells, engine::RectTransform* parent,
                               const std::string& gender) {
    for (const auto& cell : cells) {
        if (!cell)
            continue;
        // The mark comes from the cell's own IsPlayerAvatar here, whereas Mark compares sprite
        // names.
        cell->SetCheckerAndEffectState(cell->IsPlayerAvatar());
        cell->ToggleImageComponent(true);
    }
    if (tabs.empty()) {
        for (const auto& cell : cells) {
            if (cell)
                cell->GameObject().SetActive(true);
        }
        return;
    }
    // Index 0 stands when no key equals gender; with duplicate keys the first match wins.
    size_t first = 0;
    for (size_t i = 0; i < tabs.size(); ++i) {
        if (tabs[i].Key == gender) {
            first = i;
            break;
        }
    }
    SelectTab(tabs, cells, parent, first);
}

void FlatAvatarGrid::SelectTab(Tabs& tabs, const Cells& cells, engine::RectTransform* parent,
                               size_t index) {
    // This loop runs before the range check, so an index past the end switches the active look of
    // the tabs off and leaves the cells and the scroll position untouched.
    for (size_t i = 0; i < tabs.size(); ++i) {
        if (tabs[i].ActiveObject)
            tabs[i].ActiveObject->SetActive(i == index);
    }
    if (index >= tabs.size())
        return;
    // Back to the top of the grid.
    if (parent != nullptr)
        parent->SetAnchoredPosition({parent->AnchoredPosition().x, -parent->Rect().height / 2.0f});
    // A blank key shows the whole grid. Otherwise the key is a case-sensitive substring of the
    // sprite name: "_F_" shows "Avatar_F_1" and hides "Avatar_M_1".
    const std::string& key = tabs[index].Key;
    const bool all = GeneralUtilities::IsEmptyOrWhiteSpace(key);
    for (const auto& cell : cells) {
        if (cell)
            cell->GameObject().SetActive(all || cell->SpriteName().find(key) != std::string::npos);
    }
}
