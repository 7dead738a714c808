#include <gtest/gtest.h>

#include <memory>

#include "engine/core/MainThread.h"

using engine::MainThread;

namespace {

// Posts from its destructor, as the captures of a dropped action may.
struct PostsWhenDestroyed {
    std::shared_ptr<int> ran;
    ~PostsWhenDestroyed() {
        MainThread::Post([ran = ran] { ++*ran; });
    }
};

TEST(MainThreadTest, ClearDestroysTheDroppedActionsOutsideTheLock) {
    MainThread::Clear();
    auto ran = std::make_shared<int>(0);
    auto holder = std::make_shared<PostsWhenDestroyed>(PostsWhenDestroyed{ran});
    MainThread::Post([holder = std::move(holder)] { *holder->ran += 100; });

    MainThread::Clear();  // would deadlock if the action died under the lock
    MainThread::Drain();
    EXPECT_EQ(*ran, 1) << "the dropped action did not run; what its destructor posted did";
    MainThread::Clear();
}

}  // namespace
