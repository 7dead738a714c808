#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "cardgame/mvp/AbstractView.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class Text;
}  // namespace engine

// The framework's base of the matchmaking screen's view; the game's view
// shows the search and the opponent found. Its fields are set in the
// screen's template. Main thread only.
class MatchMakingView : public AbstractView {
public:
    // The lobby's flat avatar view of the opponent, kept for the game's view
    // (the lobby's view type lies above this room); the base never reads it.
    engine::Ref<engine::Component> _opponentFlatAvatarView;
    engine::Ref<engine::Text> _opponentNicknameView;
    engine::Ref<engine::Text> stateMessage;

    engine::Text* StateMessage() const { return stateMessage.Get(); }
    void SetStateMessage(engine::Text* text) { stateMessage = engine::Ref<engine::Text>(text); }

    // Does nothing, whatever the context.
    void InitializeView(const std::any& context) override;
    // Not supported: throws std::logic_error.
    void UpdateView(const std::any& obj) override;
    // Writes mainMessage into stateMessage; nothing without that text.
    virtual void UpdateStateMessage(const std::string& mainMessage);
    // Completes at once in the framework.
    virtual engine::Task<void> ShowPlayersFound(float delay, int32_t opponentAvatarID,
                                                std::string opponentNickname);
};
