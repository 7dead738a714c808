#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "goods/QuarloGood.h"
#include "goods/views/QuarloGoodViewConfig.h"

namespace engine {
class Types;
}

// The widget of one good: its icon, its quantity text, an entry animation
// with sound and haptics, an optional idle loop, and the secondary trail (a
// small copy with a plus or minus sign that rises off the view).
//
// The caller instantiates the template of the good's kind and size (from
// QuarloGoodsViewManager) and calls Init with the good and a configuration;
// one subclass per kind writes the quantity and picks the picture, this
// base owns the animations, sounds, haptics and the trail. Entry sequences,
// accumulations and trails are tasks owned by the view: a destroyed view
// never resumes them. Main thread only.
class QuarloGoodView : public engine::Component {
public:
    static constexpr std::string_view SECONDARY_TRAIL_POSITIVE_PREFIX = "+";
    static constexpr std::string_view SECONDARY_TRAIL_NEGATIVE_PREFIX = "-";

    QuarloGoodView();

    // The shown good's type code; empty before Init.
    std::string_view GoodType() const;
    // The shown good (the view's own copy), or null before Init.
    const QuarloGood* GetQuarloGood() const { return good.get(); }
    // The configuration in force, shared with whoever gave it.
    const std::shared_ptr<QuarloGoodViewConfig>& Config() const { return m_config; }
    void SetConfig(std::shared_ptr<QuarloGoodViewConfig> config) { m_config = std::move(config); }

    // Shows a copy of good with the configuration (a default one when
    // null), applies the configuration's animation names and starts the
    // entry. May be called again to show another good.
    virtual void Init(const QuarloGood& good,
                      std::shared_ptr<QuarloGoodViewConfig> goodViewConfig = nullptr);
    virtual bool IsOfGoodType(std::string_view goodTypeCode) const;
    // Shows a changed good: nothing when it equals the shown one; otherwise
    // the entry plays once (forced) and the texts show the new good a frame
    // later. From then on the entry plays only when forced.
    virtual void AccumulateGood(const QuarloGood* newGoodModel);
    virtual void PlayFinalState();
    virtual void PlayIdleState();
    // Starts the entry sequence without awaiting it.
    virtual void PlayEntryAnimation(bool force = false);
    virtual void PlayEntryAnimationInternal(bool force = false);
    virtual bool ShouldSkipEntryAnimation(bool force) const;
    virtual void PlayPreEntryAnimation();
    virtual void PlayEntryAudio();
    virtual void PlayEntryHaptics();
    // The entry pattern has pulses (amplitudes and times).
    virtual bool ValidateHapticConfig() const;
    // Plays a Small copy of this good above the view (under
    // parentContainer when given, keeping its place on screen) after
    // intervalBeforePlaying seconds, with a plus (showPositive) or minus
    // sign, and destroys it after its exit state. Completes at once with a
    // log line when there is no good, no animator or no Small template; a
    // failure on the way fails the task.
    virtual engine::Task<void> PlaySecondaryTrail(
        float intervalBeforePlaying = 0, engine::Transform* parentContainer = nullptr,
        bool showPositive = true, std::shared_ptr<QuarloGoodViewConfig> overrideConfig = nullptr);
    virtual void UpdateQuantityForSecondaryTrails(bool showPositive);
    // Puts "+" or "-" before the text's content.
    virtual void PrependSecondaryTrailSign(engine::Text* quantity, bool showPositive);

    // The trail's own animation, run on the trail instance.
    engine::Task<void> PlaySecondaryTrailAnimation(bool showPositive = true);
    bool IsActiveAndEnabled() const;
    // Replaces the entry, idle, end and pre-entry names by the
    // configuration's non-empty overrides.
    void OverrideAnimations();

    // Template fields.
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::RectTransform> iconHolder;
    std::string statePreEntry;
    std::string triggerEnd;
    std::string triggerEntry;
    std::string triggerIdle;
    std::string triggerSecondaryTrail;
    std::string triggerSecondaryTrailNegative;

protected:
    void Enabled() override;

    // The forms a kind writes the shown good's quantity in.
    enum class QuantityForm {
        X,                         // "x" and the abbreviated number
        Plain,                     // the abbreviated number
        Default,                   // the platform's default abbreviation
        PlainWithIconElseDefault,  // Plain beside the icon, Default without
        XWithIconElseDefault,      // X beside the icon, Default without
    };
    std::string QuantityText(QuantityForm form) const;
    // Shows the quantity in that form unless the configuration hides it or
    // the quantity is under minimumQuantity (the text stays inactive then).
    void ShowQuantity(const engine::Ref<engine::Text>& text, QuantityForm form,
                      int64_t minimumQuantity = 0) const;

    // Makes text active exactly when visible, and fills it only then.
    static void ShowText(const engine::Ref<engine::Text>& text, bool visible,
                         const std::string& content);
    // A sprite callback that sets image's sprite when a sprite comes and
    // this view and the image still exist.
    std::function<void(std::shared_ptr<const engine::Sprite>)> SetSpriteOf(
        engine::Ref<engine::Image> image);

    // The configuration's flags (the defaults before Init).
    bool ShowsIcon() const { return !m_config || m_config->showIcon; }
    bool HidesText() const { return m_config && m_config->hideText; }

    std::unique_ptr<QuarloGood> good;
    bool _blockPlayEntry = false;

private:
    engine::Task<void> EntrySequence(bool force);
    engine::Task<void> Accumulation(std::shared_ptr<QuarloGood> newGood);
    engine::Task<void> SecondaryTrail(float intervalBeforePlaying,
                                      engine::Ref<engine::Transform> parentContainer,
                                      bool showPositive,
                                      std::shared_ptr<QuarloGoodViewConfig> overrideConfig);
    engine::Task<void> SecondaryTrailAnimation(bool showPositive);
    engine::Task<void> WaitCurrentStateLength();

    std::shared_ptr<QuarloGoodViewConfig> m_config;
};
