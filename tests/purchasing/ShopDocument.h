#pragma once

#include "engine/data/Json.h"
#include "support/TestZones.h"

// The in-app-message document of the purchase tests' server: a cashier of
// two packages, "pack_x" (store product "store.x", 1.99, 100 coins) and
// "pack_y" ("store.y", 4.99, 500 coins).
inline engine::Json ShopDocument() {
    auto package = [](const char* id, const char* external, const char* price, int coins) {
        return engine::Json{{"pId", id},
                            {"aSd", external},
                            {"cot", price},
                            {"aVe", {{"vae", id}}},
                            {"gLt", engine::Json::array({TestZones::Good("C", coins)})}};
    };
    return {{"bPe",
             {{"ver", "1"},
              {"pks", engine::Json::array({package("pack_x", "store.x", "1.99", 100),
                                           package("pack_y", "store.y", "4.99", 500)})}}}};
}
