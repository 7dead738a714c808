#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class AudioClip;
class Button;
class Transform;
}  // namespace engine

// The vault payout after a plan ended: the vault's coins, shown in a bank
// that enters, opens at the first tap and closes at any later tap, whatever
// its animation is doing. The coins are handed to the host as claimed when
// the screen first shows them, read while the controller holds the payout
// (it clears it once its ended popups closed), so one payout is credited
// once. Main thread only.
class BattlePassBonusBankRewardScreen : public engine::Component {
public:
    static constexpr const char* ENTER_STRING = "Enter";
    static constexpr const char* OPEN_STRING = "Open";

    // Template fields.
    engine::Ref<engine::Animator> _animator;
    std::shared_ptr<engine::AudioClip> _bankEnterAudioClip;
    std::shared_ptr<engine::AudioClip> _bankIdleAudioClip;
    std::shared_ptr<engine::AudioClip> _bankOpenAudioClip;
    std::shared_ptr<engine::AudioClip> _exitAnimationClip;
    engine::Ref<engine::Transform> _goodsHolder;
    // Bound when the screen is enabled.
    engine::Ref<engine::Button> _tapButton;

    // First tap: the medium haptic, the open clip and "Open"; later: close.
    void OnClick();
    // Called by the template's animation when the bank idles.
    void StartIdleSound();

    bool DidClickOnce() const { return _didClickOnce; }

protected:
    void Enabled() override;
    void Disabled() override;
    void Start() override;

private:
    void SetGoods();
    static void PlayClip(const std::shared_ptr<engine::AudioClip>& clip, bool loop);

    bool _didClickOnce = false;
};
