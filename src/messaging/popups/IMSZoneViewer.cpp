/*
 * Turns one interaction zone into text, field by field, and handles clicks on those texts. Init
 * writes the fields, passes the actions to the list viewer and shows the panel. Clicks on fields
 * and on action lines both end in TextClicked, which tries the previewer first and falls back to
 * the expander. The panel keeps no reference to the zone: later clicks work from the text on
 * screen.
 */
#include "messaging/popups/IMSZoneViewer.h"

#ifdef GONDEL_DEV_TOOLS

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "messaging/IMSAction.h"
#include "messaging/IMSDefaultActions.h"
#include "messaging/IMSDynamicContent.h"
#include "messaging/IMSInteractionZone.h"
#include "messaging/IMSUseLimit.h"
#include "messaging/IMSViewLimit.h"
#include "messaging/popups/BundleViewerView.h"
#include "messaging/popups/IMSListItemViewer.h"

namespace {

const char* Bool(bool value) {
    return value ? "True" : "False";
}

// An action counts as "Null" only when it has no dynamic content, no values and id 0 all at once.
// With id 0 and one value it is still printed, as its name followed by its own text.
std::string ActionText(const std::shared_ptr<IMSAction>& action) {
    if (!action || (!action->DynamicContent() && action->Values().empty() && action->Id() == 0))
        return "Null";
    return std::string(IMSDefaultActions::GetActionName(action->Id())) + " " + action->ToString();
}

// Each id is followed by a comma, the last one too: "a" and "b" give "a,b,". A missing list and an
// empty one both read "Null".
std::string ChildIdsText(const std::optional<std::vector<std::string>>& ids) {
    if (!ids || ids->empty())
        return "Null";
    std::string text;
    for (const std::string& id : *ids)
        text += id + ",";
    return text;
}

// The comma goes in front of a language once there is text, so "en" and "de" give "en,de". A
// missing list reads "null" while an empty one gives an empty text, which keeps the two apart.
std::string LanguagesText(const std::optional<std::vector<std::string>>& languages) {
    if (!languages)
        return "null";
    std::string text;
    for (const std::string& language : *languages)
        text += (text.empty() ? "" : ",") + language;
    return text;
}

std::string ViewLimitText(const std::shared_ptr<IMSViewLimit>& limit) {
    if (!limit)
        return "null";
    return "Expires: " + std::to_string(limit->Expires()) +
           " Position: " + limit->Position().value_or("") +
           " IsVisible: " + Bool(limit->IsVIsible());
}

std::string UseLimitText(const std::shared_ptr<IMSUseLimit>& limit) {
    if (!limit)
        return "null";
    return "Count: " + std::to_string(limit->Count()) + " Max: " + std::to_string(limit->Max());
}

}  // namespace

void IMSZoneViewer::Init(const IMSInteractionZone& zone) {
    FillText(ZoneID.Get(), zone.Id());
    FillText(Location.Get(), zone.Location().value_or(""));
    FillText(MetaData.Get(), zone.Metadata().value_or(""));
    FillText(OriginMetaData.Get(), zone.OriginMetadata().value_or(""));
    // Absent optional fields show in two ways: Source and the close type read "null", the
    // location, template id and metadata fields are left blank.
    FillText(Source.Get(), zone.Source().value_or("null"));
    FillText(TemplateID.Get(), zone.TemplateId().value_or(""));
    FillText(CloseBtnType.Get(), zone.CloseBtnType().value_or("null"));
    FillText(Order.Get(), std::to_string(zone.Order()));
    FillText(Action.Get(), ActionText(zone.Action()));
    FillText(ChildIds.Get(), ChildIdsText(zone.ChildIds()));
    FillText(DynamicContent.Get(),
             zone.DynamicContent() ? zone.DynamicContent()->ToString() : "null");
    FillText(Languages.Get(), LanguagesText(zone.Languages()));
    FillText(ViewLimit.Get(), ViewLimitText(zone.ViewLimit()));
    FillText(UseLimit.Get(), UseLimitText(zone.UseLimit()));
    FillText(TrackImpressions.Get(), Bool(zone.TrackImpressions()));
    FillText(TrackingData.Get(), zone.TrackingData() ? zone.TrackingData()->dump() : "null");
    FillText(PopupIndex.Get(), std::to_string(zone.PopupIndex()));
    FillText(IsAssetBundle.Get(), Bool(zone.IsAssetBundle()));
    FillText(IsBanner.Get(), Bool(zone.IsBanner()));
    if (IMSListItemViewer* list = actionList.Get()) {
        engine::Ref<IMSZoneViewer> self(this);
        // A zone without an action list passes an empty one, so the list viewer is initialised for
        // this zone in either case.
        list->Init(zone.ActionsList().value_or(std::vector<std::shared_ptr<IMSAction>>{}),
                   [self](const std::string& data) {
                       if (IMSZoneViewer* viewer = self.Get())
                           viewer->ActionListItemClicked(data);
                   });
    }
    // Activated last, when the texts already belong to the new zone.
    GameObject().SetActive(true);
}

void IMSZoneViewer::TextClicked(const std::string& text) {
    BundleViewerView* previewer = bundleViewerView.Get();
    // A true result means the previewer took the text as a path, so the expander is left alone.
    // Without a previewer the text goes straight to the expander.
    if (previewer != nullptr && previewer->TryToLoadAsset(text))
        return;
    if (engine::InputField* field = expanderText.Get())
        field->SetTextWithoutNotify(text);
    if (engine::GameObject* expander = expanderObject.Get())
        expander->SetActive(true);
}

void IMSZoneViewer::FieldClicked(const std::string& fieldName) {
    // The match is on the name of the text's object, not on the member's name, and the first match
    // ends the search. A name that matches no field does nothing.
    for (engine::Text* field : Fields())
        if (field != nullptr && field->GameObject().Name() == fieldName) {
            TextClicked(field->GetText());
            return;
        }
}

void IMSZoneViewer::ExpanderClicked() {
    if (engine::GameObject* expander = expanderObject.Get())
        expander->SetActive(false);
}

void IMSZoneViewer::ActionListItemClicked(const std::string& data) {
    TextClicked(data);
}

std::vector<engine::Text*> IMSZoneViewer::Fields() const {
    std::vector<engine::Text*> fields;
    // Fields not set in the template come back as null entries, so callers have to test each
    // pointer. The pointers own nothing and are gathered anew on each call.
    for (const engine::Ref<engine::Text>& field :
         {Action, ChildIds, CloseBtnType, DynamicContent, IsAssetBundle, IsBanner, Languages,
          Location, MetaData, OriginMetaData, Order, PopupIndex, Source, TemplateID,
          TrackImpressions, TrackingData, UseLimit, ViewLimit, ZoneID})
        fields.push_back(field.Get());
    return fields;
}

#endif  // GONDEL_DEV_TOOLS
