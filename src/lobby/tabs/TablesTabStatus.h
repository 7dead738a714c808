#pragma once

#include <string>

#include "lobby/tabs/OpenTabStatus.h"

// The tables tab's status: always open, never a badge.
class TablesTabStatus : public OpenTabStatus {
public:
    static constexpr const char* TAB_NAME = "Tables";

    std::string TabName() const override { return TAB_NAME; }
};
