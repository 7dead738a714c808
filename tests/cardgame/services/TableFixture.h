#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "cardgame/services/ServiceProvider.h"
#include "cardgame/services/TaskService.h"
#include "cardgame/services/TimerService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "platform/logging/QuarloLogger.h"
#include "support/EngineFixture.h"

// Adds more services to a table's services object and sets the provider's
// fields to them, before the object becomes active.
using MoreTableServices = std::function<void(engine::GameObject& services, ServiceProvider&)>;

// A new table scene's services object: a TaskService (of type Tasks), a
// TimerService, whatever `more` adds, and the ServiceProvider that holds
// them, filled in before the object becomes active, as the scene's template
// does; the provider is published as the current one and registers them.
template <typename Tasks = TaskService>
ServiceProvider& CreateTableServices(const std::string& name = "Services",
                                     const MoreTableServices& more = {}) {
    engine::GameObject* services = engine::GameObject::Create(name);
    services->SetActive(false);
    auto& tasks = services->AddComponent<Tasks>();
    auto& timers = services->AddComponent<TimerService>();
    auto& provider = services->AddComponent<ServiceProvider>();
    provider.TaskService = engine::Ref<TaskService>(&tasks);
    provider.TimerService = engine::Ref<TimerService>(&timers);
    provider.MockConfiguration = std::make_shared<MockConfiguration>();
    if (more)
        more(*services, provider);
    services->SetActive(true);
    return provider;
}

// An engine test with the table scene's services object (CreateTable). The
// logger writes Info and above.
class TableFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Info);
    }

    template <typename Tasks = TaskService>
    ServiceProvider& CreateTable(const std::string& name = "Services",
                                 const MoreTableServices& more = {}) {
        return CreateTableServices<Tasks>(name, more);
    }

    // Whether a line containing text was logged, and how many.
    std::size_t LinesWith(const std::string& text) {
        std::size_t n = 0;
        for (const auto& line : Logs().Lines())
            n += line.message.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
};
