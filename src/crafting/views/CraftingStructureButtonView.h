#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "crafting/comms/CraftingBuildResponseModel.h"
#include "crafting/model/CraftingOtherUserModel.h"
#include "crafting/views/SpriteSheetKeys.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Duration.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"
#include "platform/audio/QuarloHapticPreset.h"
#include "platform/common/SerializedDictionary.h"

namespace engine {
class Button;
class Image;
class Material;
class Text;
}  // namespace engine
class ButtonDoubleClickProtection;
class CraftingStructureButtonStarView;
class CraftingStructureModel;

// The build button of one structure of the village screen, at
// StructureIndex of the tier's structures. It shows the next level's cost
// with the token icon (coloured by whether the balance covers it), one
// star per level, a repair look and the attacker's picture for a damaged
// structure, and comes and goes with show and hide states staggered by
// its reveal slot.
//
// A press starts the build without waiting for it, under two guards: a
// least gap between presses of any two build buttons (on the monotonic
// clock, so a device clock set back blocks nothing), and a block of the
// pressed button until the build answered or its block time ended. While
// enabled it follows the controller's OnStructureClicked, OnStructureBuilt
// and OnPlanUpdated and the model's OnTokenBalanceUpdated. Times are
// seconds of game time. Main thread only.
class CraftingStructureButtonView : public engine::Component {
public:
    static constexpr const char* DEFAULT_TYPE = "C";

    // Refreshes from the crafting model. Nothing without a tier or for an
    // index outside it. show none: only the cost, stars, icons and
    // protection; otherwise the button also shows (staggered by
    // revealIndex, or at once when immediate) or hides, and with
    // hideOnComplete a finished structure's button hides.
    virtual void UpdateView(std::optional<bool> show, bool immediate, int32_t revealIndex,
                            bool hideOnComplete);
    // Closes the attacker panel (at once or by its close trigger).
    virtual void HideOpponentPanel(bool immediate);
    virtual void ShowOpponentPanel();
    // Shows opponent's picture and opens the panel; a picture already shown
    // for the same path is not fetched again. A picture that does not load
    // leaves the panel closed.
    virtual engine::Task<void> LoadOpponentImage(
        std::shared_ptr<const CraftingOtherUserModel> opponent);

    // The press; bound to the button when created.
    void OnButtonClick();

    // Controller and model events.
    void OnStructureClicked(int32_t structureIndex);
    void OnStructureBuilt(const std::shared_ptr<CraftingBuildResponseModel>& reply);

    // Forgets the last accepted press of any build button (a new session).
    static void ResetLastButtonPressTime() { lastButtonPressTime.reset(); }

    int32_t StructureIndex() const { return m_structureIndex; }
    void SetStructureIndex(int32_t index) { m_structureIndex = index; }
    bool CanAfford() const { return canAfford; }
    bool StructureMaxed() const { return structureMaxed; }
    bool AnimatingShow() const { return animatingShow; }
    bool AnimatingHide() const { return animatingHide; }
    ButtonDoubleClickProtection* ProtectedButton() const { return _protectedButton.Get(); }

    // Template fields.
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Button> button;
    std::vector<engine::Ref<CraftingStructureButtonStarView>> starsIcons;
    std::string buttonBeforeShowAnimationState = "BeforeShow";
    QuarloHapticPreset buttonClickAndroidHapticPreset{};
    QuarloHapticPreset buttonClickIOSHapticPreset{};
    float buttonHideAnimationIntervalInSeconds = 0.03f;
    std::string buttonHideAnimationState = "Hide";
    float buttonShowAnimationIntervalInSeconds = 0.1f;
    std::string buttonShowAnimationState = "Show";
    std::string buttonCompleteAnimationState = "Complete";
    engine::Ref<engine::Text> costText;
    float delayAfterBuildSuccessReturnInSeconds = 0;
    float idempotencyDurationInSeconds = 1;
    float idempotencyForAllButtonsInSeconds = 0.1f;
    engine::Ref<engine::GameObject> insufficientIcon;
    std::shared_ptr<const engine::Material> textInsufficientMaterial;
    engine::Ref<engine::GameObject> sufficientIcon;
    std::shared_ptr<const engine::Material> textSufficientMaterial;
    SerializedDictionary<std::string, SpriteSheetKeys> GoodTypeToSpritesheetKeyDict;
    std::shared_ptr<const engine::Material> textRepairInsufficientMaterial;
    std::shared_ptr<const engine::Material> textRepairSufficientMaterial;
    engine::Ref<engine::GameObject> repairInsufficientIcon;
    engine::Ref<engine::GameObject> repairSufficientIcon;
    engine::Ref<engine::Animator> opponentPanelAnimator;
    std::string triggerOpenOpponentPanel = "OpenPanel";
    std::string triggerCloseOpponentPanel = "ClosePanel";
    std::string triggerImmediateCloseOpponentPanel = "ImmediateClosePanel";
    engine::Ref<engine::Image> opponentImage;
    int32_t textInsufficientTokenBalanceIconIndexInSpritesheet = 0;
    int32_t textSufficientTokenBalanceIconIndexInSpritesheet = 0;

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;

private:
    void SetStars(const CraftingStructureModel& structure);
    void SetText(bool sufficient, int64_t price, const std::string& balanceType, bool damaged);
    std::string SpriteKey(bool sufficient, const std::string& balanceType) const;
    void SetIcons(bool damaged);
    void ToggleOpponentPanel(bool show, std::shared_ptr<const CraftingOtherUserModel> opponent);
    void SetProtectionEnabled(bool enabled);
    void RefreshStructureMaxed();
    void StartShow(int32_t revealIndex);
    void StartHide(int32_t revealIndex);
    engine::Task<void> ShowButton(int32_t revealIndex, engine::CancellationToken token);
    engine::Task<void> HideButton(int32_t revealIndex, engine::CancellationToken token);
    engine::Task<void> ButtonIdempotency(engine::CancellationToken token);
    engine::Task<void> LoadOpponent(std::shared_ptr<const CraftingOtherUserModel> opponent);
    // Plays state on the animator and waits until it has played; false when
    // cancelled.
    engine::Task<bool> PlayState(std::string state, engine::CancellationToken token);
    engine::GameObject* ButtonObject() const;

    // Monotonic time of the last accepted press of any build button.
    static std::optional<engine::Duration> lastButtonPressTime;

    bool animatingHide = false;
    bool animatingShow = false;
    bool canAfford = false;
    engine::CancellationTokenSource cancelAnimation;
    bool hiding = false;
    engine::CancellationTokenSource idempotencyCancellation;
    bool structureMaxed = false;
    std::string _latestLoadedOpponentSpritePath;
    engine::Ref<ButtonDoubleClickProtection> _protectedButton;
    int32_t m_structureIndex = 0;
    std::vector<engine::ScopedSubscription> m_subscriptions;
};
