#pragma once

#include "engine/data/Types.h"
#include "platform/logging/LoggingLevel.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/widgets/RegisterWidgetTypes.h"
#include "support/EngineFixture.h"
#include "support/PointerInjector.h"
#include "support/UiTestHelpers.h"

// The widget tests' base: the widgets' types registered, a screen-space UI
// (world coordinates are screen pixels) and a finger.
class WidgetFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        RegisterWidgetTypes(engine::Types::Global());
        ui = MakeUi();
        m_level = QuarloLogger::MinLogLevel();
    }
    void TearDown() override {
        QuarloLogger::SetMinLoggingLevel(m_level);
        EngineFixture::TearDown();
    }

    UiRoot ui;
    PointerInjector finger{[this] { Step(); }};

private:
    LoggingLevel m_level = LoggingLevel::Info;
};
