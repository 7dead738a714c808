/*
 * Sets up one pack slot in a single pass that awaits nothing: the button and the counter both
 * follow from whether ownedPacks holds at least one pack.
 */
#include "album/views/QuarloAlbumPackView.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "goods/kinds/GoodCollectiblePack.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"

engine::Task<void> QuarloAlbumPackView::Init(
    int32_t packMaxRarity, const std::vector<std::shared_ptr<GoodCollectiblePack>>* ownedPacks,
    OpenAction onOpen) {
    const bool owned = ownedPacks != nullptr && !ownedPacks->empty();
    if (engine::Button* button = packButton.Get()) {
        ButtonDoubleClickProtection& protection =
            ButtonUtils::GetButtonDoubleClickProtection(*button);
        // Init runs again on the same slot, so the listener of an earlier run has to go before the
        // new one is added.
        protection.RemoveAllOtherListeners();
        // The listener holds a Ref, not this, so a click that outlives the slot finds null and
        // opens nothing.
        protection.AddButtonClickedAction([self = engine::Ref<QuarloAlbumPackView>(this),
                                           packMaxRarity, onOpen = std::move(onOpen)] {
            if (QuarloAlbumPackView* slot = self.Get(); slot != nullptr && onOpen)
                onOpen(packMaxRarity, slot);
        });
        protection.SetButtonEnabled(owned);
    }
    if (engine::GameObject* counter = packCounter.Get())
        counter->SetActive(owned);
    // Null ownedPacks makes owned false, which keeps size() from being reached.
    if (owned)
        if (engine::Text* text = packCounterText.Get())
            text->SetText(std::to_string(ownedPacks->size()));
    return engine::CompletedTask();
}
