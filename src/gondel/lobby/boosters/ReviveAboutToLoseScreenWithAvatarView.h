#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "gondel/lobby/boosters/ReviveAboutToLoseScreenView.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class FlatAvatarView;

// The about-to-lose screen with the opponent's avatar: the stars, the
// opponent's extra cards as up to four card pictures with "x{n}" and
// "{n} EXTRA", and the avatar of the first match participant who is not the
// signed-in player.
class ReviveAboutToLoseScreenWithAvatarView : public ReviveAboutToLoseScreenView {
public:
    static constexpr int32_t MAX_CARD_VIEW_SUPPORT = 4;
    static constexpr int32_t MAX_STARS_AMOUNT = 6;
    static constexpr int32_t STARS_TO_SHOW_ON_MAX = 3;
    static constexpr const char* DEFAULT_AVATAR_ID = "Avatar";

    // Set in the template: the four card pictures and their shadows, in order.
    engine::Ref<FlatAvatarView> _opponentFlatAvatarView;
    std::vector<engine::Ref<engine::Image>> _cardImage;
    std::vector<engine::Ref<engine::Image>> _cardShadowImage;
    engine::Ref<engine::Text> _giveOpponentCardText;

    void InitView(IGameDataProvider* provider) override;
    int32_t GetMaxStarsAmount() const override { return MAX_STARS_AMOUNT; }
    int32_t GetStarsToShowOnMax() const override { return STARS_TO_SHOW_ON_MAX; }
    // Shows the first n card pictures (and shadows) and hides the rest, on
    // every call, so a later screen with more cards shows them again.
    void SetCardsView(int32_t extraOpponentMoves) override;
    // "Avatar_{gEr}_{id}" of the opponent; "Avatar" (with a Debug line)
    // when the match has no participant other than the signed-in player.
    std::string GetOpponentAvatarId(const IGameDataProvider* provider) const;
};
