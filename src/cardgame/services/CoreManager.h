#pragma once

#include <memory>

#include "cardgame/players/CoreUserController.h"
#include "cardgame/table/CoreTableController.h"
#include "engine/core/Component.h"

// The match framework's persistent root: one component, kept across scene
// loads, holding the table and user controllers that the matchmaking step
// and the nav bar read. The first root created becomes Instance() and makes
// its controllers; a later one destroys its own object at once. A game's
// root derives from it and makes its own controllers.
//
//   if (CoreManager* root = CoreManager::Instance())
//       auto table = root->CoreTableController->SelectedTableModel;
//
// Main thread only.
class CoreManager : public engine::Component {
public:
    // The root while it lives; null before the first and after it is gone.
    static CoreManager* Instance();

    std::unique_ptr<::CoreTableController> CoreTableController;
    std::unique_ptr<::CoreUserController> CoreUserController;

protected:
    void Created() override;
    void Destroyed() override;

    // Makes the framework's two controllers.
    virtual void CreateControllers();
    // A root created while another is Instance(): destroys this one's object.
    virtual void OnAnotherRootExists();
};
