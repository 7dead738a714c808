#pragma once

#include "engine/data/Json.h"

// The shop catalogue as the in-app-message document's "bPe" member gives
// it. The purchase flow reads its pages and packages; here it is held as
// the server sent it. A plain value.
class Cashier {
public:
    explicit Cashier(engine::Json data) : m_data(std::move(data)) {}

    const engine::Json& Data() const { return m_data; }

private:
    engine::Json m_data;
};
