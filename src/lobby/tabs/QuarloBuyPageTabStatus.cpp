/*
 * Answers the badge question from the hourly bonus and, in doing so, subscribes to that bonus,
 * whose changes lead back to the same question.
 */
#include "lobby/tabs/QuarloBuyPageTabStatus.h"

#include <memory>

#include "lobby/model/QuarloBonus.h"
#include "lobby/model/QuarloBonusModel.h"
#include "platform/locator/QO.h"

bool QuarloBuyPageTabStatus::GetNotificationStatus() {
    const QuarloBonusModel* model = QO::M().Bonus();
    QuarloBonus* hourly =
        model != nullptr ? model->FindBonus(QuarloBonus::BonusTypes::Hourly) : nullptr;
    if (hourly == nullptr)
        return false;
    const std::weak_ptr<QuarloBuyPageTabStatus> self = WeakSelf(this);
    // Subscribing at each evaluation, not once in Initialize, lets a bonus that arrives later be
    // picked up. Removing first avoids a doubled handler.
    hourly->OnIsEntitledChange.Remove(self, &QuarloBuyPageTabStatus::OnIsEntitledChange);
    hourly->OnIsEntitledChange.Add(self, &QuarloBuyPageTabStatus::OnIsEntitledChange);
    return hourly->IsEntitled();
}

void QuarloBuyPageTabStatus::OnIsEntitledChange(bool) {
    UpdateNotificationData();
}
