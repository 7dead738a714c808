/*
 * Fills and empties the holder of one tab page, with the holder's child count as the record of
 * whether content is there. Init has to come first, because ShowContent does nothing without a tab
 * model. ShowContent sets the separators, then awaits LoadContent, which loads the keyed template,
 * makes its instance under the holder and gives the handle back; the content's own Initialize is
 * awaited last. The page can be destroyed during a load, so both coroutines keep a Ref to it and
 * test that before they touch members again.
 */
#include "lobby/tabs/TabsScreenView.h"

#include "engine/assets/Template.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/tabs/ITabScreenContentView.h"
#include "lobby/tabs/TabDataModel.h"
#include "platform/common/QuarloKeyedAssets.h"
#include "platform/logging/QuarloLogger.h"

void TabsScreenView::DestroyChildrenNow(engine::Transform& holder) {
    for (engine::Transform* child : holder.Children()) {
        engine::Destroy(&child->GameObject());
        child->DetachFromParent();
    }
}

// The tab must not be null, as it is read at once. The screen source is copied here, so later
// loads use the key as it was at Init, while TabName asks the model each time.
void TabsScreenView::Init(std::shared_ptr<TabDataModel> tab) {
    tabDataModel = std::move(tab);
    sourceModel = tabDataModel->ScreenSource();
    if (engine::Text* name = screenName.Get())
        name->SetText(tabDataModel->TabName());
}

std::string TabsScreenView::TabName() const {
    return tabDataModel ? tabDataModel->TabName() : std::string();
}

bool TabsScreenView::HasContent() const {
    const engine::Transform* holder = mainHolder.Get();
    return holder != nullptr && holder->ChildCount() > 0;
}

engine::Task<void> TabsScreenView::ShowContent() {
    const engine::Ref<TabsScreenView> self(this);
    if (GameObject().IsDestroyRequested() || !tabDataModel)
        co_return;
    // Runs before the content check, so a page that already has its content still gets its
    // separators worked out again for its present place among the pages.
    ShowSeparators();
    engine::Transform* holder = mainHolder.Get();
    if (holder == nullptr || holder->ChildCount() > 0)
        co_return;
    DestroyChildrenNow(*holder);
    const std::string name = TabName();
    // A locked or coming-soon tab only gets a log line; its content is loaded like that of any
    // other tab.
    if (tabDataModel->IsLocked())
        QuarloLogger::Info(name +
                           " is locked but we don't have yet loader for locked background or any "
                           "concrete handling \xC2\xAF\\_(\xE3\x83\x84)_/\xC2\xAF");
    if (tabDataModel->IsComingSoon())
        QuarloLogger::Info(name +
                           " is coming soon but we don't have yet loader for locked background or "
                           "any concrete handling \xC2\xAF\\_(\xE3\x83\x84)_/\xC2\xAF");
    engine::GameObject* content = co_await LoadContent();
    if (!self)
        co_return;
    if (content == nullptr) {
        // An overlapping load of this page made the content meanwhile.
        if (HasContent())
            co_return;
        QuarloLogger::Error("Tab screen " + name + " failed to load visuals.");
        co_return;
    }
    // The interface is optional: content without it is finished once its instance exists.
    if (auto* view = content->GetComponent<ITabScreenContentView>())
        co_await view->Initialize();
}

engine::Task<engine::GameObject*> TabsScreenView::LoadContent() {
    const engine::Ref<TabsScreenView> self(this);
    // Name and key are copied before the load is awaited, since the log lines after it are written
    // even when the page has gone meanwhile.
    const std::string name = TabName();
    const std::string key = sourceModel.contentAsset;
    if (GeneralUtilities::IsEmptyOrWhiteSpace(key)) {
        QuarloLogger::Error("No asset reference found for tab " + name);
        co_return nullptr;
    }
    auto handle = co_await QuarloKeyedAssets::TryLoadAsset<engine::Template>(key);
    std::shared_ptr<engine::Template> loaded;
    if (handle && handle->Status() == engine::AssetStatus::Succeeded)
        loaded = handle->Result();
    if (!loaded) {
        // A handle can come back without a usable template and must still be released; with no
        // handle there is nothing to give back.
        if (handle)
            QuarloKeyedAssets::Release(*handle);
        QuarloLogger::Error("Screen content of tab " + name + " failed to load (" + key + ").");
        co_return nullptr;
    }
    // self is tested before mainHolder is read, because mainHolder is a member of a page that may
    // be gone. The null holder then skips the instance, but the code still reaches the release
    // below.
    engine::Transform* holder = self ? mainHolder.Get() : nullptr;
    // Two loads of one page may overlap (a switch while the build loads):
    // the second finds the first's content and makes none.
    engine::GameObject* instance = nullptr;
    if (holder != nullptr && holder->ChildCount() == 0)
        instance = loaded->Instantiate(holder);
    QuarloKeyedAssets::Release(*handle);
    if (instance == nullptr)
        co_return nullptr;
    QuarloLogger::Info("Tab " + name + " visuals were loaded.");
    co_return instance;
}

void TabsScreenView::HideContent() {
    if (engine::Transform* holder = mainHolder.Get())
        DestroyChildrenNow(*holder);
}

void TabsScreenView::ShowSeparators() {
    engine::Image* left = leftSeparator.Get();
    engine::Image* right = rightSeparator.Get();
    // The separators work as a pair: if either image or either sprite is missing, both are turned
    // off.
    if (left == nullptr || right == nullptr || !left->Sprite() || !right->Sprite()) {
        QuarloLogger::Info(
            "no visual separators between pages set. may be by mistake and may be by design");
        if (left != nullptr)
            left->GameObject().SetActive(false);
        if (right != nullptr)
            right->GameObject().SetActive(false);
        return;
    }
    // Separators sit on the side that faces the middle page. With 5 pages h is 2: pages 3 and 4
    // show the left one, pages 0 and 1 the right one, and page 2 neither. With 4 pages h is also
    // 2: pages 2 and 3 show the left one and pages 0 to 2 the right one, so page 2 shows both. A
    // page without a parent counts as one of one.
    const engine::Transform* parent = Transform().Parent();
    const int n = parent != nullptr ? parent->ChildCount() : 1;
    const int i = Transform().SiblingIndex();
    const int h = n / 2;
    const bool odd = n % 2 != 0;
    left->GameObject().SetActive(odd ? i > h : i >= h);
    right->GameObject().SetActive(odd ? i < h : i <= h);
}
