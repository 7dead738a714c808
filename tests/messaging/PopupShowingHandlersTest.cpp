/*
 * Puts five handlers of mixed priorities on one controller and shows it two zones, recording who
 * is asked, in what order, and whether the zone was taken. One handler throws, to show that the
 * chain goes on.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "messaging/QuarloIMSController.h"
#include "support/EngineFixture.h"
#include "support/TestZones.h"

namespace {

using PopupShowingHandlersTest = EngineFixture;

}  // namespace

TEST_F(PopupShowingHandlersTest, HandlersAreAskedByAscendingPriorityUntilOneHandlesTheZone) {
    ExpectErrors({"Exception when invoking Action"});
    QuarloIMSController ims;
    std::vector<std::string> asked;
    const auto handler = [&](std::string name, bool handles) {
        return [&asked, name, handles](const std::shared_ptr<IMSInteractionZone>& zone,
                                       QuarloPopupAddMode, const auto&) {
            asked.push_back(name);
            return handles && zone->TemplateId() == "PO";
        };
    };
    // Added out of order on purpose: the expected order is -5, then the three of 100 as they were
    // added, then 300.
    ims.AddPopupShowingHandler(handler("late", true), 300);
    ims.AddPopupShowingHandler(handler("first of 100", false), 100);
    ims.AddPopupShowingHandler(
        [&](const std::shared_ptr<IMSInteractionZone>&, QuarloPopupAddMode, const auto&) -> bool {
            asked.push_back("throws");
            throw std::runtime_error("handler down");
        },
        100);
    ims.AddPopupShowingHandler(handler("early", false), -5);
    ims.AddPopupShowingHandler(handler("second of 100", true), 100);

    // "second of 100" takes the "PO" zone, so "late" is not asked although it would take it too.
    EXPECT_TRUE(ims.ShowPopupByHandlers(TestZones::Zone("z", "PO"),
                                        QuarloPopupAddMode::AddToQueueEnd, nullptr));
    EXPECT_EQ(asked,
              (std::vector<std::string>{"early", "first of 100", "throws", "second of 100"}));

    asked.clear();
    EXPECT_FALSE(ims.ShowPopupByHandlers(TestZones::Zone("z", "RF"),
                                         QuarloPopupAddMode::AddToQueueEnd, nullptr));
    // No handler takes "RF". The throwing one counts as well, because it notes its name before it
    // throws.
    EXPECT_EQ(asked.size(), 5u) << "every handler was asked";
}
