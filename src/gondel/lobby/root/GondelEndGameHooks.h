#pragma once

namespace engine {
class GameObject;
}

// Connects the end-game screen's credit of awarded goods to the game root
// (GondelManager::AccumulateAwardedGoods of the live root), and its trail to
// the experience trail's handler and progression view. Process-wide;
// the type registration of this room calls it, so every run that can show
// the screen has it.
//
// The screens ("GondelEndGameScreen" and its bets variant) are built below
// this room and hold no trail: each new screen gets the end-game trail
// ("GondelEndGameAntTrail", the lobby's trail without the lobby's fades) in
// its slot "Elements/Trail/Slot", bound to the view's trail fields, before
// it is attached.
class GondelEndGameHooks {
public:
    static constexpr const char* END_GAME_TRAIL = "GondelEndGameAntTrail";
    static constexpr const char* TRAIL_SLOT = "Elements/Trail/Slot";

    GondelEndGameHooks() = delete;

    static void Install();
    // Puts the trail into a screen built from a template and binds it; a
    // screen already bound, or without the view or the slot, is left as it
    // is (the latter two with a Warn line).
    static void AddTrail(engine::GameObject& screen);
};
