#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "goods/views/QuarloCometContentContainer.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine
class IContentContainerGameAdapter;
class QuarloCometTarget;
class QuarloGood;

// The fly-to service: counters register as targets by good type code
// (QuarloCometTarget), and RunComet flies a comet of a good from the
// caller's origin to the best visible target of its code, announcing the
// arrival (OnCometCompletionStart) and the end of the flow
// (OnCometCompletionFinish) with the code. The comet templates and the
// visibility rule come from QuarloCometContentContainer, fetched through
// the goods views manager's goods-view adapter (as content-container
// adapter) on the first comet and kept once held.
//
// What a counter shows meanwhile is up to the handlers its target binds.
// Several comets may fly at once. One per world, reached as Instance() or
// QO::C().Comet(), forgotten when the world resets. Main thread only.
class QuarloCometController {
public:
    // How long the content container may take to arrive, in real time.
    static constexpr float CONTENT_CONTAINER_TIMEOUT_SECONDS = 15;

    // The controller, made on first use.
    static QuarloCometController& Instance();
    // The controller when one was made since the last reset, else null.
    static QuarloCometController* Existing();

    QuarloCometController(const QuarloCometController&) = delete;
    QuarloCometController& operator=(const QuarloCometController&) = delete;
    virtual ~QuarloCometController() = default;

    // Called with the code when a comet object has been created.
    std::function<void(const std::string&)> OnCometStarted;
    engine::Event<const std::string&> OnCometCompletionFinish;
    engine::Event<const std::string&> OnCometCompletionStart;

    // Flies one comet of goodModel from under originParent (the comet's
    // anchored position moved by instantiationOffset) to the target of its
    // code. showQuantity shows the "+quantity" label, showSingleTrail makes
    // a shower comet fly one item, overrideDelayBeforeStart above -1
    // replaces the comet's start delay. Completes once the flow is over and
    // its finish was announced; at once (with a Warn line) when there is no
    // target, no visible one or no container; also when the comet object is
    // destroyed in flight (the finish is still announced).
    engine::Task<void> RunComet(engine::RectTransform& originParent, const QuarloGood& goodModel,
                                bool showQuantity, engine::Vector2 instantiationOffset,
                                bool showSingleTrail, float overrideDelayBeforeStart);

    // The held container, else a new fetch: null when the goods views
    // manager has no goods-view adapter, it is no content-container adapter,
    // the host has no container, or none came within the time-out (the next
    // call asks again).
    engine::Task<std::shared_ptr<const QuarloCometContentContainer>> GetCometContentContainer();

    // A host's own comet template for a good type code, chosen before the
    // content container's while set (the container is still needed). A
    // later one for the code replaces it; owner names who set it, for
    // RemoveCometTemplateOverrides.
    void SetCometTemplateOverride(const std::string& goodTypeCode,
                                  std::shared_ptr<engine::Template> cometTemplate,
                                  const void* owner);
    // Removes the overrides owner set that no later one replaced.
    void RemoveCometTemplateOverrides(const void* owner);
    // The code's override, or null.
    std::shared_ptr<engine::Template> CometTemplateOverride(const std::string& goodTypeCode) const;

    // Raises OnCometCompletionStart with the code; every comet view calls
    // it when it reaches its target.
    virtual void CometCompletionStartCallback(const std::string& goodTypeCode);

    // Registration, called by the targets as they are enabled and disabled.
    // A target registered twice (Info line) or without a code (Error line)
    // changes nothing; removing an unknown one logs a Warn line.
    void AddCometTargetPosition(QuarloCometTarget* cometTarget);
    void RemoveCometTargetPosition(QuarloCometTarget* cometTarget);

    // The target a comet of the code flies to, or null with a Warn line
    // when none is registered or none is visible (null without a line when
    // a candidate sits under a canvas without a camera while visibility is
    // required).
    engine::Transform* GetCometTarget(const std::string& goodTypeCode) const;

    // A viewport point inside the view: z > 0 and 0 < x, y < 1, all strict.
    static bool IsVisible(engine::Vector3 viewportPos);

protected:
    QuarloCometController() = default;

private:
    engine::Task<void> CometFlow(engine::Ref<engine::RectTransform> originParent,
                                 std::unique_ptr<QuarloGood> goodModel, bool showQuantity,
                                 engine::Vector2 instantiationOffset, bool showSingleTrail,
                                 float overrideDelayBeforeStart);

    std::shared_ptr<const QuarloCometContentContainer> cometContentContainer;
    std::vector<engine::Ref<QuarloCometTarget>> cometTargets;
    struct CometTemplateOverrideEntry {
        std::string code;
        std::shared_ptr<engine::Template> comet;
        const void* owner = nullptr;
    };
    std::vector<CometTemplateOverrideEntry> cometTemplateOverrides;
    IContentContainerGameAdapter* contentContainerGameAdapter = nullptr;
};
