/*
 * Runs the life of one good's widget. Init copies the good, takes the configuration and starts the
 * entry, a task that goes from the pre-entry pose through the trigger, sound and haptics to idle.
 * AccumulateGood forces that entry once more and then calls Init with the changed good. A
 * secondary trail is a second view built from the Small template, given the same good, signed,
 * animated and destroyed. Waits in these tasks let other code run, which is why references are
 * tested again after them.
 */
#include "goods/views/QuarloGoodView.h"

#include <chrono>
#include <optional>
#include <utility>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/WorldScoped.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "goods/views/QuarloGoodsViewManager.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/common/QuarloNumericFormattingExtensions.h"
#include "platform/contract/IHapticsGameAdapter.h"
#include "platform/contract/ISoundsGameAdapter.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// The goods entry settings that trails use, fetched on the first trail and
// kept for every view until the world resets.
struct SharedEntryConfig {
    // Empty until a first fetch has finished, which is how a trail knows that it has to fetch.
    std::optional<QuarloGoodsListEntryConfig> entryConfig;
};

engine::Task<bool> WaitSeconds(float seconds) {
    return engine::Delay(std::chrono::milliseconds(GeneralUtilities::ToMiliseconds(seconds)));
}

// Does nothing without a haptics adapter. Callers check beforehand that the pattern has pulses.
void PlayPattern(const HapticPattern& pattern) {
    if (IHapticsGameAdapter* haptics = QuarloGoodsViewManager::HapticsAdapter())
        haptics->PlayHapticPattern(pattern.Amplitudes(), pattern.Times(), pattern.Frequencies());
}

}  // namespace

// The names the animator must know. A configuration can replace the first four; the two trail
// triggers have no override there.
QuarloGoodView::QuarloGoodView()
    : statePreEntry("PreEntry"),
      triggerEnd("FinalState"),
      triggerEntry("Entry"),
      triggerIdle("Idle"),
      triggerSecondaryTrail("Exit_Special"),
      triggerSecondaryTrailNegative("Exit_Special_Negative") {}

std::string_view QuarloGoodView::GoodType() const {
    return good ? good->TypeCode() : std::string_view();
}

// Before Init there is no configuration, so this unforced entry is skipped and the idle state is
// not triggered either.
void QuarloGoodView::Enabled() {
    if (animator)
        animator->Update(engine::Duration(0));
    PlayEntryAnimation(false);
}

void QuarloGoodView::Init(const QuarloGood& shown,
                          std::shared_ptr<QuarloGoodViewConfig> goodViewConfig) {
    // The copy is made before the old good is released, so the view's own good may be passed in.
    good = shown.DeepCopy();
    m_config =
        goodViewConfig ? std::move(goodViewConfig) : std::make_shared<QuarloGoodViewConfig>();
    if (iconHolder)
        iconHolder->GameObject().SetActive(m_config->showIcon);
    // The names must be in place before the entry starts, since the sequence plays them.
    OverrideAnimations();
    PlayEntryAnimation(false);
}

// Replaces names without resetting them: an empty override leaves the current name, even one that
// an earlier configuration set.
void QuarloGoodView::OverrideAnimations() {
    if (!m_config)
        return;
    if (!m_config->triggerEntryOverride.empty())
        triggerEntry = m_config->triggerEntryOverride;
    if (!m_config->triggerIdleOverride.empty())
        triggerIdle = m_config->triggerIdleOverride;
    if (!m_config->triggerEndOverride.empty())
        triggerEnd = m_config->triggerEndOverride;
    if (!m_config->statePreEntryOverride.empty())
        statePreEntry = m_config->statePreEntryOverride;
}

// False before Init for every code, even an empty one, although GoodType is empty then.
bool QuarloGoodView::IsOfGoodType(std::string_view goodTypeCode) const {
    return good && good->TypeCode() == goodTypeCode;
}

void QuarloGoodView::AccumulateGood(const QuarloGood* newGoodModel) {
    if (newGoodModel == nullptr || !good)
        return;
    if (newGoodModel->Equals(*good))
        return;
    // The task gets its own copy because it reads the good a frame later, when the caller's object
    // may be gone.
    engine::Forget(Run(&QuarloGoodView::Accumulation, this,
                       std::shared_ptr<QuarloGood>(newGoodModel->DeepCopy())),
                   "QuarloGoodView.AccumulateGood");
}

