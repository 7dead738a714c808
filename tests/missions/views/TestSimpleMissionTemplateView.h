#pragma once

#include <string>
#include <vector>

#include "engine/data/Types.h"
#include "engine/tasks/Task.h"
#include "missions/views/RegisterMissionsViewTypes.h"
#include "missions/views/RegisterSimpleMissionTemplateTypes.h"
#include "missions/views/SimpleMissionTemplateView.h"

// The simple mission template base of the tests (and of the authored test
// template, "Missions/TestSimpleMissionTemplate"): its progress animation
// only records that it ran.
class TestSimpleMissionTemplateView : public SimpleMissionTemplateView {
public:
    std::vector<std::string> played;

    engine::Task<void> PlayProgressAnimation() override {
        played.push_back("progress");
        return engine::CompletedTask();
    }

    static void Register(engine::Types& types) {
        RegisterMissionsViewTypes(types);
        RegisterSimpleMissionTemplateView<TestSimpleMissionTemplateView>(
            types, "TestSimpleMissionTemplateView");
    }
};
