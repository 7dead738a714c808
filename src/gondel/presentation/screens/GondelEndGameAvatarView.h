#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class FlatAvatarView;
namespace engine {
class Text;
}

// One player's avatar and score on the end-game screen, in the client's or
// the opponent's slot. Main thread only.
class GondelEndGameAvatarView : public engine::Component {
public:
    // Template fields.
    engine::Ref<FlatAvatarView> _playerflatAvatarView;
    engine::Ref<FlatAvatarView> _opponentflatAvatarView;
    engine::Ref<engine::Text> _playerScoreText;
    engine::Ref<engine::Text> _opponentScoreText;
    engine::Ref<engine::Text> _opponentAvatarText;

    // The client's avatar and score in the player's slot; else the
    // opponent's name (when given), avatar and score in the opponent's slot.
    void InitAvatar(const std::string& avatarId, int32_t score, bool isClient,
                    const std::optional<std::string>& opponentID);
};
