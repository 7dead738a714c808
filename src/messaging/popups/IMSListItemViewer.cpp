/*
 * Rebuilds a debug list from goods, texts or actions. Each Init overload empties the list, turns
 * its entries into a caption and a data string, has AddLine make a line from the template for
 * each, and shows the panel at the end. Without a content root or template no line is made, yet
 * the panel is still shown.
 */
#include "messaging/popups/IMSListItemViewer.h"

#ifdef GONDEL_DEV_TOOLS

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "goods/QuarloGood.h"
#include "goods/QuarloGoodsList.h"
#include "messaging/IMSAction.h"
#include "messaging/IMSDefaultActions.h"
#include "messaging/popups/QuarloIMSGoodsItemDataView.h"

void IMSListItemViewer::Reset() {
    if (engine::Transform* root = contentRoot.Get())
        root->DestroyChildren();
}

void IMSListItemViewer::Init(const QuarloGoodsList& goods) {
    Reset();
    // Null goods are skipped, and the empty handler gives the line nothing to call.
    for (const auto& good : goods.Goods)
        if (good)
            AddLine(good->ToString(), good->ToString(), {});
    Show();
}

void IMSListItemViewer::Init(const std::vector<QuarloGoodsList>& goodsLists) {
    Reset();
    for (const QuarloGoodsList& goods : goodsLists)
        for (const auto& good : goods.Goods)
            if (good)
                AddLine(good->ToString(), good->ToString(), {});
    Show();
}

void IMSListItemViewer::Init(const std::vector<std::string>& texts, ItemClicked itemClicked) {
    Reset();
    for (const std::string& text : texts)
        AddLine(text, text, itemClicked);
    Show();
}

void IMSListItemViewer::Init(const std::vector<std::shared_ptr<IMSAction>>& actions,
                             ItemClicked itemClicked) {
    Reset();
    int number = 0;
    for (const std::shared_ptr<IMSAction>& action : actions) {
        // Counted before the null check, so numbers keep the position in the list: with a null
        // second action of three the captions start with "Idx: 1" and "Idx: 3".
        ++number;
        if (!action)
            continue;
        const std::string name(IMSDefaultActions::GetActionName(action->Id()));
        AddLine("Idx: " + std::to_string(number) + " " + name, name + "-" + action->ToString(),
                itemClicked);
    }
    Show();
}

void IMSListItemViewer::BGClicked() {
    GameObject().SetActive(false);
}

void IMSListItemViewer::AddLine(const std::string& caption, const std::string& data,
                                ItemClicked itemClicked) {
    engine::Transform* root = contentRoot.Get();
    if (root == nullptr || !imsGoodsItem)
        return;
    engine::GameObject* line = imsGoodsItem->Instantiate(root);
    if (line == nullptr)
        return;
    // The handler was passed by value, so moving it here leaves the caller's copy intact for the
    // next line.
    if (auto* item = line->GetComponent<QuarloIMSGoodsItemDataView>())
        item->InitData(caption, data, std::move(itemClicked));
}

void IMSListItemViewer::Show() {
    GameObject().SetActive(true);
}

#endif  // GONDEL_DEV_TOOLS