engine::Task<void> QuarloGoodView::Accumulation(std::shared_ptr<QuarloGood> newGood) {
    // Set before Init runs below: its unforced entry is then skipped and goes straight to idle, so
    // the forced entry is not started a second time.
    _blockPlayEntry = true;
    PlayEntryAnimation(true);
    co_await engine::NextFrame();
    // A virtual call, so the subclass rewrites its quantity and picture too. The configuration in
    // force is passed again, as null would replace it with a default one.
    Init(*newGood, m_config);
}

void QuarloGoodView::PlayFinalState() {
    if (animator)
        animator->SetTrigger(triggerEnd);
}

// Does nothing unless the configuration turns idle on, so the entry sequence can call it on each
// of its paths without checking.
void QuarloGoodView::PlayIdleState() {
    if (animator && m_config && m_config->playIdleAnimation)
        animator->SetTrigger(triggerIdle);
}

void QuarloGoodView::PlayEntryAnimation(bool force) {
    PlayEntryAnimationInternal(force);
}

void QuarloGoodView::PlayEntryAnimationInternal(bool force) {
    engine::Forget(Run(&QuarloGoodView::EntrySequence, this, force),
                   "QuarloGoodView.PlayEntryAnimation");
}

engine::Task<void> QuarloGoodView::EntrySequence(bool force) {
    if (ShouldSkipEntryAnimation(force)) {
        PlayIdleState();
        co_return;
    }
    PlayPreEntryAnimation();
    co_await engine::NextFrame();
    // The view may have been deactivated during that frame; the sequence then ends without sound,
    // haptics or idle.
    if (!IsActiveAndEnabled())
        co_return;
    if (!animator) {
        PlayIdleState();
        co_return;
    }
    // Posed again after the frame, so that the view holds the pre-entry state throughout the
    // delay.
    PlayPreEntryAnimation();
    co_await WaitSeconds(m_config ? m_config->entryDelayInSeconds : 0.0f);
    if (animator)
        animator->SetTrigger(triggerEntry);
    // Gives the animator a frame to act on the trigger, because the wait below measures whichever
    // state is current when it starts.
    co_await engine::NextFrame();
    PlayEntryAudio();
    PlayEntryHaptics();
    co_await WaitCurrentStateLength();
    PlayIdleState();
}

// The length is read once, from layer 0, at the moment of the call; without an animator the wait
// is 0 seconds.
engine::Task<void> QuarloGoodView::WaitCurrentStateLength() {
    const float length = animator ? animator->GetCurrentStateInfo(0).Length() : 0.0f;
    co_await WaitSeconds(length);
}

// Force wins over everything, including the block that Accumulation sets.
bool QuarloGoodView::ShouldSkipEntryAnimation(bool force) const {
    if (force)
        return false;
    return !m_config || !m_config->playEnterAnimationOnShow || _blockPlayEntry;
}

void QuarloGoodView::PlayPreEntryAnimation() {
    if (!animator)
        return;
    animator->Play(statePreEntry);
    // An update of zero time applies the pose at once without advancing the animation.
    animator->Update(engine::Duration(0));
}

void QuarloGoodView::PlayEntryAudio() {
    ISoundsGameAdapter* sounds = QuarloGoodsViewManager::SoundsGameAdapter();
    if (sounds != nullptr && m_config)
        sounds->PlayAudioClip(m_config->goodEntryClip, false);
}

void QuarloGoodView::PlayEntryHaptics() {
    if (ValidateHapticConfig())
        PlayPattern(m_config->goodEntryHaptic);
}

// Frequencies are not required here, whereas a trail's pattern must have them as well.
bool QuarloGoodView::ValidateHapticConfig() const {
    if (!m_config)
        return false;
    const HapticPattern& pattern = m_config->goodEntryHaptic;
    return !pattern.Amplitudes().empty() && !pattern.Times().empty();
}

