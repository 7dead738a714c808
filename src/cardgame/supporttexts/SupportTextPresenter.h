#pragma once

#include <map>
#include <set>
#include <string>

#include "cardgame/mvp/AbstractPresenter.h"
#include "cardgame/supporttexts/SupportTextModel.h"
#include "cardgame/supporttexts/SupportTextView.h"
#include "cardgame/supporttexts/SupportTextsType.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class Transform;
}

// Keeps the table's hints on screen, one per type, each placed under its
// type's position. The table presenter holds it; the support-text service
// drives it once the view director has handed it over. Main thread only.
class SupportTextPresenter : public AbstractPresenter<SupportTextModel, SupportTextView> {
public:
    // Set in the table's template: where each type's hint goes.
    std::map<SupportTextsType, engine::Ref<engine::Transform>> SupportTextsPositions;

    // Forgets the hints on screen (without destroying them).
    void Initialize();
    // Shows a hint of that type with the words. Nothing when one of the
    // type is shown or being made (the shown words stay), when the type has
    // no position (with a Warn line), or when no hint could be made; a later
    // request tries again.
    engine::Task<void> InitializeSupportType(SupportTextsType supportTextType,
                                             std::string notificationText);
    // Removes the hint of that type, if shown.
    void CloseSupportTextNotification(SupportTextsType supportTextsType);
    void CloseAllSupportTextNotifications();

    // The hint of that type on screen, or null.
    SupportTextComponent* Shown(SupportTextsType supportTextsType) const;

protected:
    void InitModel() override;
    // Does nothing: the hints are driven by the calls above.
    void UpdateViewOnModelChanged() override;

private:
    engine::Task<void> Show(SupportTextsType supportTextType, std::string notificationText);

    // Types whose hint is being made, so that a second request meanwhile
    // makes no second object that nothing would close.
    std::set<SupportTextsType> m_pending;
};
