/*
 * Fills one slot per rarity from the last opened album and runs the opening of a pack when a slot
 * is tapped. OpenPackClicked starts OpenPack, which picks a pack, waits for the server, plays the
 * card sequence, asks the popup for its next completed entry and refills the slots.
 * openPackAnimationRunning spans that whole chain and is what turns away further taps and the
 * close button. Models used across a wait are held by shared pointer and the dealt cards by Ref,
 * since scene objects can disappear while the sequence sleeps.
 */
#include "album/views/AlbumPacksScreenView.h"

#include <exception>
#include <utility>
#include <vector>

#include "album/AlbumSpriteHolder.h"
#include "album/controller/QuarloCollectiblesController.h"
#include "album/model/QuarloAlbumCardModel.h"
#include "album/model/QuarloAlbumModel.h"
#include "album/model/QuarloAlbumSetModel.h"
#include "album/model/QuarloCollectiblesOpenPackModel.h"
#include "album/views/AlbumMainView.h"
#include "album/views/QuarloAlbumCardView.h"
#include "album/views/QuarloAlbumPackView.h"
#include "engine/assets/Template.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "goods/kinds/GoodCollectiblePack.h"
#include "platform/logging/QuarloLogger.h"

void AlbumPacksScreenView::ShowScreen(ClosedAction closedAction) {
    AlbumScreenView::ShowScreen(std::move(closedAction));
    // Showing the screen again keeps the slots as they are; an opening refreshes them itself
    // through OpenPack.
    if (!m_slotsFilled)
        Init();
}

void AlbumPacksScreenView::CloseButtonPressed() {
    // Hiding now would bring Main back while the sequence is still dealing cards into this screen.
    if (openPackAnimationRunning)
        return;
    HideScreen();
}

void AlbumPacksScreenView::Init() {
    m_slotsFilled = true;
    const auto album = QuarloCollectiblesController::Instance().LastOpenedAlbumModel();
    engine::GameObject* holder = packsHolder.Get();
    if (!album || holder == nullptr)
        return;
    const QuarloAlbumModel::Packs packs = album->GetPacks();
    const auto slots = holder->Transform().Children();
    for (int32_t rarity = 1; rarity <= MAX_RARITY; ++rarity) {
        // A slot is found by its position under packsHolder, so the order of the children matters:
        // rarity 3 uses index 2, the third child. With four children, rarities 5 and 6 are warned
        // about and skipped.
        const size_t index = static_cast<size_t>(rarity - 1);
        QuarloAlbumPackView* slot =
            index < slots.size() ? slots[index]->GameObject().GetComponent<QuarloAlbumPackView>()
                                 : nullptr;
        if (slot == nullptr) {
            QuarloLogger::WarnFormat("Packs screen has no slot for max rarity {0}", rarity);
            continue;
        }
        // The list may stay empty and Init still runs, so a slot whose last pack was opened is
        // refreshed too. A pack with a MaxRarity outside 1 to MAX_RARITY lands in no slot.
        std::vector<std::shared_ptr<GoodCollectiblePack>> owned;
        for (const auto& pack : packs)
            if (pack && pack->MaxRarity == rarity)
                owned.push_back(pack);
        engine::Forget(slot->Init(rarity, &owned,
                                  [self = engine::Ref<AlbumPacksScreenView>(this)](
                                      int32_t packMaxRarity, QuarloAlbumPackView* tapped) {
                                      if (AlbumPacksScreenView* screen = self.Get())
                                          engine::Forget(
                                              screen->OpenPackClicked(packMaxRarity, tapped),
                                              "AlbumPacksScreenView.OpenPackClicked");
                                  }),
                       "QuarloAlbumPackView.Init");
    }
}

engine::Task<void> AlbumPacksScreenView::OpenPackClicked(int32_t packMaxRarity,
                                                         QuarloAlbumPackView* /*albumPackView*/) {
    // A refused tap gets a finished task, so the caller can treat both outcomes alike.
    if (openPackAnimationRunning)
        return engine::CompletedTask();
    // Set here and not inside OpenPack, so a second tap is refused whether or not the new task has
    // begun to run.
    openPackAnimationRunning = true;
    return Run(&AlbumPacksScreenView::OpenPack, this, packMaxRarity);
}

