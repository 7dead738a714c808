/*
 * Fills the viewer's lists from three sources (the in-app-message model, the bonus model and the
 * shop catalogue) and routes clicks on their lines to the detail panels. Start runs ReadImsData,
 * which builds lines through AddItem; AddItem gives each line the one click action that fits its
 * content. From there an event leads to its decisions, a decision to its panel, and an id picked
 * in that panel back to a zone. Models are looked up again for each click, so the handlers cope
 * with one that is absent.
 */
#include "messaging/popups/QuarloIMSDataView.h"

#ifdef GONDEL_DEV_TOOLS

#include <optional>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/DecimalInteger.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "lobby/model/QuarloBonus.h"
#include "lobby/model/QuarloBonusController.h"
#include "lobby/model/QuarloBonusModel.h"
#include "messaging/IMSDecision.h"
#include "messaging/IMSDefaultDecisions.h"
#include "messaging/IMSDefaultEvents.h"
#include "messaging/IMSEvent.h"
#include "messaging/IMSInteractionZone.h"
#include "messaging/QuarloIMSController.h"
#include "messaging/QuarloIMSModel.h"
#include "messaging/popups/BundleViewerView.h"
#include "messaging/popups/IMSBonusViewer.h"
#include "messaging/popups/IMSDecisionViewer.h"
#include "messaging/popups/IMSListItemViewer.h"
#include "messaging/popups/IMSZoneViewer.h"
#include "messaging/popups/QuarloIMSItemDataView.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloModels.h"
#include "purchasing/Cashier.h"
#include "purchasing/QuarloPurchasingController.h"

namespace {

// Null both when there is no purchasing controller and when the controller has no catalogue, so
// callers need a single test.
const Cashier* CurrentCashier() {
    const QuarloPurchasingController* purchasing = QuarloPurchasingController::Instance();
    return purchasing != nullptr ? purchasing->Cashier() : nullptr;
}

// A location "lobby" with template "S1" gives "lobby - S1"; a missing part is left blank and the
// dash stays.
std::string ZoneCaption(const IMSInteractionZone& zone) {
    return zone.Location().value_or("") + " - " + zone.TemplateId().value_or("");
}

}  // namespace

QuarloIMSModel* QuarloIMSDataView::Model() {
    QuarloIMSController* controller = QuarloIMSController::Instance();
    return controller != nullptr ? &controller->Model() : nullptr;
}

void QuarloIMSDataView::Start() {
    if (Model() != nullptr)
        ReadImsData();
    else
        CloseButtonPressed();
}

void QuarloIMSDataView::ButtonCloseClicked() {
    CloseButtonPressed();
}

// Lines are appended without clearing the lists first, so each run adds a full set; Start runs it
// once.
void QuarloIMSDataView::ReadImsData() {
    const QuarloIMSModel* model = Model();
    if (model == nullptr)
        return;
    // A banner line carries its location as the item id, but a click opens the zone object passed
    // along with it, so several banners at one location stay distinct.
    for (const auto& [location, zones] : model->GetBannersByLocation())
        for (const auto& zone : zones)
            if (zone)
                AddItem(bannerGroupContent.Get(), ZoneCaption(*zone), location, zone, nullptr);
    // Banners are left out here because they have their own list above.
    for (const auto& [id, zone] : model->GetIzones())
        if (zone && !zone->IsBanner())
            AddItem(izoneGroupContent.Get(), ZoneCaption(*zone), zone->Id(), zone, nullptr);
    // Event ids are text in the model, while the name lookup wants a number. An id that does not
    // parse is looked up as -1, and the line still keeps the original text for LoadEvent.
    for (const auto& [id, event] : model->GetEvents())
        AddItem(eventsGroupContent.Get(),
                std::string(IMSDefaultEvents::GetEventName(
                    engine::DecimalInteger<int32_t>(id).value_or(-1))),
                id, nullptr, nullptr);
    // The item id is the bonus type's number as text, which LoadBonus parses back. A line
    // therefore stands for a type, not for one particular bonus.
    if (const QuarloBonusModel* bonuses = QO::M().Bonus(); bonuses && bonuses->Bonuses())
        for (const auto& bonus : *bonuses->Bonuses())
            if (bonus)
                AddItem(bonusesGroupContent.Get(),
                        QuarloBonusController::TypeName(bonus->bonusType()),
                        std::to_string(static_cast<int32_t>(bonus->bonusType())), nullptr, nullptr);
    if (const Cashier* cashier = CurrentCashier()) {
        int number = 0;
        // Numbering starts at 1 because the counter is raised before it is printed: a first
        // package priced "4.99" reads "PackIDx: 1 4.99".
        for (const CashierItem& item : cashier->CashierPackages)
            AddItem(cashierGroupContent.Get(),
                    "PackIDx: " + std::to_string(++number) + " " + item.Price.value_or(""),
                    item.Id.value_or(""), nullptr, nullptr);
        // Set without notifying, so filling in the stored path does not count as an edit by the
        // user.
        if (engine::InputField* field = cashierCustomeBundle.Get())
            field->SetTextWithoutNotify(cashier->CustomBundlePath.value_or(""));
    }
}

