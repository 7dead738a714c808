#pragma once

#ifdef GONDEL_DEV_TOOLS

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "messaging/popups/IMSDataPanel.h"

namespace engine {
class GameObject;
class InputField;
class Text;
}  // namespace engine
class BundleViewerView;
class IMSInteractionZone;
class IMSListItemViewer;

// The data viewer's zone panel: every field of an interaction zone, its
// action list, and a click on a field that previews the path it holds or,
// for any other text, opens it whole in the expander. Development builds
// only; main thread only.
class IMSZoneViewer : public IMSDataPanel {
public:
    // Set in the template: texts named after the zone's fields.
    engine::Ref<engine::Text> Action;
    engine::Ref<engine::Text> ChildIds;
    engine::Ref<engine::Text> CloseBtnType;
    engine::Ref<engine::Text> DynamicContent;
    engine::Ref<engine::Text> IsAssetBundle;
    engine::Ref<engine::Text> IsBanner;
    engine::Ref<engine::Text> Languages;
    engine::Ref<engine::Text> Location;
    engine::Ref<engine::Text> MetaData;
    engine::Ref<engine::Text> OriginMetaData;
    engine::Ref<engine::Text> Order;
    engine::Ref<engine::Text> PopupIndex;
    engine::Ref<engine::Text> Source;
    engine::Ref<engine::Text> TemplateID;
    engine::Ref<engine::Text> TrackImpressions;
    engine::Ref<engine::Text> TrackingData;
    engine::Ref<engine::Text> UseLimit;
    engine::Ref<engine::Text> ViewLimit;
    engine::Ref<engine::Text> ZoneID;
    engine::Ref<IMSListItemViewer> actionList;
    engine::Ref<BundleViewerView> bundleViewerView;
    engine::Ref<engine::GameObject> expanderObject;
    engine::Ref<engine::InputField> expanderText;

    // Fills every field and the action list, and shows the panel.
    void Init(const IMSInteractionZone& zone);
    // A text the previewer cannot load goes whole to the expander.
    void TextClicked(const std::string& text);
    // TextClicked with the text of the field whose object is named
    // fieldName (the fields' buttons in the template pass their name).
    void FieldClicked(const std::string& fieldName);
    void ExpanderClicked();
    void ActionListItemClicked(const std::string& data);

private:
    std::vector<engine::Text*> Fields() const;
};

#endif  // GONDEL_DEV_TOOLS
