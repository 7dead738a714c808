#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Template;
class Text;
class Transform;
}  // namespace engine
class IGameDataProvider;
struct GondelStartGameCommandDTO;

// The about-to-lose screen of a revive offer: one star per phase of the
// match (the last one flashing) and how many extra cards the opponent would
// take. Its two variants add the price or the opponent's avatar. The revive
// flow's screen wrapper raises the screen's show event with the match's
// record, which the template binds to InitView; the screen keeps nothing of
// the record. Main thread only.
class ReviveAboutToLoseScreenView : public engine::Component {
public:
    static constexpr const char* FLASHING_ANIMATION_TRIGGER = "Flashing";
    static inline const int32_t Flashing =
        engine::Animator::StringToHash(FLASHING_ANIMATION_TRIGGER);

    // Set in the template.
    engine::Ref<engine::Text> _numOfCardsText;
    engine::Ref<engine::Transform> _phasesStarsParent;
    engine::Ref<engine::Transform> _phasesStarsShadowParent;
    std::shared_ptr<engine::Template> _starTemplate;
    std::shared_ptr<engine::Template> _starShadowTemplate;

    // Shows what the match's record gives; a null provider shows the screen
    // as it would without revive or game data.
    virtual void InitView(IGameDataProvider* provider) = 0;
    // Rebuilds the stars and their shadows: one per phase, 1 to
    // GetMaxStarsAmount(), else GetStarsToShowOnMax(). Nothing changes
    // without data, a phase model, both templates and both parents.
    virtual void SetStarsView(const GondelStartGameCommandDTO* data);
    virtual int32_t GetMaxStarsAmount() const = 0;
    virtual int32_t GetStarsToShowOnMax() const = 0;
    virtual void SetCardsView(int32_t extraOpponentMoves) = 0;

protected:
    // Whether both templates and both parents are there.
    bool HasStarParts() const;
    // The Gondel start-of-game record of the match, or null.
    static const GondelStartGameCommandDTO* GameData(const IGameDataProvider* provider);
    // The opponent's extra cards of the revive offer; 0 without one.
    static int32_t OpponentExtraMoves(const IGameDataProvider* provider);
    // Destroys every child of parent (at the end of the frame).
    static void CleanChildren(engine::Transform* parent);
    // format ("x{0}") filled with args; format itself when they do not match.
    static std::string Formatted(std::string_view format, const std::vector<std::string>& args);
};
