#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

// The crafting-token balance as a good: its good id, its type code and the
// number of tokens.
//
// The type code is also the currency code of the player's balances that
// this balance follows: it starts as "C" (coins) until a reply that carries
// the token good sets the good's own code.
//
// A write of Amount that changes nothing raises nothing; a new amount is
// stored first and then OnTokenBalanceUpdate runs (guarded: a throw is
// logged and goes no further). That equal-value rule is what stops the
// round trip between this balance and the user's balance. Main thread only.
class CraftingBalance {
public:
    static constexpr const char* DEFAULT_TYPE = "C";

    int32_t Id() const { return _id; }
    void SetId(int32_t id) { _id = id; }
    const std::string& Type() const { return _type; }
    void SetType(std::string type) { _type = std::move(type); }
    int64_t Amount() const { return _amount; }
    void SetAmount(int64_t amount);

    // A plain callback, run after Amount changed; the model sets it.
    std::function<void()> OnTokenBalanceUpdate;

private:
    int32_t _id = 0;
    std::string _type = DEFAULT_TYPE;
    int64_t _amount = 0;
};
