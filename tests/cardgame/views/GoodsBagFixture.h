#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "NavBarFixture.h"
#include "cardgame/messages/MatchMessageFixture.h"
#include "cardgame/views/GoodsInventoryView.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Destroy.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Camera.h"
#include "goods/views/QuarloCometController.h"
#include "goods/views/QuarloCometTarget.h"
#include "support/UiTestHelpers.h"

// Every state an animator enters, by layer, in order: a state counts again
// when it starts over. Put on the animator's object; it names the states of
// the bag's animator.
class StateEntryLog : public engine::Component {
public:
    // The names of the states entered on layer, in order.
    std::vector<std::string> On(int layer) const;

protected:
    void LateUpdate() override;

private:
    struct Seen {
        int32_t hash = 0;
        float normalizedTime = 0;
    };
    std::vector<Seen> m_seen;
    std::vector<std::pair<int, std::string>> m_entered;
};

// The goods bag as a match meets it: the table of NavBarFixture (the
// platform adapter and its shipped goods tooltip and comets, the table's
// services with the UI canvas as their default canvas, the loopback game
// server), a bag template whose animator has timed states on two layers
// (Base Layer: Entry 0.5 s, Exit 0.4 s, Open 0.3 s, Close 0.3 s, Punch 0.2
// s; Notif: Entry_Notif and Exit_Notif 0.25 s; every trigger re-enters its
// state), the same bag without an animator, and a crown counter that crown
// comets can reach (a camera canvas, target in the middle of the screen).
// Bag delays: entry 0.5 s, comet start 0.2 s, open 0.3 s, close 0.4 s.
class GoodsBagFixture : public NavBarFixture {
protected:
    static constexpr const char* kBag = "BagTest/Bag";
    static constexpr const char* kPlainBag = "BagTest/PlainBag";
    static constexpr const char* kMissing = "BagTest/Missing";

    void SetUp() override;
    void TearDown() override;

    // A bag made from its template under the default canvas, initialised
    // with record (may be null).
    GoodsInventoryView& MakeBag(const InGameInventoryCommandDTO* record,
                                const std::string& key = kBag);
    // The state log on a bag's object.
    static StateEntryLog& LogOf(const GoodsInventoryView& bag) {
        return *bag.GameObject().GetComponent<StateEntryLog>();
    }
    static engine::Animator* AnimatorOf(const GoodsInventoryView& bag) {
        return bag.GameObject().GetComponent<engine::Animator>();
    }
    // "C3;PP2;" of the bag's goods.
    static std::string Held(const GoodsInventoryView& bag) { return GoodsText(bag.GoodsList()); }
    // The badge: its text when shown, else "hidden".
    static std::string Badge(const GoodsInventoryView& bag);
    // Goods from "C3;PP2" (type code and quantity, id 0).
    static QuarloGoodsList Goods(const std::string& text);

    engine::Camera* camera = nullptr;
    UiRoot cameraUi;
    QuarloCometTarget* crownCounter = nullptr;
    std::vector<std::string> cometsStarted;
    std::vector<std::string> cometsFinished;
};
