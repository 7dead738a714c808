#pragma once

#ifdef GONDEL_DEV_TOOLS

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

// One line of the data viewer's detail lists (goods, zone ids, actions): a
// caption and an optional click that passes the line's data on. Development
// builds only; main thread only.
class QuarloIMSGoodsItemDataView : public engine::Component {
public:
    using ItemClicked = std::function<void(const std::string&)>;

    // Set in the template.
    engine::Ref<engine::Text> caption;

    // Caption and data text; the click may be empty.
    void InitData(const std::string& text, ItemClicked itemClicked);
    // As InitData, with data other than the caption.
    void InitData(const std::string& text, std::string data, ItemClicked itemClicked);
    // The click with the data, when set.
    void ButtonClicked();

    const std::string& ItemData() const { return itemData; }
    std::string Caption() const;

private:
    ItemClicked itemClicked;
    std::string itemData;
};

#endif  // GONDEL_DEV_TOOLS
