/*
 * Shows the tile for one joker rarity: its picture, how many jokers are held, the time left and
 * the stars. Init binds the button at once, then InitBody loads the picture, updates the tile and
 * starts the countdown, and last loads and makes the stars. Init may be called again while this is
 * still under way, so it raises m_countdownGeneration, and InitBody and Countdown stop after a
 * wait when the number they hold is out of date. A click hands the first joker of the list to the
 * album view.
 */
#include "album/views/QuarloAlbumJokerView.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "album/controller/QuarloCollectiblesController.h"
#include "album/views/AlbumKeyedSprite.h"
#include "album/views/AlbumMainView.h"
#include "album/views/CardRarityStarView.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "goods/kinds/GoodCollectiblePack.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"

engine::Task<void> QuarloAlbumJokerView::Init(
    int32_t jokerRarity, std::vector<std::shared_ptr<GoodCollectiblePack>> jokersPacksByRarity,
    engine::Duration jokerExpired) {
    if (engine::Button* button = jokerButton.Get()) {
        ButtonDoubleClickProtection& protection =
            ButtonUtils::GetButtonDoubleClickProtection(*button);
        protection.RemoveAllOtherListeners();
        // The front of the list is the joker a click uses, so the caller's order decides which one
        // goes first. An empty list gives null, and the handler then does nothing.
        std::shared_ptr<GoodCollectiblePack> first =
            jokersPacksByRarity.empty() ? nullptr : jokersPacksByRarity.front();
        protection.AddButtonClickedAction(
            [self = engine::Ref<QuarloAlbumJokerView>(this), first = std::move(first)] {
                if (QuarloAlbumJokerView* tile = self.Get(); tile != nullptr && first)
                    tile->ButtonJokerClicked(first);
            });
    }
    // Also ends the countdown of the previous Init, including when the new list is empty and no
    // new one starts.
    ++m_countdownGeneration;
    return Run(&QuarloAlbumJokerView::InitBody, this, jokerRarity, std::move(jokersPacksByRarity),
               jokerExpired);
}

engine::Task<void> QuarloAlbumJokerView::InitBody(
    int32_t jokerRarity, std::vector<std::shared_ptr<GoodCollectiblePack>> jokers,
    engine::Duration jokerExpired) {
    const uint64_t generation = m_countdownGeneration;
    auto jokerLoad = GetJokerImage(jokerRarity);
    std::shared_ptr<const engine::Sprite> joker = co_await jokerLoad;
    // A later Init owns the tile now.
    if (generation != m_countdownGeneration)
        co_return;
    if (engine::Image* image = jokerImage.Get())
        image->SetSprite(std::move(joker));
    // Set after the picture has loaded, so until then the button, counter and timer keep the state
    // of the previous Init.
    const bool ready = !jokers.empty();
    if (engine::Button* button = jokerButton.Get())
        ButtonUtils::GetButtonDoubleClickProtection(*button).SetButtonEnabled(ready);
    if (engine::GameObject* counter = jokerCounter.Get())
        counter->SetActive(ready);
    if (engine::GameObject* timer = jokerExpiredTimer.Get())
        timer->SetActive(ready);
    if (ready) {
        if (engine::Text* text = jokerCounterText.Get())
            text->SetText(std::to_string(jokers.size()));
        // Must be stored before the countdown starts, which reads the time left from this field.
        jokerExpiredTime = jokerExpired;
        ShowJokerExpiredTimer();
    }
    auto starLoad = GetRarityImage(jokerRarity);
    std::shared_ptr<const engine::Sprite> star = co_await starLoad;
    if (generation != m_countdownGeneration)
        co_return;
    // Cleaning waits until the star sprite is there, so the old stars stay visible during the
    // load. No wait follows it, so two Inits cannot mix their stars.
    CleanRarityStars();
    engine::GameObject* holder = jokerRarityStarsHolder.Get();
    if (holder == nullptr || !jokerRarityStarTemplate)
        co_return;
    // An ace shows one star, rarity 3 shows three, and a negative rarity shows none.
    const int32_t stars = jokerRarity == ACE_RARITY ? 1 : std::max(jokerRarity, 0);
    for (int32_t i = 0; i < stars; ++i) {
        engine::GameObject* made = jokerRarityStarTemplate->Instantiate(&holder->Transform());
        // The stars are in colour while at least one joker of this rarity is held and grey
        // otherwise.
        if (CardRarityStarView* view =
                made != nullptr ? made->GetComponent<CardRarityStarView>() : nullptr)
            view->Init(star, ready);
    }
}

