/*
 * Fills one side of the end-game screen with a player's avatar and score; each call touches a
 * single slot, so showing both players takes two calls.
 */
#include "gondel/presentation/screens/GondelEndGameAvatarView.h"

#include "engine/ui/Text.h"
#include "lobby/views/FlatAvatarView.h"

void GondelEndGameAvatarView::InitAvatar(const std::string& avatarId, int32_t score, bool isClient,
                                         const std::optional<std::string>& opponentID) {
    // Template references that are not set are skipped one by one. The client branch returns early
    // and ignores opponentID.
    if (isClient) {
        if (_playerflatAvatarView)
            _playerflatAvatarView->UpdateView(avatarId);
        if (_playerScoreText)
            _playerScoreText->SetText(std::to_string(score));
        return;
    }
    if (opponentID && _opponentAvatarText)
        _opponentAvatarText->SetText(*opponentID);
    if (_opponentflatAvatarView)
        _opponentflatAvatarView->UpdateView(avatarId);
    if (_opponentScoreText)
        _opponentScoreText->SetText(std::to_string(score));
}
