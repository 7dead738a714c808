#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/data/Types.h"
#include "platform/contract/IQuarloPopupRef.h"
#include "platform/contract/QuarloContentContainerBase.h"
#include "platform/contract/RegisterContractTypes.h"
#include "support/EngineFixture.h"

// Content container kinds of a feature module, for the tests.
struct ContainerA : QuarloContentContainerBase {
    static constexpr const char* TypeName = "ContractTest.ContainerA";
    int32_t id = 0;
};
struct ContainerB : QuarloContentContainerBase {
    static constexpr const char* TypeName = "ContractTest.ContainerB";
    int32_t id = 0;
};
// A kind derived from another kind counts as that kind too.
struct ContainerA2 : ContainerA {
    static constexpr const char* TypeName = "ContractTest.ContainerA2";
};
struct ContainerC : QuarloContentContainerBase {
    static constexpr const char* TypeName = "ContractTest.ContainerC";
};

// The least popup view: a component that is its own popup handle.
class TestPopupView : public engine::Component, public IQuarloPopupRef {
public:
    void Close() override { ++closes; }
    void AddContent(engine::GameObject* content) override { m_content = content; }
    engine::GameObject* Content() const override { return m_content; }
    engine::GameObject* RootObject() const override { return &GameObject(); }

    int closes = 0;

private:
    engine::GameObject* m_content = nullptr;
};

// The engine's fixture with the contract's types and the test kinds
// registered.
class ContractFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Types& types = engine::Types::Global();
        RegisterContractTypes(types);
        QuarloContentContainerBase::RegisterKind<ContainerA>(types).Field("id", &ContainerA::id);
        QuarloContentContainerBase::RegisterKind<ContainerB>(types).Field("id", &ContainerB::id);
        QuarloContentContainerBase::RegisterKind<ContainerA2>(types).Field("id", &ContainerA2::id);
        QuarloContentContainerBase::RegisterKind<ContainerC>(types);
        types.Component<TestPopupView>("ContractTest.PopupView");
    }

    // A data asset of a container of `kind` with that id, registered in the
    // world's catalogue under `key`.
    static void PutContainer(const std::string& key, const std::string& kind, int32_t id) {
        nlohmann::json document = {
            {"format", "gondel-data/1"}, {"type", kind}, {"fields", {{"id", id}}}};
        engine::Assets::Register(key, std::make_shared<engine::DataAsset>(document, key));
    }
};
