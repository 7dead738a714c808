#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "lobby/tabs/TabDataSourceModel.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

struct TabDataModel;

// One page of the tab panel, made from the panel's screen template: holds
// the tab's content, made on demand from the keyed template of the tab's
// screen source (the template is released as soon as its instance is made)
// and destroyed by HideContent, and the separators towards its neighbours.
// A failed load leaves the page empty and is tried again by the next
// ShowContent. Main thread only.
class TabsScreenView : public engine::Component {
public:
    void Init(std::shared_ptr<TabDataModel> tab);
    // Shows the separators, then makes the content unless it is there.
    virtual engine::Task<void> ShowContent();
    void HideContent();
    virtual void ShowSeparators();
    std::string TabName() const;
    // Destroys the children of holder and takes them off it at once: Destroy
    // itself waits for the end of the frame, and a holder with a child reads
    // as shown.
    static void DestroyChildrenNow(engine::Transform& holder);
    // Whether content is shown now.
    bool HasContent() const;

    engine::Ref<engine::Image> leftSeparator;
    engine::Ref<engine::Image> rightSeparator;
    engine::Ref<engine::Transform> mainHolder;
    engine::Ref<engine::Text> screenName;

protected:
    std::shared_ptr<TabDataModel> tabDataModel;
    TabDataSourceModel sourceModel;

private:
    // The content's instance under mainHolder, or null with an Error line.
    engine::Task<engine::GameObject*> LoadContent();
};
