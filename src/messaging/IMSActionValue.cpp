/*
 * Joins the three texts into one debug line; the plan id is left out.
 */
#include "messaging/IMSActionValue.h"

std::string IMSActionValue::ToString() const {
    return "ExtPackageID: " + m_externalPackageId.value_or("") +
           " extraData: " + m_extraData.value_or("") + " value: " + m_value.value_or("");
}
