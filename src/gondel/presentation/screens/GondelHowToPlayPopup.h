#pragma once

#include <string>

#include "gondel/presentation/screens/HowToPlayPagesPopup.h"

// The game's how-to-play pages. The match's nav bar opens it under the
// popup key "HowToPlay"; opened from a booster's help it enters through the
// pages animator's "SuperCube" trigger instead of the default entry. At its
// start the pages show which meta features the player has unlocked through
// the "Unlock_{feature}" bools of the pages animator. Main thread only.
class GondelHowToPlayPopup : public HowToPlayPagesPopup {
public:
    static constexpr const char* UNLOCK_FEATURE_PARAM_FORMAT = "Unlock_{0}";

    // Takes value as the entry trigger when the pages animator has a trigger
    // of that name; otherwise nothing changes.
    void SetAlternativeEntryTrigger(const std::string& value);

    const std::string& AlternativeEntryTrigger() const { return _alternativeEntryTrigger; }
    bool HaveAlternativeEntryAnim() const { return _haveAlternativeEntryAnim; }

    // For each unlockable feature shown to the client, in unlock order: when
    // the root animator has "Unlock_{feature}", the pages' bool of that name
    // says whether the feature is unlocked. Other features are skipped.
    void HandleUnlockableFeatures();

protected:
    // Listens to swipes, then HandleUnlockableFeatures.
    void Start() override;
    // The alternative trigger once one was taken, else "Entry".
    std::string EntryTrigger() const override;

private:
    std::string _alternativeEntryTrigger;
    bool _haveAlternativeEntryAnim = false;
};
