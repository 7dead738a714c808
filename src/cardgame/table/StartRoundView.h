#pragma once

#include <any>
#include <memory>

#include "cardgame/mvp/AbstractView.h"
#include "cardgame/records/StartTurnCommandDTO.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}  // namespace engine

// The start-of-round banner: the round's number and who starts it. Its
// texts are set in the banner's template; it is filled only through
// InitView. Main thread only.
class StartRoundView : public AbstractView {
public:
    static constexpr const char* ROUND_START_1_SOUND_EFFECT_NAME = "RoundStartSoundEffect";

    engine::Ref<engine::Text> leadText;
    engine::Ref<engine::Text> roundText;

    // Not supported: each throws std::logic_error.
    void InitializeView(const std::any& context) override;
    void UpdateView(const std::any& obj) override;

    // With the match record as context (IGameDataProvider* or
    // GameDataProvider*): "ROUND {n}" from its round data, "YOU START" when
    // the seat at the turn's position is the client's, else "OPPONENT
    // START", and the round-start sound once. Another context changes
    // nothing and plays nothing.
    void InitView(const std::any& context, std::shared_ptr<StartTurnCommandDTO> turnDto);
};