engine::Task<void> QuarloGoodView::PlaySecondaryTrail(
    float intervalBeforePlaying, engine::Transform* parentContainer, bool showPositive,
    std::shared_ptr<QuarloGoodViewConfig> overrideConfig) {
    // The raw container pointer becomes a Ref, so a container destroyed during the waits tests as
    // null later.
    return Run(&QuarloGoodView::SecondaryTrail, this, intervalBeforePlaying,
               engine::Ref<engine::Transform>(parentContainer), showPositive,
               std::move(overrideConfig));
}

engine::Task<void> QuarloGoodView::SecondaryTrail(
    float intervalBeforePlaying, engine::Ref<engine::Transform> parentContainer, bool showPositive,
    std::shared_ptr<QuarloGoodViewConfig> overrideConfig) {
    if (!good) {
        QuarloLogger::Error("Cannot play secondary trail: 'good' is null in QuarloGoodView.");
        co_return;
    }
    if (!animator) {
        QuarloLogger::Warn("Cannot play secondary trail on this goods view without animator.");
        co_return;
    }
    auto trailTemplate =
        co_await QuarloGoodsViewManager::GetGoodViewTemplate(*good, GoodSize::Small);
    if (!trailTemplate) {
        QuarloLogger::Error(
            "Failed to get the view template of the secondary trail. Cannot play secondary "
            "trail.");
        co_return;
    }
    engine::GameObject* root = trailTemplate->Instantiate(&Transform());
    if (root == nullptr)
        co_return;
    engine::Ref<QuarloGoodView> trail(root->GetComponent<QuarloGoodView>());
    if (!trail) {
        // The instance is already in the scene under this view, so it has to be removed before
        // giving up.
        engine::Destroy(root);
        QuarloLogger::Error("The secondary trail's template carries no QuarloGoodView.");
        co_return;
    }
    trail->Init(*good, overrideConfig ? std::move(overrideConfig)
                                      : QuarloGoodsViewManager::DefaultSecondaryTrailConfig());
    // Must follow Init, which writes the quantity: a text of "5" becomes "+5" or "-5". In the
    // other order Init would overwrite the sign.
    trail->UpdateQuantityForSecondaryTrails(showPositive);
    root->SetName("SecondaryTrail" + std::string(good->TypeCode()));
    // Puts the middle of the trail's bottom edge on the middle of this view's top edge, so it sits
    // directly above the view.
    if (engine::RectTransform* rect = root->RectTransformOrNull()) {
        rect->SetAnchoredPosition({0, 0});
        rect->SetPivot({0.5f, 0});
        rect->SetAnchorMin({0.5f, 1});
        rect->SetAnchorMax({0.5f, 1});
    }
    // Done after the placement, which is relative to this view; keeping the world position
    // preserves it under the new parent.
    if (parentContainer)
        root->Transform().SetParent(parentContainer.Get(), engine::KeepWorld::Yes);
    if (intervalBeforePlaying > 0)
        co_await WaitSeconds(intervalBeforePlaying);
    // The trail can be destroyed during either wait, for example together with its parent, hence a
    // test before each use.
    if (trail)
        co_await trail->PlaySecondaryTrailAnimation(showPositive);
    if (trail)
        engine::Destroy(&trail->GameObject());
}

engine::Task<void> QuarloGoodView::PlaySecondaryTrailAnimation(bool showPositive) {
    return Run(&QuarloGoodView::SecondaryTrailAnimation, this, showPositive);
}

