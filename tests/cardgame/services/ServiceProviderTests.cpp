/*
 * Checks how a provider publishes itself and its task service, and what DoTask does with and
 * without them. A table's creation registers the task service and makes its provider the current
 * instance; DoTask then registers tasks there, so that they can be dropped by kind. Lacking a
 * provider or a task service, DoTask logs a line and the task still runs to its end, out of reach
 * of a drop. The last test covers shared constants.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableFixture.h"
#include "cardgame/records/CommonConstants.h"
#include "cardgame/services/ServiceProvider.h"
#include "cardgame/services/TaskUtils.h"
#include "engine/core/Destroy.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "platform/logging/CompositeFormat.h"

namespace {

// The services' registration calls, in the order they happen.
std::vector<std::string>& Calls() {
    // One list for the whole process, so it outlives a test; the fixture's SetUp empties it before
    // each one.
    static std::vector<std::string> calls;
    return calls;
}

class RecordingTaskService : public TaskService {
public:
    void Register() override {
        Calls().push_back("TaskService.Register");
        // Forwarding keeps the service working: the first test goes on to drop a task through it.
        TaskService::Register();
    }
};

class ServiceProviderTest : public TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        Calls().clear();
    }
};

}  // namespace

TEST_F(ServiceProviderTest, ServicesRegisterInOrderWhenTheProviderIsCreated) {
    ServiceProvider& provider = CreateTable<RecordingTaskService>();
    EXPECT_EQ(Calls(), std::vector<std::string>({"TaskService.Register"}));
    EXPECT_EQ(ServiceProvider::Instance(), &provider);
    ASSERT_TRUE(provider.MockConfiguration);
    EXPECT_FALSE(provider.MockConfiguration->UseMockSocket);

    // Registered: the kinds' own sources exist, so a kind can be dropped.
    engine::TaskCompletionSource<void> source;
    // The source is never completed, so wait can complete only through the drop below.
    engine::Task<void> wait = TaskUtils::DoTask(source.Task(), "core wait", TaskType::Core);
    provider.TaskService->CancelAllTasksOfType({TaskType::Core});
    EXPECT_TRUE(wait.Completed());

    Calls().clear();
    engine::Destroy(&provider.GameObject());
    Step();
    EXPECT_TRUE(Calls().empty());  // the task service has no unregistration
}

TEST_F(ServiceProviderTest, WithoutAProviderDoTaskRunsTheTaskUnregistered) {
    ServiceProvider& provider = CreateTable();
    engine::Destroy(&provider.GameObject());
    // The provider is checked for being gone only after a frame has been stepped, as in the other
    // tests that destroy one.
    Step();
    ASSERT_EQ(ServiceProvider::Instance(), nullptr);

    engine::TaskCompletionSource<int> source;
    // The kind given here has no effect on a later drop, since nothing is registered; the returned
    // task simply follows its source and passes on the 5.
    engine::Task<int> wait = TaskUtils::DoTask(source.Task(), "lonely()", TaskType::Core);
    engine::Task<void> plain = TaskUtils::DoTask(engine::CompletedTask(), "plain()");
    EXPECT_EQ(LinesWith("task named:lonely() can't be added to queue"), 1u);
    EXPECT_EQ(LinesWith("task named:plain() can't be added to queue"), 1u);
    EXPECT_TRUE(TaskService::RunningTasksData().empty());
    EXPECT_TRUE(plain.Completed());

    // Beyond any drop: a later table's drop does not reach it.
    ServiceProvider& later = CreateTable("Later services");
    later.TaskService->CancelAllTasks();
    EXPECT_FALSE(wait.Completed());
    source.TrySetResult(5);
    ASSERT_TRUE(wait.Completed());
    EXPECT_EQ(wait.Result(), 5);
}

TEST_F(ServiceProviderTest, AProviderWithoutATaskServiceRunsTasksUnregistered) {
    engine::GameObject* services = engine::GameObject::Create("Bare services");
    // Here a provider is published but its task service was never set, so a check for a null
    // instance alone would not lead DoTask to the fallback.
    ServiceProvider& bare = services->AddComponent<ServiceProvider>();
    EXPECT_EQ(ServiceProvider::Instance(), &bare);
    engine::TaskCompletionSource<void> source;
    engine::Task<void> wait = TaskUtils::DoTask(source.Task(), "no registry");
    EXPECT_EQ(LinesWith("task named:no registry can't be added to queue"), 1u);
    source.TrySetResult();
    EXPECT_TRUE(wait.Completed());
}

TEST_F(ServiceProviderTest, EachTableScenePublishesItsOwnProvider) {
    ServiceProvider& first = CreateTable("First");
    // Only the second table records, so the single entry below is its own registration.
    ServiceProvider& second = CreateTable<RecordingTaskService>("Second");
    EXPECT_EQ(ServiceProvider::Instance(), &second);
    EXPECT_EQ(Calls(), std::vector<std::string>({"TaskService.Register"}));

    // The earlier table ending leaves the current one in place.
    engine::Destroy(&first.GameObject());
    Step();
    EXPECT_EQ(ServiceProvider::Instance(), &second);
    engine::Destroy(&second.GameObject());
    Step();
    EXPECT_EQ(ServiceProvider::Instance(), nullptr);
}

TEST(CommonConstantsTest, SharedValues) {
    EXPECT_EQ(CommonConstants::START_ROUND_ANIMATION_DELAY, 1900);
    const std::string args[] = {"M", "12"};
    // The arguments are strings put in as they are: "M" ends up within quotes and "12" without,
    // which makes the id a JSON number.
    EXPECT_EQ(CompositeFormat::Format(CommonConstants::AVATAR_JSON_FORMAT, args),
              R"({"gEr": "M", "id": 12})");
    EXPECT_EQ(CommonConstants::DefaultAvatarData.gEr, "F");
    EXPECT_EQ(CommonConstants::DefaultAvatarData.id, 1);
}
