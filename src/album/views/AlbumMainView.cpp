/*
 * Runs the album popup. InitData first builds the map from screen type to screen view, since
 * ShowScreen and the joker flow find their screens through it. Button presses then go to
 * ShowScreen, and each screen shown gets a closed callback that leads back to Main. Completed
 * entries wait in a queue and are opened one per call as a popup of their own. The callbacks
 * handed out hold a Ref and resolve it when they run, so one that fires after the popup is gone
 * does nothing.
 */
#include "album/views/AlbumMainView.h"

#include "album/AlbumSpriteHolder.h"
#include "album/controller/QuarloCollectiblesController.h"
#include "album/views/AlbumCompletedScreenView.h"
#include "album/views/AlbumMainScreenView.h"
#include "album/views/AlbumScreenView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"
#include "ui/QuarloPopupsManager.h"

void AlbumMainView::Enabled() {
    PopupView::Enabled();
    if (engine::Button* button = closeButton.Get()) {
        ButtonDoubleClickProtection& protection =
            ButtonUtils::GetButtonDoubleClickProtection(*button);
        // Clearing first leaves a single action on the button however often this runs, so one
        // press closes once.
        protection.RemoveAllOtherListeners();
        protection.AddButtonClickedAction([self = engine::Ref<AlbumMainView>(this)] {
            if (AlbumMainView* view = self.Get())
                view->CloseButtonPressed();
        });
    }
}

void AlbumMainView::InitData() {
    DataReady();
}

void AlbumMainView::DataReady() {
    // Emplace below never overwrites, so without this a second call would keep the screens of the
    // first.
    screenViews.clear();
    if (engine::GameObject* holder = screensHolder.Get()) {
        for (engine::Transform* child : holder->Transform().Children()) {
            AlbumScreenView* screen = child->GameObject().GetComponent<AlbumScreenView>();
            if (screen == nullptr) {
                QuarloLogger::WarnFormat("Album screen {0} has no screen view",
                                         child->GameObject().Name());
                continue;
            }
            // Child order decides between duplicates: if two children both report Packs, the
            // earlier one stays in the map and the later one cannot be reached through Screen.
            if (!screenViews
                     .emplace(screen->AlbumScreenType(), engine::Ref<AlbumScreenView>(screen))
                     .second)
                QuarloLogger::WarnFormat(
                    "Album screen {0} repeats screen type {1}; the first is kept",
                    child->GameObject().Name(), static_cast<int32_t>(screen->AlbumScreenType()));
        }
    }
    InitAlbumMainView();
}

void AlbumMainView::InitAlbumMainView() {
    // Main must be shown before its set-up, because ShowScreen is what gives the screen its
    // albumView and closed callback.
    ShowScreen(AlbumScreens::Main);
    if (auto* main = dynamic_cast<AlbumMainScreenView*>(Screen(AlbumScreens::Main)))
        main->InitMainScreen(
            [self = engine::Ref<AlbumMainView>(this)](AlbumScreens screen) {
                if (AlbumMainView* view = self.Get())
                    view->MainScreenViewButtonClicked(screen);
            },
            QuarloCollectiblesController::Instance().LastOpenedAlbumModel());
}

void AlbumMainView::SetUseJokerView(std::shared_ptr<GoodCollectiblePack> jokerCard) {
    // The jokers screen goes first: HideScreen runs the closed callback synchronously, so Main is
    // already back when joker-pick mode starts.
    if (AlbumScreenView* jokers = Screen(AlbumScreens::Jokers))
        jokers->CloseButtonPressed();
    if (auto* main = dynamic_cast<AlbumMainScreenView*>(Screen(AlbumScreens::Main)))
        engine::Forget(main->UpdateJokerUseVIew(std::move(jokerCard)), "UpdateJokerUseVIew");
}

AlbumScreenView* AlbumMainView::Screen(AlbumScreens albumScreen) const {
    // Null has two causes: the type was never registered, or its Ref no longer resolves. Using
    // find also avoids adding empty entries.
    const auto found = screenViews.find(albumScreen);
    return found == screenViews.end() ? nullptr : found->second.Get();
}

void AlbumMainView::ShowScreen(AlbumScreens albumScreen) {
    if (AlbumScreenView* screen = Screen(albumScreen))
        screen->ShowScreen([self = engine::Ref<AlbumMainView>(this)](AlbumScreens closed) {
            if (AlbumMainView* view = self.Get())
                view->ScreenClosed(closed);
        });
}

void AlbumMainView::MainScreenViewButtonClicked(AlbumScreens albumScreen) {
    ShowScreen(albumScreen);
}

void AlbumMainView::ScreenClosed(AlbumScreens closedAlbumScreen) {
    // Without this test, closing Main would show it again at once.
    if (closedAlbumScreen != AlbumScreens::Main)
        ShowScreen(AlbumScreens::Main);
}

void AlbumMainView::UpdateAlbumBg() {
    if (engine::Image* bg = mainAlbumBg.Get())
        if (const auto sprite = AlbumSpriteHolder::Instance().AlbumBgSprite)
            bg->SetSprite(sprite);
}

void AlbumMainView::AddCompletedPopup(AlbumCompletedEntry entry) {
    prizeCompletedQueue.push_back(entry);
}

void AlbumMainView::CheckForCompletedPopups() {
    if (prizeCompletedQueue.empty())
        return;
    // Copied and popped before the opening starts, so a call made while it is still waiting takes
    // the next entry. With A and B queued, the first call opens A and leaves B.
    const AlbumCompletedEntry entry = prizeCompletedQueue.front();
    prizeCompletedQueue.pop_front();
    engine::Forget(Run([this, entry] {
                       return OpenCompletedView(entry.orderId, entry.id, entry.isSet, entry.prize);
                   }),
                   "OpenCompletedView");
}

engine::Task<void> AlbumMainView::OpenCompletedView(int32_t orderId, int32_t id, bool isSet,
                                                    int64_t prize) {
    QuarloPopupsManager* popups = QuarloPopupsManager::Instance();
    if (popups == nullptr)
        co_return;
    auto create =
        popups->CreatePopup(COMPLETED_SCREEN_KEY, QuarloPopupAddMode::ShowImmediatelyOverCurrent,
                            true, true, true, false, false);
    engine::GameObject* popup = co_await create;
    AlbumCompletedScreenView* screen =
        popup != nullptr ? popup->GetComponent<AlbumCompletedScreenView>() : nullptr;
    if (screen == nullptr) {
        QuarloLogger::Error("CompletedScreen could not be created");
        co_return;
    }
    // Remembered for OnPrizeClaimed, which therefore acts on the latest completed screen.
    completedScreenView = engine::Ref<AlbumCompletedScreenView>(screen);
    screen->Init(orderId, id, isSet, prize);
}

engine::Task<void> AlbumMainView::OnPrizeClaimed() {
    AlbumCompletedScreenView* screen = completedScreenView.Get();
    if (screen == nullptr)
        co_return;
    auto comet = screen->RunComet();
    co_await comet;
    // The popup may have gone during the wait, so the Ref is resolved again instead of reusing the
    // pointer from before it.
    if (AlbumCompletedScreenView* shown = completedScreenView.Get())
        shown->CloseButtonPressed();
}
