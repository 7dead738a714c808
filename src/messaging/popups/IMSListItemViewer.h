#pragma once

#ifdef GONDEL_DEV_TOOLS

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Template;
class Transform;
}  // namespace engine
class IMSAction;
class QuarloGoodsList;

// A list panel of the data viewer: one line (a copy of imsGoodsItem) per
// good, text or action. Each Init empties it first and shows it at the end.
// Development builds only; main thread only.
class IMSListItemViewer : public engine::Component {
public:
    using ItemClicked = std::function<void(const std::string&)>;

    // Set in the template.
    engine::Ref<engine::Transform> contentRoot;
    std::shared_ptr<engine::Template> imsGoodsItem;

    // Destroys every line.
    void Reset();
    // One line per good, its text, no click.
    void Init(const QuarloGoodsList& goods);
    // One line per good of every list, in order.
    void Init(const std::vector<QuarloGoodsList>& goodsLists);
    // One line per text; a click passes the text.
    void Init(const std::vector<std::string>& texts, ItemClicked itemClicked);
    // "Idx: " + number (from 1) + " " + the action's name; a click passes the
    // name + "-" + the action's text.
    void Init(const std::vector<std::shared_ptr<IMSAction>>& actions, ItemClicked itemClicked);
    // Hides the panel.
    void BGClicked();

private:
    void AddLine(const std::string& caption, const std::string& data, ItemClicked itemClicked);
    void Show();
};

#endif  // GONDEL_DEV_TOOLS
