/*
 * Sits between the table's callers and its view: most calls go on to the view when there is one
 * and otherwise do nothing or return null. ResetTableEndRound also involves the placement
 * controller.
 */
#include "cardgame/table/TablePresenter.h"

#include <stdexcept>

#include "cardgame/services/TaskUtils.h"
#include "engine/core/GameObject.h"

void TablePresenter::Created() {
    if (engine::GameObject* button = _cheatsButton.Get())
        button->SetActive(false);
    AbstractPresenter::Created();
}

void TablePresenter::InitModel() {
    Model = std::make_shared<TableModel>();
}

void TablePresenter::UpdateViewOnModelChanged() {
    throw std::logic_error("TablePresenter.UpdateViewOnModelChanged is not implemented");
}

engine::RectTransform* TablePresenter::GetPlayerPosition() const {
    return View ? View->PlayerPosition() : nullptr;
}

engine::RectTransform* TablePresenter::GetOtherPlayerPosition(int32_t index) const {
    return View ? View->GetOtherPlayerRectTransform(index) : nullptr;
}

void TablePresenter::SetBackgroundImage(std::shared_ptr<const engine::Sprite> backgroundImage) {
    // The null check has to be here, because TableView hands whatever it receives to its image.
    if (backgroundImage && View)
        View->SetBackgroundImage(std::move(backgroundImage));
}

void TablePresenter::SetTableID(int32_t tableId) {
    if (View)
        View->SetTableIdText(tableId);
}

engine::Task<void> TablePresenter::ResetTableEndRound() {
    // Objects are destroyed before the first wait, so the table's clearing does not depend on a
    // view or on how long its reset takes.
    if (::TableObjectPlacementController* controller = _TableObjectPlacementController.Get())
        controller->DestroyTableObjects();
    if (TableView* view = View.Get())
        co_await TaskUtils::DoTask(view->ResetViewEndRound(), "View.ResetViewEndRound()",
                                   TaskType::General);
}
