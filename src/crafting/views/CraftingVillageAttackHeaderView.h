#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine
class QuarloAttackModel;

// The attack screen's header: the attacked player's name followed by a
// suffix, their picture, and the attack's reward multiplier ("X3") on a
// panel shown only for a multiplier above 1. The attack screen calls
// UpdateView; with no attack or when asked to hide, the header is switched
// off. Main thread only.
class CraftingVillageAttackHeaderView : public engine::Component {
public:
    // Template fields.
    engine::Ref<engine::Image> _opponentImage;
    engine::Ref<engine::Text> _opponentName;
    std::string _opponentNameSuffix;
    engine::Ref<engine::Text> _attackMultiplierText;
    std::string _attackMultiplierFormatText = "X{0}";
    engine::Ref<engine::GameObject> _attackMultiplierPanel;

    // Keeps attackModel; hides the header without it or when not visible,
    // else shows it with the opponent's name, the picture (when given and
    // not shown already) and the multiplier.
    void UpdateView(std::shared_ptr<const QuarloAttackModel> attackModel, bool visible,
                    std::shared_ptr<const engine::Sprite> opponentImage);

    const std::shared_ptr<const QuarloAttackModel>& AttackModel() const { return _attackModel; }

protected:
    virtual void UpdateTitle();
    virtual void UpdateOpponentImage(const std::shared_ptr<const engine::Sprite>& opponentImage);
    virtual void UpdateAttackMultiplier();

private:
    std::shared_ptr<const QuarloAttackModel> _attackModel;
    // Reused for every title and multiplier text.
    std::string _stringBuilder;
};
