#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Template;
class Transform;
}  // namespace engine
class IntroView;

// The view of the scene "Loader": it plays the intro, fades the intro away
// and holds the start-up screen instance under its container (at most one:
// the default screen first, perhaps later one fetched from the content
// host). The loader scene's controller drives it. Disabled, it releases the
// instance and stops the fade. Main thread only.
class QuarloLoaderSceneView : public engine::Component {
public:
    static constexpr float INTRO_FADE_SECONDS = 1.25f;
    static constexpr const char* INTRO_ENDED_EVENT = "LD:104_Intro_Ended";

    // Plays the intro to its end, sends the first-session event
    // "LD:104_Intro_Ended", then starts the fade of the intro's group from 1
    // to 0 (the group component is destroyed when the fade completes) and
    // completes without waiting for it.
    engine::Task<void> PlayIntro();
    // Replaces the start-up screen instance by a new instance of
    // startupScreen under startupScreenContainer. The old instance is
    // destroyed, and released through the keyed-asset store first when
    // releaseOld is set. A null template only removes the old one.
    void SetStartupScreenFromKeyedAssets(std::shared_ptr<const engine::Template> startupScreen,
                                         bool releaseOld);

    // The start-up screen instance now under the container, or null.
    engine::GameObject* InstantiatedStartupScreen() const {
        return instantiatedStartupScreen.Get();
    }

    engine::Ref<engine::Transform> startupScreenContainer;
    engine::Ref<IntroView> introView;
    engine::Ref<engine::CanvasGroup> introViewParent;

protected:
    void Disabled() override;

private:
    engine::Task<void> PlayIntroBody();
    void FadeIntroAway();

    engine::Ref<engine::GameObject> instantiatedStartupScreen;
};
