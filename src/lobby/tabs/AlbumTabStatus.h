#pragma once

#include <string>

#include "lobby/tabs/OpenTabStatus.h"

// The album tab's status: always open, never a badge.
class AlbumTabStatus : public OpenTabStatus {
public:
    static constexpr const char* TAB_NAME = "Albums";

    std::string TabName() const override { return TAB_NAME; }
};
