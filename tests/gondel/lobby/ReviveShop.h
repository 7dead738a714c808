#pragma once

#include <utility>

#include "engine/data/Json.h"
#include "support/TestZones.h"

// The shop of the in-app-message document: "pack_revive" gives coins and
// the revive good, "pack_other" a game item of another id, "pack_coins"
// coins alone.
inline engine::Json ShopDocument() {
    using json = engine::Json;
    const auto package = [](const char* id, const char* store, json goods) {
        return json{{"pId", id},
                    {"aSd", store},
                    {"cot", "0.99"},
                    {"aVe", {{"vae", id}}},
                    {"gLt", std::move(goods)}};
    };
    return {
        {"bPe",
         {{"ver", "1"},
          {"pks",
           json::array(
               {package("pack_revive", "store.revive",
                        json::array({TestZones::Good("C", 100), TestZones::Good("GI", 1, 1000)})),
                package("pack_other", "store.other", json::array({TestZones::Good("GI", 1, 999)})),
                package("pack_coins", "store.coins",
                        json::array({TestZones::Good("C", 100)}))})}}}};
}
