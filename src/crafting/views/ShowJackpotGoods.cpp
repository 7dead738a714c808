/*
 * Clears a container and hands it to the crafting controller's goods adapter, turning the
 * adapter's callback into a task the caller can await. The container is cleared even when no
 * adapter is there to refill it.
 */
#include "crafting/views/ShowJackpotGoods.h"

#include <memory>

#include "crafting/controllers/QuarloCraftingController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "platform/contract/IGoodsGameAdapter.h"

engine::Task<void> ShowJackpotGoods(engine::GameObject* container, const QuarloGoodsList& goods,
                                    const char* location) {
    if (container != nullptr)
        container->Transform().DestroyChildren();
    QuarloCraftingController* controller = QuarloCraftingController::Instance();
    IGoodsGameAdapter* adapter = controller != nullptr ? controller->GoodsGameAdapter : nullptr;
    if (adapter == nullptr || container == nullptr)
        return engine::CompletedTask();
    // Shared, because the callback may fire after this function has returned; the copy in the
    // lambda keeps the source alive until then.
    const auto populated = std::make_shared<engine::TaskCompletionSource<void>>();
    adapter->PopulateGoods(
        goods, &container->Transform(),
        [populated](IGoodsGameAdapter::GoodsViewNodes) { populated->TrySetResult(); },
        std::string(location));
    return populated->Task();
}
