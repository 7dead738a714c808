/*
 * Copies the energy headers and bodies out of the platform's texts once, at construction, and
 * draws every notification text from those copies.
 */
#include "lobby/EnergyRechargeDefaultNotificationTextSupplier.h"

#include "platform/audio/NotificationTextSupplierHelper.h"
#include "platform/audio/QuarloNotificationTexts.h"

EnergyRechargeDefaultNotificationTextSupplier::EnergyRechargeDefaultNotificationTextSupplier() {
    // The same two pairs as the platform's texts: one source for both.
    const QuarloNotificationTexts texts;
    m_energyHeaders = texts.EnergyHeaders();
    m_energyBodies = texts.EnergyBodies();
}

NotificationText EnergyRechargeDefaultNotificationTextSupplier::GetNotificationText() {
    // Each call asks the helper again, so two notifications in a row may carry different texts.
    return NotificationTextSupplierHelper::GetTextPair(m_energyHeaders, m_energyBodies, "energy",
                                                       QuarloNotificationTexts::INDEX_FOR_RANDOM);
}
