/*
 * Checks the helpers in IMSUtilities that search node trees, write price texts, stamp impression
 * data on a zone and work out a grid size from node names. Node builds small trees by hand, and
 * Paths turns search results into strings so that their order can be compared. TrackedZone makes
 * zones whose tracking data the impression tests then read back. Several tests walk a table of
 * cases, building fresh nodes or a fresh zone for each one, so no case depends on what an earlier
 * one left in them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Json.h"
#include "engine/ui/Text.h"
#include "messaging/IMSEvent.h"
#include "messaging/IMSInteractionZone.h"
#include "messaging/IMSUtilities.h"
#include "platform/common/DateUtils.h"
#include "support/EngineFixture.h"

namespace {

class IMSUtilitiesTest : public EngineFixture {
protected:
    // A node under parent (a root when null).
    engine::Transform* Node(const std::string& name, engine::Transform* parent = nullptr) {
        return &engine::GameObject::Create(name, parent, true)->Transform();
    }
    // Gives each node as names from its root down, joined by "/", in the order of the input.
    // Siblings of the same name yield the same string, so a path alone does not tell them apart.
    static std::vector<std::string> Paths(const std::vector<engine::Transform*>& nodes) {
        std::vector<std::string> paths;
        for (const engine::Transform* node : nodes) {
            std::string path = node->GameObject().Name();
            for (const engine::Transform* up = node->Parent(); up != nullptr; up = up->Parent())
                path = up->GameObject().Name() + "/" + path;
            paths.push_back(path);
        }
        return paths;
    }
};

std::shared_ptr<IMSInteractionZone> TrackedZone(bool trackImpressions, engine::Json tracking,
                                                std::optional<std::string> metadata) {
    IMSInteractionZone::Fields fields;
    fields.id = "Z";
    fields.trackImpressions = trackImpressions;
    fields.metadata = std::move(metadata);
    // A JSON null leaves trackingData unset, which is different from an empty object:
    // TrackingData() is then a null pointer.
    if (!tracking.is_null())
        fields.trackingData = std::make_shared<engine::Json>(std::move(tracking));
    return std::make_shared<IMSInteractionZone>(std::move(fields));
}

}  // namespace

TEST_F(IMSUtilitiesTest, FindDeepChildPrefersADirectChildOverADeeperNode) {
    engine::Transform* a = Node("A");
    engine::Transform* b = Node("B", a);
    engine::Transform* deep = Node("N", b);
    // Comes after B among A's children, so the order of creation matters: a depth-first walk meets
    // B's "N" before this one.
    engine::Transform* c = Node("N", a);
    EXPECT_EQ(IMSUtilities::FindDeepChild(a, "N"), c);
    // The engine's own search is depth-first and finds the deeper one.
    EXPECT_EQ(a->FindDeepChild("N"), deep);

    // With the direct match renamed, the same search has to go down into B.
    c->GameObject().SetName("C");
    EXPECT_EQ(IMSUtilities::FindDeepChild(a, "N"), deep);
    EXPECT_EQ(IMSUtilities::FindDeepChild(a, "missing"), nullptr);
    EXPECT_EQ(IMSUtilities::FindDeepChild(nullptr, "N"), nullptr);
    EXPECT_EQ(IMSUtilities::FindDeepChild(deep, "N"), nullptr) << "the node itself is not searched";
}

TEST_F(IMSUtilitiesTest, FindDeepChildrenListsEachMatchBeforeItsOwnMatches) {
    engine::Transform* a = Node("A");
    engine::Transform* first = Node("N", a);
    Node("N", first);
    Node("Other", a);
    engine::Transform* second = Node("N", a);
    Node("N", Node("X", second));
    // The second "A/N" comes only after the first one's whole subtree. X does not match, yet it is
    // still searched, which gives "A/N/X/N".
    EXPECT_EQ(Paths(IMSUtilities::FindDeepChildren(a, "N")),
              (std::vector<std::string>{"A/N", "A/N/N", "A/N", "A/N/X/N"}));
    EXPECT_TRUE(IMSUtilities::FindDeepChildren(a, "n").empty()) << "names compare exactly";
    EXPECT_TRUE(IMSUtilities::FindDeepChildren(nullptr, "N").empty());
}

TEST_F(IMSUtilitiesTest, FindDeepChildsContainsTakesALevelBeforeItsSubtreesAndNeedsAList) {
    engine::Transform* a = Node("A");
    engine::Transform* b = Node("musicB", a);
    Node("sfxDeep", b);
    Node("sfxTop", a);
    Node("SFXcase", a);

    std::vector<engine::Transform*> found{a};  // appended to, not replaced
    EXPECT_TRUE(IMSUtilities::FindDeepChildsContains(a, "sfx", &found));
    // sfxTop comes before sfxDeep although musicB was created first, because A's direct children
    // are all tested before any subtree is entered. SFXcase is absent since case counts.
    EXPECT_EQ(Paths(found), (std::vector<std::string>{"A", "A/sfxTop", "A/musicB/sfxDeep"}));

    found.clear();
    EXPECT_FALSE(IMSUtilities::FindDeepChildsContains(a, "voice", &found));
    EXPECT_TRUE(found.empty());
    // The result is false even though matches exist, so false does not by itself mean that nothing
    // matched.
    EXPECT_FALSE(IMSUtilities::FindDeepChildsContains(a, "sfx", nullptr));
}

TEST_F(IMSUtilitiesTest, SetTextPutsTheSpriteTagInFrontOnlyOnRichText) {
    struct Case {
        const char* name;
        bool richText;
        std::optional<int32_t> sprite;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"rich text with a sprite", true, 3, "<sprite=3>500"},
        {"rich text without a sprite", true, std::nullopt, "500"},
        {"plain text with a sprite", false, 3, "500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Transform* node = Node("Price");
        auto& text = node->GameObject().AddComponent<engine::Text>();
        text.SetRichText(c.richText);
        IMSUtilities::SetTextForTransform(node, "500", c.sprite);
        EXPECT_EQ(text.GetText(), c.expected);
        // Cleared so that the second check cannot pass on the text left by the first call.
        text.SetText("");
        IMSUtilities::SetTextForTransform("500", node, c.sprite);
        EXPECT_EQ(text.GetText(), c.expected) << "the value-first form";
    }
    // A node without text and no node at all are left alone.
    IMSUtilities::SetTextForTransform(Node("Bare"), "500", 3);
    // There is nothing to compare here; the two calls only have to return.
    IMSUtilities::SetTextForTransform(nullptr, "500", 3);
}

TEST_F(IMSUtilitiesTest, ImpressionDataFillsTheZonesOwnTrackingData) {
    const auto event = IMSEvent::Create("11", {});
    struct Case {
        const char* name;
        bool openingEvent;
        bool loadingStart;
        const char* eventId;
    };
    const std::vector<Case> cases = {
        {"no opening event, no loading start", false, false, "0"},
        {"an opening event", true, false, "11"},
        {"an opening event and a loading start", true, true, "11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // "eId" starts as "old", so each case also shows that it is overwritten, with "0" when
        // there is no opening event.
        const auto zone = TrackedZone(true, {{"cmp", "x"}, {"eId", "old"}}, "meta");
        if (c.openingEvent)
            zone->SetOpeningEvent(event);
        if (c.loadingStart)
            zone->SetLoadingStartTime(IMSInteractionZone::Clock::now() - std::chrono::seconds(3));
        // Taken before the call, so that "ts" must lie between this reading and one made
        // afterwards, both ends included, as all may fall in the same second.
        const int64_t before = DateUtils::UnixTimestamp();
        IMSUtilities::SetImpressionData(zone);
        const engine::Json& data = *zone->TrackingData();
        EXPECT_EQ(data["cmp"], "x") << "other fields stay";
        EXPECT_EQ(data["mDa"], "meta");
        EXPECT_EQ(data["eId"], c.eventId);
        ASSERT_TRUE(data["ts"].is_number_integer());
        EXPECT_GE(data["ts"].get<int64_t>(), before);
        EXPECT_LE(data["ts"].get<int64_t>(), DateUtils::UnixTimestamp());
        EXPECT_EQ(data.contains("lt"), c.loadingStart);
        // The start was set 3 seconds back and real time goes on, so only a lower bound holds for
        // "lt", which counts in seconds with a fraction.
        if (c.loadingStart) {
            ASSERT_TRUE(data["lt"].is_number_float());
            EXPECT_GE(data["lt"].get<double>(), 3.0);
        }
    }
}

TEST_F(IMSUtilitiesTest, ImpressionDataNeedsTrackingAndItsData) {
    const auto untracked = TrackedZone(false, {{"cmp", "x"}}, "meta");
    IMSUtilities::SetImpressionData(untracked);
    // Comparing the whole dump shows that no key was added, not even "mDa".
    EXPECT_EQ(untracked->TrackingData()->dump(), R"({"cmp":"x"})");
    const auto noData = TrackedZone(true, nullptr, "meta");
    IMSUtilities::SetImpressionData(noData);
    // Missing tracking data stays missing; the call does not create it.
    EXPECT_EQ(noData->TrackingData(), nullptr);
    IMSUtilities::SetImpressionData(nullptr);
}

TEST_F(IMSUtilitiesTest, TheSmallGridSizeIsReadFromThePlaceholdersFirstChild) {
    struct Case {
        const char* panel;  // null: no "Panels" at all
        const char* child;  // null: an empty placeholder
        // The size is the product of the two numbers between "GV" and "_": "GV12X10_x" gives 12 *
        // 10 = 120. In "GV99999X99999_" each number fits in int32_t but the product, 9999800001,
        // does not, so the result is 0.
        int32_t size;
        // Tells apart the reasons for a 0: a missing node or a real zero as in "GV0X4_" is silent,
        // while a child name that cannot be read logs a warning.
        bool warns;
    };
    const Case cases[] = {
        {"Coins_Goods_Small", "GV3X2_Dummy", 6, false},
        {"Goods_Small", "GV12X10_x", 120, false},
        {"Goods_Small", "GV0X4_", 0, false},
        {"Goods_Large", "GV3X2_Dummy", 0, false},  // no small panel
        {"Goods_Small", nullptr, 0, false},
        {nullptr, nullptr, 0, false},
        {"Goods_Small", "GV3X2", 0, true},   // no "_" after position 2
        {"Goods_Small", "GV_3X2", 0, true},  // "_" at position 2: no size
        {"Goods_Small", "GVaXb_", 0, true},
        {"Goods_Small", "GV3x2_", 0, true},
        {"Goods_Small", "GV-3X2_", 0, true},
        {"Goods_Small", "GV99999X99999_", 0, true},
        {"Goods_Small", "G", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.panel ? c.panel : "-") + " " + (c.child ? c.child : "-"));
        engine::Transform* item = Node("Item");
        if (c.panel != nullptr) {
            // The innermost call runs first, which gives Item/Body/Panels/<panel>/GV_Placeholder.
            engine::Transform* placeholder =
                Node("GV_Placeholder", Node(c.panel, Node("Panels", Node("Body", item))));
            if (c.child != nullptr) {
                Node(c.child, placeholder);
                // Would give 81 if a child other than the first were read.
                Node("GV9X9_Second", placeholder);
            }
        }
        // The log keeps the warnings of earlier cases, so only the growth during this call is
        // compared.
        const size_t warnings = Logs().Count(engine::LogType::Warning);
        EXPECT_EQ(IMSUtilities::GetSmallItemsGridSize(item), c.size);
        EXPECT_EQ(Logs().Count(engine::LogType::Warning) - warnings, c.warns ? 1u : 0u);
    }
    EXPECT_EQ(IMSUtilities::GetSmallItemsGridSize(nullptr), 0);
}
