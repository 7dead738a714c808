#pragma once

#ifdef GONDEL_DEV_TOOLS

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "ui/PopupView.h"

namespace engine {
class InputField;
class Template;
class Text;
class Transform;
}  // namespace engine
class BundleViewerView;
class IMSBonusViewer;
class IMSDecision;
class IMSDecisionViewer;
class IMSInteractionZone;
class IMSListItemViewer;
class IMSZoneViewer;
class QuarloIMSModel;

// The in-app-message data viewer ("QuarloIMSDataView"): a development popup
// that lists what the in-app-message model holds (banners by location,
// popup zones, events with their decisions), the player's bonuses and the
// shop's packages, with detail panels and a previewer of content-host
// paths. It changes nothing in the model. Without the in-app-message
// controller it closes at once. Development builds only; main thread only.
class QuarloIMSDataView : public PopupView {
public:
    static constexpr const char* POPUP_KEY = "QuarloIMSDataView";

    // Set in the template.
    engine::Ref<engine::Transform> bannerGroupContent;
    engine::Ref<engine::Transform> bonusesGroupContent;
    engine::Ref<engine::Transform> cashierGroupContent;
    engine::Ref<engine::Transform> decisionsGroupContent;
    engine::Ref<engine::Transform> eventsGroupContent;
    engine::Ref<engine::Transform> izoneGroupContent;
    engine::Ref<IMSBonusViewer> bonusViewer;
    engine::Ref<BundleViewerView> bundleViewerView;
    engine::Ref<IMSDecisionViewer> decisionViewer;
    engine::Ref<IMSZoneViewer> zoneViewer;
    engine::Ref<IMSListItemViewer> imsGoodsViewerView;
    engine::Ref<engine::InputField> cashierCustomeBundle;
    engine::Ref<engine::Text> goodsIndicationText;
    std::shared_ptr<engine::Template> imsListItem;

    // Fills the lists from the model, the bonuses and the shop catalogue.
    void ReadImsData();
    void ButtonCloseClicked();
    void LoadZone(const std::shared_ptr<IMSInteractionZone>& zone);
    // The zone panel of the model's zone with that id; nothing without one.
    void LoadZoneById(const std::string& id);
    // The event's decisions in the decisions list.
    void LoadEvent(const std::string& id);
    void LoadDecision(const std::shared_ptr<IMSDecision>& decision);
    // The bonus panel of the player's bonus of that type number.
    void LoadBonus(const std::string& id);
    // The goods of the package with that id.
    void CashierItemClicked(const std::string& id);
    // Previews the path typed into cashierCustomeBundle.
    void CustomeBundlePathClicked();

protected:
    void Start() override;

private:
    // A copy of imsListItem under holder; the actions may be empty.
    void AddItem(engine::Transform* holder, const std::string& caption, const std::string& itemID,
                 const std::shared_ptr<IMSInteractionZone>& zone,
                 const std::shared_ptr<IMSDecision>& decision);
    static QuarloIMSModel* Model();
};

#endif  // GONDEL_DEV_TOOLS