void QuarloAlbumJokerView::ButtonJokerClicked(std::shared_ptr<GoodCollectiblePack> jokerCard) {
    // The cast gives null when there is no album view or it is of another type, and the click is
    // then ignored.
    if (auto* album =
            dynamic_cast<AlbumMainView*>(QuarloCollectiblesController::Instance().AlbumView()))
        album->SetUseJokerView(std::move(jokerCard));
}

// The countdown gets the generation current at this call, which ties it to the Init that started
// it.
void QuarloAlbumJokerView::ShowJokerExpiredTimer() {
    engine::Forget(Run(&QuarloAlbumJokerView::Countdown, this, m_countdownGeneration),
                   "QuarloAlbumJokerView.Countdown");
}

engine::Task<void> QuarloAlbumJokerView::Countdown(uint64_t generation) {
    double start = engine::Time::RealtimeSinceStartup();
    // Zero still counts, so 00:00:00 can be drawn; once the time drops below zero the loop ends
    // and the last text stays.
    while (generation == m_countdownGeneration && jokerExpiredTime >= engine::Duration::zero()) {
        UpdateTimerText(jokerExpiredTime);
        // Real time: the countdown keeps pace with the clock whatever the
        // game's time scale.
        auto wait = engine::Delay(COUNTDOWN_STEP, {}, engine::TimeSource::Realtime);
        co_await wait;
        // Checked before the subtraction: jokerExpiredTime may already belong to a newer Init, and
        // an old countdown would take time off it as well.
        if (generation != m_countdownGeneration)
            co_return;
        const double now = engine::Time::RealtimeSinceStartup();
        // Takes off the time measured rather than the nominal step, so late wake-ups do not add
        // up: with 5 s left and a wait that took 1.2 s, 3.8 s remain.
        jokerExpiredTime -= engine::Seconds(now - start);
        start = now;
    }
}

void QuarloAlbumJokerView::UpdateTimerText(engine::Duration span) {
    if (engine::Text* text = jokerExpiredTimerText.Get())
        text->SetText(TimerText(span));
}

std::string QuarloAlbumJokerView::TimerText(engine::Duration span) {
    // Fractions are cut towards zero: 59.9 s shows as 00:00:59, and -0.5 s as 00:00:00 without a
    // sign.
    const auto total = std::chrono::duration_cast<std::chrono::seconds>(span).count();
    const auto sign = total < 0 ? -1 : 1;
    // The sign is split off so that the divisions and remainders below work on a non-negative
    // number; -5 s gives -00:00:05.
    const long long seconds = sign * total;
    char text[16];
    // 3725 s gives 01:02:05. Hours are taken modulo 24, so the longest text is nine characters
    // with the sign and fits the buffer.
    std::snprintf(text, sizeof text, "%s%02lld:%02lld:%02lld", sign < 0 ? "-" : "",
                  seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
    return text;
}

void QuarloAlbumJokerView::CleanRarityStars() {
    engine::GameObject* holder = jokerRarityStarsHolder.Get();
    if (holder == nullptr)
        return;
    for (engine::Transform* child : holder->Transform().Children())
        engine::Destroy(&child->GameObject());
}

engine::Task<std::shared_ptr<const engine::Sprite>> QuarloAlbumJokerView::GetJokerImage(
    int32_t jokerMaxRarity) {
    return AlbumKeyedSprite::GetKeyedAssetSprite(
        AlbumKeyedSprite::Key(JOKER_SPRITE_KEY, jokerMaxRarity), "");
}

engine::Task<std::shared_ptr<const engine::Sprite>> QuarloAlbumJokerView::GetRarityImage(
    int32_t jokerRarity) {
    // The default key covers a rarity whose own star sprite cannot be had.
    return AlbumKeyedSprite::GetKeyedAssetSprite(
        AlbumKeyedSprite::Key(STAR_RARITY_KEY, jokerRarity), STAR_RARITY_DEFAULT_KEY);
}
