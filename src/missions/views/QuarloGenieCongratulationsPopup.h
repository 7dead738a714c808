#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Sprite;
class Transform;
}  // namespace engine
class IGoodsGameAdapter;
class IQuarloPopupRef;
class QuarloChallengeModel;

// The popup that congratulates the player on a genie challenge won (the
// jackpot): its prizes, the event theme's icon and the genie token. A caller
// that opened it waits until IsPopupClosed reads true. Main thread only.
class QuarloGenieCongratulationsPopup : public engine::Component {
public:
    // Template fields; each may be unset (skipped).
    engine::Ref<engine::Transform> _prizesContainer;
    engine::Ref<engine::Image> _eventThemeIcon;
    engine::Ref<engine::Image> _genieIcon;

    // False while the prizes show, true after Close.
    bool IsPopupClosed = false;

    // Remembers the handle and shows the two icons (a missing one leaves
    // its image as it is). Warns "Failed to get popup ref" without a handle,
    // else "event theme sprite is null" or, failing that, "genie token sprite
    // is null".
    void Init(IQuarloPopupRef* popupRef, std::shared_ptr<const engine::Sprite> eventTheme,
              std::shared_ptr<const engine::Sprite> genieToken);
    // Shows the challenge's goods through the missions controller's goods
    // adapter. Errors: "Failed to populate mission Jackpot prizes, challenge
    // model is null", "_prizesContainer is null".
    virtual void PopulateMissionJackpotPrizes(std::shared_ptr<QuarloChallengeModel> challengeModel);
    // Marks the popup closed, then closes it through its handle.
    void Close();
    void ChangePopupDeactivationState(bool state) { IsPopupClosed = state; }

private:
    engine::Ref<IQuarloPopupRef> _popupRef;
    // The controller's goods adapter, taken at first use.
    IGoodsGameAdapter* _goodsGameAdapter = nullptr;
};
