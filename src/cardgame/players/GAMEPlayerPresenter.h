#pragma once

#include "cardgame/mvp/AbstractPresenter.h"
#include "cardgame/mvp/AbstractView.h"
#include "cardgame/players/PlayerModel.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The placeholder of the game's plain seat presenter: its model refresh is
// not built, so every start logs "Not implemented" at Error once (the start
// refreshes once at once, then on each change of the model). Main thread
// only.
class GAMEPlayerPresenter : public AbstractPresenter<PlayerModel, AbstractView> {
public:
    // Set in the template; not used here.
    engine::Ref<engine::Image> _playerImage;
    engine::Ref<engine::Text> _playerLevel;
    engine::Ref<engine::Text> _playerName;

protected:
    void Start() override;
    void InitModel() override;
    // The Error line "Not implemented".
    void UpdateViewOnModelChanged() override;
};
