#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "gondel/presentation/animations/TrumpSelectData.h"

namespace engine {
class GameObject;
}
class TrumpSelectPresenter;

// Shows the trump-suit selection of a card game with trumps: loads the selection's template,
// places it on the table's Default canvas and plays the chosen suit on its presenter. Nothing in
// the Gondel match starts it; a template that places it does. Its waits are owned by the
// component. Main thread only.
class TrumpSelect : public engine::Component {
public:
    // Set in the template: the selection overlay's template.
    engine::AssetRef<engine::Template> _trumpSelectAsset;
    // The shown selection's presenter; empty before a start, when its template has none, or once
    // its object is gone.
    engine::Ref<TrumpSelectPresenter> _presenter;

    // GetCardObject (a General task " GetCardObject() StarTrumpSelect"); without an object
    // logs "trump select gameobject is null" (Debug), without a presenter in it "cant get trump
    // select presenter" (Info); else SetupTrump(data) and a Delay task " Delay 3000" of 3 s.
    engine::Task<void> StarTrumpSelect(TrumpSelectData data);
    // Destroys the shown selection's object, when there is a presenter.
    void UnloadTrumpSelect();
    // The selection's template loaded (a LoadKeyedAsset task) and instantiated under the Default
    // canvas; empty, with the Debug line "Cqnt load trump select", when nothing was loaded.
    engine::Task<engine::Ref<engine::GameObject>> GetCardObject();

private:
    engine::Task<void> StarTrumpSelectBody(TrumpSelectData data);
    engine::Task<engine::Ref<engine::GameObject>> GetCardObjectBody();
};
