/*
 * Carries the shield settings from JSON to the model in two steps: FromJson reads the section into
 * a plain adapter, and the constructor copies the adapter's values, so the model keeps no pointer
 * to it.
 */
#include "lobby/ShieldUserModel.h"

#include "platform/common/LenientJson.h"

ShieldUserModelAdapter ShieldUserModelAdapter::FromJson(const engine::Json& shieldJson) {
    ShieldUserModelAdapter adapter;
    adapter.Balance = LenientJson::Int64(&shieldJson, "bae");
    adapter.Cap = LenientJson::Int64(&shieldJson, "cap");
    adapter.ExchangeGoodType = LenientJson::Text(&shieldJson, "eGTe");
    adapter.ExchangeRatio = LenientJson::Int64(&shieldJson, "eRo");
    return adapter;
}

ShieldUserModel::ShieldUserModel(const ShieldUserModelAdapter* adapter) {
    if (adapter == nullptr)
        return;
    m_balance = adapter->Balance;
    m_cap = adapter->Cap;
    m_exchangeGoodType = adapter->ExchangeGoodType;
    m_exchangeRatio = adapter->ExchangeRatio;
}
