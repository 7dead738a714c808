/*
 * Fills the revive screen that shows the opponent: avatar, card pictures, count texts and stars.
 * InitView reads the provider afresh for each part, and without a provider it falls back to the
 * default avatar and a count of zero. The avatar comes from comparing the match's participants
 * with the signed-in player's id.
 */
#include "gondel/lobby/boosters/ReviveAboutToLoseScreenWithAvatarView.h"

#include <cstddef>

#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/table/IGameDataProvider.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/views/FlatAvatarView.h"
#include "platform/locator/QO.h"
#include "platform/user/QuarloPlatformUserModel.h"

namespace {

void ShowPicture(const engine::Ref<engine::Image>& picture, bool shown) {
    if (engine::Image* image = picture.Get())
        image->GameObject().SetActive(shown);
}

}  // namespace

void ReviveAboutToLoseScreenWithAvatarView::InitView(IGameDataProvider* provider) {
    if (FlatAvatarView* avatar = _opponentFlatAvatarView.Get())
        avatar->UpdateView(GetOpponentAvatarId(provider));
    SetCardsView(OpponentExtraMoves(provider));
    SetStarsView(GameData(provider));
}

void ReviveAboutToLoseScreenWithAvatarView::SetCardsView(int32_t extraOpponentMoves) {
    // The loop runs over the four supported places, not the lists, and checks each list's size
    // separately, so the lists may be shorter or differ in length.
    for (std::size_t i = 0; i < static_cast<std::size_t>(MAX_CARD_VIEW_SUPPORT); ++i) {
        // The index is widened to a signed type so that a negative count compares correctly and
        // hides every picture. A count of 2 shows pictures 0 and 1; a count of 6 shows all four,
        // while the text still says "x6".
        const bool shown = static_cast<int64_t>(i) < extraOpponentMoves;
        if (i < _cardImage.size())
            ShowPicture(_cardImage[i], shown);
        if (i < _cardShadowImage.size())
            ShowPicture(_cardShadowImage[i], shown);
    }
    const std::string count = std::to_string(extraOpponentMoves);
    if (engine::Text* text = _numOfCardsText.Get())
        text->SetText(Formatted("x{0}", {count}));
    if (engine::Text* text = _giveOpponentCardText.Get())
        text->SetText(Formatted("{0} EXTRA", {count}));
}

std::string ReviveAboutToLoseScreenWithAvatarView::GetOpponentAvatarId(
    const IGameDataProvider* provider) const {
    const QuarloPlatformUserModel* me = QO::M().User();
    // Without a signed-in user the id is 0, so the first participant with a non-zero id counts as
    // the opponent.
    const int64_t myId = me != nullptr ? me->GetID() : 0;
    // Kept in a local because the loop below walks a list inside it.
    const auto data = provider != nullptr ? provider->GameData() : nullptr;
    if (data != nullptr)
        for (const UserData& user : data->UsersData.Users)
            if (user.UserId != myId)
                return Formatted("Avatar_{0}_{1}",
                                 {user.FlatAvatarData.gEr, std::to_string(user.FlatAvatarData.id)});
    DebugLogUtils::Log("No user found in GetOpponentAvatarId", LoggingLevel::Debug);
    return DEFAULT_AVATAR_ID;
}
