#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Duration.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
class Template;
class Text;
}  // namespace engine
class GoodCollectiblePack;

// A tile of the jokers screen: the jokers of one max rarity, their number,
// a countdown to the first expiry and the rarity's stars. Tapping it puts the
// album's main screen into joker-pick mode with the tile's first joker.
// Without jokers the button is off, the counter and timer hidden and the
// stars grey. Its loads and its countdown belong to the tile: a tile
// destroyed meanwhile is never touched. Main thread only.
class QuarloAlbumJokerView : public engine::Component {
public:
    static constexpr const char* JOKER_SPRITE_KEY = "Joker_{0}";
    static constexpr const char* STAR_RARITY_KEY = "StarRarity_{0}";
    static constexpr const char* STAR_RARITY_DEFAULT_KEY = "StarRarity";
    static constexpr int32_t ACE_RARITY = 6;
    static constexpr engine::Duration COUNTDOWN_STEP = engine::Milliseconds(100);

    // Sets the tile up for jokersPacksByRarity (the jokers of exactly
    // jokerRarity) with jokerExpired until the first expiry, ending the
    // countdown of an earlier Init. The button is bound at once; the sprites
    // follow. Started, not awaited.
    engine::Task<void> Init(int32_t jokerRarity,
                            std::vector<std::shared_ptr<GoodCollectiblePack>> jokersPacksByRarity,
                            engine::Duration jokerExpired);
    // The album popup goes into joker-pick mode for jokerCard.
    void ButtonJokerClicked(std::shared_ptr<GoodCollectiblePack> jokerCard);
    // Counts jokerExpiredTime down in real time, writing it every 100 ms,
    // until it turns negative or the tile is set up again (not awaited).
    void ShowJokerExpiredTimer();
    // "HH:mm:ss" of span; whole days are left out (26 h reads 02:00:00).
    void UpdateTimerText(engine::Duration span);
    static std::string TimerText(engine::Duration span);
    void CleanRarityStars();

    static engine::Task<std::shared_ptr<const engine::Sprite>> GetJokerImage(
        int32_t jokerMaxRarity);
    static engine::Task<std::shared_ptr<const engine::Sprite>> GetRarityImage(int32_t jokerRarity);

    engine::Duration JokerExpiredTime() const { return jokerExpiredTime; }

    // Template fields.
    engine::Ref<engine::Button> jokerButton;
    engine::Ref<engine::Image> jokerImage;
    engine::Ref<engine::GameObject> jokerCounter;
    engine::Ref<engine::Text> jokerCounterText;
    engine::Ref<engine::GameObject> jokerExpiredTimer;
    engine::Ref<engine::Text> jokerExpiredTimerText;
    engine::Ref<engine::GameObject> jokerRarityStarsHolder;
    std::shared_ptr<engine::Template> jokerRarityStarTemplate;

private:
    engine::Task<void> InitBody(int32_t jokerRarity,
                                std::vector<std::shared_ptr<GoodCollectiblePack>> jokers,
                                engine::Duration jokerExpired);
    engine::Task<void> Countdown(uint64_t generation);

    engine::Duration jokerExpiredTime = engine::Duration::zero();
    // Bumped by every Init: a countdown of an older one stops at its next
    // step.
    uint64_t m_countdownGeneration = 0;
};