void QuarloIMSDataView::AddItem(engine::Transform* holder, const std::string& caption,
                                const std::string& itemID,
                                const std::shared_ptr<IMSInteractionZone>& zone,
                                const std::shared_ptr<IMSDecision>& decision) {
    if (holder == nullptr || !imsListItem)
        return;
    engine::GameObject* line = imsListItem->Instantiate(holder);
    auto* item = line != nullptr ? line->GetComponent<QuarloIMSItemDataView>() : nullptr;
    if (item == nullptr)
        return;
    // The line's callbacks can outlive this view, so they hold a Ref and test it instead of
    // capturing a bare pointer.
    engine::Ref<QuarloIMSDataView> self(this);
    QuarloIMSItemDataView::ZoneAction onZone;
    QuarloIMSItemDataView::TextAction onEvent;
    QuarloIMSItemDataView::TextAction onBonus;
    QuarloIMSItemDataView::DecisionAction onDecision;
    // The order of the cases matters: a zone or decision decides the action whatever the holder,
    // and only lines without either are told apart by their list. A banner line thus gets
    // LoadZone, an event line LoadEvent. At most one action is set, and the others reach the item
    // empty.
    if (zone)
        onZone = [self](const std::shared_ptr<IMSInteractionZone>& clicked) {
            if (self)
                self->LoadZone(clicked);
        };
    else if (decision)
        onDecision = [self](const std::shared_ptr<IMSDecision>& clicked) {
            if (self)
                self->LoadDecision(clicked);
        };
    else if (holder == eventsGroupContent.Get())
        onEvent = [self](const std::string& id) {
            if (self)
                self->LoadEvent(id);
        };
    else if (holder == bonusesGroupContent.Get())
        onBonus = [self](const std::string& id) {
            if (self)
                self->LoadBonus(id);
        };
    else if (holder == cashierGroupContent.Get())
        onEvent = [self](const std::string& id) {
            if (self)
                self->CashierItemClicked(id);
        };
    item->InitData(caption, itemID, zone, std::move(onZone), std::move(onEvent), std::move(onBonus),
                   decision, std::move(onDecision));
}

void QuarloIMSDataView::LoadZone(const std::shared_ptr<IMSInteractionZone>& zone) {
    if (zone)
        if (IMSZoneViewer* viewer = zoneViewer.Get())
            viewer->Init(*zone);
}

void QuarloIMSDataView::LoadZoneById(const std::string& id) {
    if (const QuarloIMSModel* model = Model())
        LoadZone(model->GetInteractionZone(id));
}

void QuarloIMSDataView::LoadEvent(const std::string& id) {
    const QuarloIMSModel* model = Model();
    engine::Transform* holder = decisionsGroupContent.Get();
    if (model == nullptr || holder == nullptr)
        return;
    // Cleared before the event is looked up, so an unknown id leaves an empty list and not the
    // decisions of the event clicked before.
    holder->DestroyChildren();
    const std::shared_ptr<IMSEvent> event = model->GetEvent(id);
    if (!event)
        return;
    for (const auto& decision : event->Decisions())
        if (decision)
            AddItem(holder, std::string(IMSDefaultDecisions::GetDecisionName(decision->Id())), "0",
                    nullptr, decision);
}

void QuarloIMSDataView::LoadDecision(const std::shared_ptr<IMSDecision>& decision) {
    IMSDecisionViewer* viewer = decisionViewer.Get();
    if (!decision || viewer == nullptr)
        return;
    engine::Ref<QuarloIMSDataView> self(this);
    // The decision panel reports zones by id, so the zone is fetched from the model at the time of
    // the click.
    viewer->Init(*decision, [self](const std::string& id) {
        if (self)
            self->LoadZoneById(id);
    });
}

void QuarloIMSDataView::LoadBonus(const std::string& id) {
    const QuarloBonusModel* bonuses = QO::M().Bonus();
    const std::optional<int32_t> type = engine::DecimalInteger<int32_t>(id);
    IMSBonusViewer* viewer = bonusViewer.Get();
    if (bonuses == nullptr || !type || viewer == nullptr)
        return;
    // When the player has no bonus of that type the panel keeps what it showed before.
    if (const QuarloBonus* bonus = bonuses->FindBonus(static_cast<QuarloBonus::BonusTypes>(*type)))
        viewer->Init(*bonus);
}

void QuarloIMSDataView::CashierItemClicked(const std::string& id) {
    const Cashier* cashier = CurrentCashier();
    if (cashier == nullptr)
        return;
    for (const CashierItem& item : cashier->CashierPackages) {
        // A package without an id was listed with an empty one, so it is compared the same way
        // here and its line can still find it.
        if (item.Id.value_or("") != id)
            continue;
        if (engine::Text* text = goodsIndicationText.Get())
            text->SetText("Cashier Goods: " + item.Price.value_or(""));
        if (IMSListItemViewer* viewer = imsGoodsViewerView.Get())
            viewer->Init(item.GoodsList);
        // The first package with the id wins; later ones with the same id are not reached.
        return;
    }
}

void QuarloIMSDataView::CustomeBundlePathClicked() {
    const engine::InputField* field = cashierCustomeBundle.Get();
    // The result is ignored: unlike a click in the zone panel, a path that cannot be loaded has no
    // expander to fall back to.
    if (BundleViewerView* previewer = bundleViewerView.Get(); previewer && field)
        previewer->TryToLoadAsset(field->Text());
}

#endif  // GONDEL_DEV_TOOLS
