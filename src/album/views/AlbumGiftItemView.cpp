/*
 * Draws one gift from the album's state: UpdateState works out a single locked flag, derives the
 * tint, the button and the lock picture from it, then rebuilds the two art keys and rebinds the
 * button. Init stores the album and the number first, as UpdateState reads both.
 */
#include "album/views/AlbumGiftItemView.h"

#include "album/model/QuarloAlbumModel.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/common/DateUtils.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"

void AlbumGiftItemView::Init(std::shared_ptr<QuarloAlbumModel> album, int32_t id) {
    albumModel = std::move(album);
    m_id = id;
    UpdateState();
}

void AlbumGiftItemView::UpdateState() {
    if (!albumModel)
        return;
    const auto [stars, threshold] = albumModel->GetGiftsCount();
    // Stars equal to the threshold are enough, and a cool-down that ends exactly now no longer
    // locks: 50 of 50 stars with an end date not in the future gives an unlocked gift.
    const bool locked =
        stars < threshold || albumModel->CooldownEndDate() > DateUtils::UnixTimestamp();
    const bool firstAlbum = albumModel->Id() == 1;
    const engine::Color tint =
        locked ? (firstAlbum ? offColor : offColorAlbum2) : engine::Color::White();
    for (const engine::Ref<engine::Image>* image : {&bottomImage, &topImage, &podiumImage})
        if (engine::Image* shown = image->Get())
            shown->SetColor(tint);
    if (engine::Button* button = btn.Get())
        button->SetInteractable(!locked);
    if (engine::GameObject* lock = lockImg.Get())
        lock->SetActive(locked);
    // No sprite source serves these keys: the images keep their template art.
    const std::string level = std::to_string(albumModel->GiftLevel());
    // At gift level 3, gift 1 of album 1 gets "gift_3_1", while every gift of album 5 gets
    // "gift_3_2".
    const std::string n = std::to_string(firstAlbum ? m_id : 2);
    m_coverKey = "gift_cover_" + level + "_" + n;
    m_giftKey = "gift_" + level + "_" + n;
    if (engine::Button* button = btn.Get()) {
        ButtonDoubleClickProtection& protection =
            ButtonUtils::GetButtonDoubleClickProtection(*button);
        // UpdateState can run many times on the same button; without this each run would add one
        // more call per tap.
        protection.RemoveAllOtherListeners();
        protection.AddButtonClickedAction([self = engine::Ref<AlbumGiftItemView>(this)] {
            if (AlbumGiftItemView* gift = self.Get())
                gift->ButtonOpenGift();
        });
    }
}

void AlbumGiftItemView::PlayOpenAnimation() {
    if (engine::Animator* anim = animator.Get())
        anim->SetTrigger(GIFT_ANIMATION_OPEN_GIFT);
}

void AlbumGiftItemView::ResetView() {
    if (engine::Animator* anim = animator.Get())
        anim->SetTrigger(GIFT_ANIMATION_RESET_VIEW);
}
