#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "goods/QuarloGood.h"

// An ordered list of goods: every reward, price, balance change and award.
//
// A list is a value. It owns its goods; copying a list (copy constructor or
// assignment) copies every good and both flags, so that the copy and the
// source share nothing. DeepCopy makes a copy of the goods only, with both
// flags false. Adding never keeps the caller's object: it appends a copy or
// adds to the quantity of a good already held. A good taken out with
// GetGood is the list's own: changing it changes the list.
//
// Goods is public so that callers can walk, count, sort and edit it; order
// is the display order and the order of list equality. Every entry is
// non-null.
//
// T in the operations below is a kind class (GoodCoins), or QuarloGood for
// any kind. Main thread only.
class QuarloGoodsList {
public:
    std::vector<std::unique_ptr<QuarloGood>> Goods;
    // Set by the parsers when a server array holds the marker item "BM".
    bool MGAP = false;
    // Set by the parsers when a server array holds the marker item "BC".
    bool PurchaseMission = false;

    QuarloGoodsList() = default;
    QuarloGoodsList(const QuarloGoodsList& other);
    QuarloGoodsList& operator=(const QuarloGoodsList& other);
    QuarloGoodsList(QuarloGoodsList&&) noexcept = default;
    QuarloGoodsList& operator=(QuarloGoodsList&&) noexcept = default;
    ~QuarloGoodsList() = default;

    // Adds one good. With stack, the first held good that is a T and
    // EqualsType the added one takes the added quantity (saturating at the
    // 64-bit limits); otherwise a copy is appended. A null good adds nothing
    // and logs the error "Cannot add null to QuarloGoodsList".
    template <typename T = QuarloGood>
    void AddGood(const QuarloGood* addedGood, bool stack = false) {
        static_assert(std::is_base_of_v<QuarloGood, T>);
        AddGoodMatching(addedGood, stack, [](const QuarloGood& held) {
            if constexpr (std::is_same_v<T, QuarloGood>)
                return true;
            else
                return IsKind<T>(held);
        });
    }
    template <typename T = QuarloGood>
    void AddGood(const QuarloGood& addedGood, bool stack = false) {
        AddGood<T>(&addedGood, stack);
    }

    // Adds every good of addedGoods, in order, through AddGood with the
    // same stack. Note the default: accumulating stacks. A list may be
    // accumulated into itself (its goods are added once).
    void AccumulateGoods(const QuarloGoodsList& addedGoods, bool stack = true);

    // The first good whose class is exactly T (a derived kind does not
    // count), or nullptr. The list keeps ownership.
    template <typename T>
    T* GetGood() {
        return const_cast<T*>(std::as_const(*this).GetGood<T>());
    }
    template <typename T>
    const T* GetGood() const {
        for (const auto& good : Goods)
            if (const QuarloGood& held = *good; typeid(held) == typeid(T))
                return static_cast<const T*>(good.get());
        return nullptr;
    }

    // The first good whose code equals goodCode, as a T; nullptr when there
    // is none or that first good is not a T. The list keeps ownership.
    template <typename T>
    T* GetGood(std::string_view goodCode) {
        return const_cast<T*>(std::as_const(*this).GetGood<T>(goodCode));
    }
    template <typename T>
    const T* GetGood(std::string_view goodCode) const {
        for (const auto& good : Goods)
            if (good->TypeCode() == goodCode)
                return dynamic_cast<const T*>(good.get());
        return nullptr;
    }

    // Every good whose class is exactly T, in list order. The list keeps
    // ownership; the pointers live until the list changes.
    template <typename T>
    std::vector<T*> GetGoodsOfType() {
        return Collect<T>(Goods, [](const QuarloGood& good) { return typeid(good) == typeid(T); });
    }
    template <typename T>
    std::vector<const T*> GetGoodsOfType() const {
        return Collect<const T>(Goods,
                                [](const QuarloGood& good) { return typeid(good) == typeid(T); });
    }

    // Every good whose code equals typeCode and that is a T, in list order
    // (a good of that code that is not a T is left out). The list keeps
    // ownership.
    template <typename T>
    std::vector<T*> GetGoodsOfType(std::string_view typeCode) {
        return Collect<T>(Goods, [typeCode](const QuarloGood& good) {
            return good.TypeCode() == typeCode && dynamic_cast<const T*>(&good) != nullptr;
        });
    }
    template <typename T>
    std::vector<const T*> GetGoodsOfType(std::string_view typeCode) const {
        return Collect<const T>(Goods, [typeCode](const QuarloGood& good) {
            return good.TypeCode() == typeCode && dynamic_cast<const T*>(&good) != nullptr;
        });
    }

    // Removes every good whose code equals typeCode; the rest keep their
    // order.
    void ClearGoodsOfType(std::string_view typeCode);

    // A new list with a DeepCopy of every good, in order; both flags false.
    QuarloGoodsList DeepCopy() const;

    // "{" + good.ToString() + "}" and a line break for each good; empty for
    // an empty list.
    std::string ToString() const;

    // Positional value equality: false for a null other or different
    // counts, true for two empty lists, else Equals of every pair.
    bool Equals(const QuarloGoodsList* other) const;
    // The same walk with EqualsType: the same things in the same order,
    // whatever the quantities.
    bool EqualsTypeByOrderList(const QuarloGoodsList* other) const;

private:
    // Whether held is a T or derives from it. Checked on a pointer the
    // compiler cannot prove non-null, so no warning about a null check.
    template <typename T>
    static bool IsKind(const QuarloGood& held) {
        const QuarloGood* pointer = &held;
        return dynamic_cast<const T*>(pointer) != nullptr;
    }

    // The goods that match, each viewed as T (the match has checked that
    // they are T).
    template <typename T, typename Match>
    static std::vector<T*> Collect(const std::vector<std::unique_ptr<QuarloGood>>& goods,
                                   Match matches) {
        std::vector<T*> found;
        for (const auto& good : goods)
            if (matches(*good))
                found.push_back(static_cast<T*>(good.get()));
        return found;
    }

    template <typename Match>
    void AddGoodMatching(const QuarloGood* addedGood, bool stack, Match isCandidate) {
        if (!CheckNotNull(addedGood))
            return;
        if (stack) {
            for (const auto& held : Goods) {
                if (isCandidate(*held) && held->EqualsType(*addedGood)) {
                    AddQuantity(*held, addedGood->Quantity);
                    return;
                }
            }
        }
        Goods.push_back(addedGood->DeepCopy());
    }

    // Logs the error for a null good; true when the good is there.
    static bool CheckNotNull(const QuarloGood* good);
    static void AddQuantity(QuarloGood& held, int64_t amount);
};
