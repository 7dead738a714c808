/*
 * Drives one grid cell: SetSprite stores the avatar and shows it, and a press raises AvatarPressed
 * with what is stored. The selected look is set from outside and is not changed by a press.
 */
#include "lobby/views/QuarloSelectableFlatAvatarView.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "lobby/QuarloFlatAvatarModel.h"
#include "lobby/views/FlatAvatarView.h"
#include "platform/locator/QO.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"

void QuarloSelectableFlatAvatarView::Created() {
    if (!_button)
        return;
    engine::Ref<QuarloSelectableFlatAvatarView> self(this);
    ButtonUtils::GetButtonDoubleClickProtection(*_button).AddButtonClickedAction([self] {
        // Reads m_sprite at the moment of the press, so the handler can be added before SetSprite
        // and follows later changes.
        if (self)
            self->AvatarPressed.Invoke(self->m_sprite);
    });
}

void QuarloSelectableFlatAvatarView::SetSprite(FlatAvatarSprite sprite) {
    m_sprite = std::move(sprite);
    if (_flatAvatarView)
        _flatAvatarView->UpdateView(m_sprite.sprite);
}

// Off means plain white, not the colours the images had before. Parts that are not set are
// skipped.
void QuarloSelectableFlatAvatarView::SetCheckerAndEffectState(bool shouldTurnOn) {
    const engine::Color white(1, 1, 1, 1);
    if (engine::Image* image = AvatarImage())
        image->SetColor(shouldTurnOn ? _selectedColor : white);
    if (_selectedCheckbox)
        _selectedCheckbox->SetActive(shouldTurnOn);
    if (glow)
        glow->SetActive(shouldTurnOn);
    if (boxBgImage)
        boxBgImage->SetColor(shouldTurnOn ? selectedBgColor : white);
}

void QuarloSelectableFlatAvatarView::ToggleImageComponent(bool shouldEnable) {
    if (engine::Image* image = AvatarImage())
        image->SetEnabled(shouldEnable);
}

engine::Image* QuarloSelectableFlatAvatarView::AvatarImage() {
    return _flatAvatarView ? _flatAvatarView->FlatAvatarImage() : nullptr;
}

// Compares with the model at the time of the call, so the answer is independent of the selected
// look.
bool QuarloSelectableFlatAvatarView::IsPlayerAvatar() const {
    return m_sprite.name == QO::M().FlatAvatar().AvatarData();
}