engine::Task<void> QuarloGoodView::SecondaryTrailAnimation(bool showPositive) {
    if (animator) {
        animator->SetTrigger(showPositive ? triggerSecondaryTrail : triggerSecondaryTrailNegative);
        // Makes the animator take up the trigger now instead of at its next regular update.
        animator->Update(engine::Duration(0));
    }
    auto& shared = engine::WorldScoped<SharedEntryConfig>::GetOrCreate();
    if (!shared.entryConfig) {
        auto fetched = co_await QuarloGoodsViewManager::GetGoodsEntryConfig();
        // Looked up again because the world may have been reset during the fetch, which would
        // leave the earlier reference stale. Trails that start together may each fetch; the last
        // result stays.
        engine::WorldScoped<SharedEntryConfig>::GetOrCreate().entryConfig = std::move(fetched);
    }
    const QuarloGoodsListEntryConfig& entry =
        *engine::WorldScoped<SharedEntryConfig>::GetOrCreate().entryConfig;
    // Clip and haptic fall back separately: a configuration with a clip but no haptic plays its
    // own clip with the shared pattern.
    const bool ownClip = m_config && m_config->secondaryTrailClip;
    const bool ownHaptic = m_config && !m_config->secondaryTrailHaptic.Haptics().empty();
    auto clip = ownClip ? m_config->secondaryTrailClip : entry.SecondaryTrailEntryClip();
    const HapticPattern pattern =
        ownHaptic ? m_config->secondaryTrailHaptic : entry.SecondaryTrailEntryHaptic();
    if (ISoundsGameAdapter* sounds = QuarloGoodsViewManager::SoundsGameAdapter())
        sounds->PlayAudioClip(clip, false);
    if (!pattern.Amplitudes().empty() && !pattern.Times().empty() && !pattern.Frequencies().empty())
        PlayPattern(pattern);
    // Holds the task until the exit state has run its length, since SecondaryTrail destroys the
    // trail right after it.
    co_await WaitCurrentStateLength();
}

void QuarloGoodView::UpdateQuantityForSecondaryTrails(bool /*showPositive*/) {}

// Adds to whatever the text holds, so a second call on "+5" gives "++5"; call it once after each
// Init.
void QuarloGoodView::PrependSecondaryTrailSign(engine::Text* quantity, bool showPositive) {
    if (quantity == nullptr)
        return;
    std::string signed_(showPositive ? SECONDARY_TRAIL_POSITIVE_PREFIX
                                     : SECONDARY_TRAIL_NEGATIVE_PREFIX);
    signed_ += quantity->GetText();
    quantity->SetText(std::move(signed_));
}

bool QuarloGoodView::IsActiveAndEnabled() const {
    return IsAlive() && GameObject().ActiveInHierarchy();
}

// Without a good the quantity counts as 0. The two icon-dependent forms call this method once more
// with a basic form: XWithIconElseDefault without the icon, for instance, gives Default.
std::string QuarloGoodView::QuantityText(QuantityForm form) const {
    const int64_t quantity = good ? good->Quantity : 0;
    switch (form) {
        case QuantityForm::X:
            return QuarloGoodsViewManager::FormatGoodsView(quantity, true);
        case QuantityForm::Plain:
            return QuarloGoodsViewManager::FormatGoodsView(quantity, false);
        case QuantityForm::Default:
            return QuarloNumericFormattingExtensions::FormatAbbreviation(quantity);
        case QuantityForm::PlainWithIconElseDefault:
            return QuantityText(ShowsIcon() ? QuantityForm::Plain : QuantityForm::Default);
        case QuantityForm::XWithIconElseDefault:
            return QuantityText(ShowsIcon() ? QuantityForm::X : QuantityForm::Default);
    }
    return {};
}

// With the default minimum of 0, a quantity of 0 is shown and a negative one is hidden.
void QuarloGoodView::ShowQuantity(const engine::Ref<engine::Text>& text, QuantityForm form,
                                  int64_t minimumQuantity) const {
    const bool visible = !HidesText() && good && good->Quantity >= minimumQuantity;
    ShowText(text, visible, visible ? QuantityText(form) : std::string());
}

std::function<void(std::shared_ptr<const engine::Sprite>)> QuarloGoodView::SetSpriteOf(
    engine::Ref<engine::Image> image) {
    // The callback may run long after this call, so it holds Refs and tests them; a null sprite
    // leaves the present picture.
    return [self = engine::Ref<QuarloGoodView>(this),
            image](std::shared_ptr<const engine::Sprite> sprite) {
        if (self && image && sprite)
            image->SetSprite(std::move(sprite));
    };
}

// A template without this text is accepted. A hidden text keeps its old content until it is next
// shown.
void QuarloGoodView::ShowText(const engine::Ref<engine::Text>& text, bool visible,
                              const std::string& content) {
    if (!text)
        return;
    text->GameObject().SetActive(visible);
    if (visible)
        text->SetText(content);
}
