#pragma once

#include <string>

#include "cardgame/supporttexts/SupportTextsType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"

namespace engine {
class ClipPlayer;
class Text;
}  // namespace engine

// One hint on the table, on the object made from its type's template. A
// text hint plays its entry clip ("<type>_Entry"), stays readable for the
// clip plus 2 s, plays its exit clip ("<type>_Exit") and then raises
// OnFinishAnimation, on which the presenter removes it. Without the clip
// player or one of the clips it stays until it is closed. Main thread only.
class SupportTextComponent : public engine::Component {
public:
    // How long a text hint stays after its entry clip, in milliseconds.
    static constexpr int32_t READ_TIME_MILLISECONDS = 2000;

    // Raised with the hint's type once it has played out.
    engine::Event<SupportTextsType> OnFinishAnimation;

    // Set in the template; either may be empty.
    engine::Ref<engine::Text> _notificationText;
    engine::Ref<engine::ClipPlayer> _animation;

    // Shows the words (when there is a text component) and keeps the type.
    virtual void InitComponent(SupportTextsType supportType, const std::string& notificationText);
    // Starts the play-out described above and returns at once; it ends with
    // the component.
    virtual void PlayAnimation();

    SupportTextsType SupportType() const { return _supportType; }

protected:
    SupportTextsType _supportType = SupportTextsType::SupportError;

private:
    engine::Task<void> PlayOut();
    // Plays the clip of the type with that suffix; its length in whole
    // milliseconds, or -1 when there is no such clip.
    int32_t PlayClip(const std::string& suffix);
};