engine::Task<void> AlbumPacksScreenView::OpenPack(int32_t packMaxRarity) {
    // Whatever ends the opening, the screen is idle afterwards; only the
    // screen's destruction skips this, and then nothing is left to free.
    try {
        QuarloCollectiblesController& controller = QuarloCollectiblesController::Instance();
        const auto album = controller.LastOpenedAlbumModel();
        // The tap names just a rarity, so the first pack in album order with that MaxRarity is
        // opened. If there is none, nothing is sent and the flag is simply cleared.
        std::shared_ptr<GoodCollectiblePack> pack;
        if (album)
            for (const auto& candidate : album->GetPacks())
                if (candidate && candidate->MaxRarity == packMaxRarity) {
                    pack = candidate;
                    break;
                }
        if (pack) {
            auto send = controller.SendOpenPackCommand(album->Id(), pack->PackId);
            const std::shared_ptr<QuarloCollectiblesOpenPackModel> result = co_await send;
            // Without a result there are no cards, no completed popup and no refill.
            if (result) {
                auto sequence = PlayOpenPackSequence_Async(result);
                co_await sequence;
                // Asked for only after the last card is taken away, so a completed popup does not
                // cover the deal.
                if (auto* view = dynamic_cast<AlbumMainView*>(controller.AlbumView()))
                    view->CheckForCompletedPopups();
                Init();
            }
        }
    } catch (const std::exception& e) {
        QuarloLogger::ErrorFormat("Pack opening failed: {0}", e.what());
    }
    openPackAnimationRunning = false;
}

engine::Task<void> AlbumPacksScreenView::PlayOpenPackSequence_Async(
    std::shared_ptr<QuarloCollectiblesOpenPackModel> openPack) {
    // Its own task, owned like the opening: the screen's destruction ends it.
    return Run(&AlbumPacksScreenView::OpenPackSequence, this, std::move(openPack));
}

engine::Task<void> AlbumPacksScreenView::OpenPackSequence(
    std::shared_ptr<QuarloCollectiblesOpenPackModel> openPack) {
    if (!openPack)
        co_return;
    QuarloCollectiblesController& controller = QuarloCollectiblesController::Instance();
    std::vector<engine::Ref<engine::GameObject>> shown;
    for (const auto& drawn : openPack->GetCollectibleDrawingsDataCopy()) {
        if (!drawn)
            continue;
        // Looked up anew for each card because a wait lies between two rounds, and by the opened
        // pack's album ID, not by the last opened album.
        const auto album = controller.GetAlbum(openPack->AlbumId());
        std::shared_ptr<QuarloAlbumSetModel> set;
        std::shared_ptr<QuarloAlbumCardModel> card;
        if (album)
            for (const auto& candidate : album->GetSets())
                if (candidate && candidate->ID() == drawn->SetId) {
                    set = candidate;
                    break;
                }
        // Card IDs are compared within the drawn set alone. A missing album or set leaves card
        // null, so the check below covers all three cases.
        if (set)
            for (const auto& candidate : set->GetSetsCards())
                if (candidate && candidate->ID() == drawn->CardId) {
                    card = candidate;
                    break;
                }
        if (!card) {
            QuarloLogger::WarnFormat("Pack opening drew card {0} of set {1}, which the album lacks",
                                     drawn->CardId, drawn->SetId);
            // Also skips the delay, so a missing card leaves no gap in the deal.
            continue;
        }
        engine::GameObject* container = cardsContainer.Get();
        engine::GameObject* made = container != nullptr && cardViewTemplate
                                       ? cardViewTemplate->Instantiate(&container->Transform())
                                       : nullptr;
        if (made != nullptr) {
            shown.emplace_back(made);
            // A non-null card implies a non-null set, which is why both can be dereferenced here.
            if (auto* view = made->GetComponent<QuarloAlbumCardView>())
                engine::Forget(view->Init(AlbumSpriteHolder::Instance().CardArt(*set, *card), card,
                                          set, nullptr),
                               "QuarloAlbumCardView.Init");
        }
        auto deal = engine::Delay(DEAL_INTERVAL);
        co_await deal;
    }
    // The last card is followed by a deal interval too. Three cards take 3 × 500 ms to deal, 1,000
    // ms to hold and 3 × 150 ms to take away, 2,950 ms in all; an empty draw still holds.
    auto hold = engine::Delay(HOLD_TIME);
    co_await hold;
    // Cards leave in the order they were dealt, and one that is already gone still uses up its
    // interval.
    for (const auto& view : shown) {
        if (engine::GameObject* object = view.Get())
            engine::Destroy(object);
        auto take = engine::Delay(TAKE_INTERVAL);
        co_await take;
    }
}
