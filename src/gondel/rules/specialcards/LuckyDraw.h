#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "cardgame/records/Card.h"
#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"
#include "gondel/presentation/animations/LuckyDrawView.h"

class BaseCardPresenter;
class ILuckyDrawHandler;
class IPlayer;

// The lucky-draw overlay of a match: opened for a seat with the cards the
// server offers, it lets the client pick one (reported to the handler) or
// reveals the opponent's pick. The play-card step owns one for the match.
// Its awaitables hold its state, so they may outlive the object; the seat
// and the handler must outlive an open overlay. Main thread only.
class LuckyDraw {
public:
    static constexpr const char* LUCKY_DRAW_KEY = "LuckyDrawMVP";

    // Starts loading the overlay's template without waiting for it.
    LuckyDraw();

    // An overlay is open (one destroyed or being destroyed is not).
    bool IsOpen() const;

    // Loads the template ("LuckyDrawMVP", a LoadKeyedAsset task); it stays
    // null when the load failed.
    engine::Task<void> LoadLuckDrawArt();
    // From the next frame: stops a running reveal, then initialises the open
    // overlay again or creates one under the Default canvas. Without a
    // template or a LuckyDrawView in it: a Warn line, the overlay stays
    // closed.
    engine::Task<void> OpenLuckyDraw(IPlayer* player, std::vector<Card> cards,
                                     ILuckyDrawHandler* luckyDrawHandler);
    // The opponent's pick revealed on the overlay; the picked card, moved
    // onto the table's Default canvas where it is on screen, or null without
    // a card, without an open overlay, or when the reveal was stopped.
    engine::Task<BaseCardPresenter*> ShowOpponentSelect(std::optional<Card> selectedCard);
    // Stops a running reveal and tears the open overlay down.
    void DestroyLuckDraw();

private:
    struct State {
        std::optional<engine::CancellationTokenSource> _cancellationTokenSource;
        std::shared_ptr<engine::Template> _go;
        engine::Ref<LuckyDrawView> _luckyDrawView;
        // A reveal is running on the open overlay, which ends by tearing it
        // down.
        bool revealRunning = false;
    };

    static bool IsOpen(const State& state);
    static engine::Task<void> Load(std::shared_ptr<State> state);
    static engine::Task<void> Open(std::shared_ptr<State> state, IPlayer* player,
                                   std::vector<Card> cards, ILuckyDrawHandler* luckyDrawHandler);
    static engine::Task<BaseCardPresenter*> Reveal(std::shared_ptr<State> state, Card selectedCard);
    static void CancelReveal(State& state);

    std::shared_ptr<State> m_state = std::make_shared<State>();
};
