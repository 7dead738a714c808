#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "cardgame/endgame/EndGameAvatarData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

// The end-game screen's score gap between the client (avatar key 0) and the
// opponent (key 1): both scores at the winner and loser spots, a badge for
// whether the client leads, and the absolute gap; a tooltip that closes by
// itself after a few seconds. The client leads on a tie. Main thread only.
class VoskPointGapEndGameView : public engine::Component {
public:
    // Template fields.
    int32_t _automaticCloseTooltipAfterSeconds = 3;
    engine::Ref<engine::GameObject> _cannotExeedLimit;
    engine::Ref<engine::Text> _clientPoint;
    engine::Ref<engine::Text> _opponentPoints;
    engine::Ref<engine::RectTransform> _clientPointsHolder;
    engine::Ref<engine::RectTransform> _opponentPointsHolder;
    engine::Ref<engine::RectTransform> _winnerTextPosition;
    engine::Ref<engine::RectTransform> _looserTextPosition;
    // One placeholder: the score.
    std::string _pointsFormat = "{0}";
    engine::Ref<engine::Image> _pointsGapImage;
    std::shared_ptr<const engine::Sprite> _positiveGapImage;
    std::shared_ptr<const engine::Sprite> _negativeGapImage;
    engine::Ref<engine::Text> _pointsGapText;
    engine::Ref<engine::GameObject> _toolTip;

    // Needs the entries 0 and 1; with fewer it shows nothing (Warn line).
    void Init(const std::map<int32_t, EndGameAvatarData>& endGameAvatarsData);
    // Cancels a pending close, plays the selection haptic, shows the tooltip
    // and closes it after _automaticCloseTooltipAfterSeconds of game time.
    void OpenToolTip();
    // Hides the tooltip when it is shown.
    void CloseToolTip();
    // The client's holder to the winner spot and the opponent's to the
    // loser spot, or the other way round.
    void SetScorePositions(bool isClientLeading);
    // "-5" becomes "(-5)"; other numbers stay as they are.
    static std::string EncaseNegativeNumberInBrackets(int32_t number);

protected:
    void Destroyed() override;

private:
    std::string Score(int32_t score) const;
    engine::Task<void> CloseAfter(engine::CancellationToken token);

    std::optional<engine::CancellationTokenSource> m_autoClose;
};
