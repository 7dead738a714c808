/*
 * Holds a queue of actions behind a mutex, and the id of the thread that counts as main. Post adds
 * at the back and Drain takes from the front, one action at a time. The lock covers only the
 * queue's own changes, not a running action, so an action may call Post itself.
 */
#include "engine/core/MainThread.h"

#include <atomic>
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/events/ExceptionText.h"

namespace engine {

namespace {

std::mutex g_mutex;
std::deque<std::function<void()>> g_queue;
// Until a thread is marked, the one that ran this initialiser counts as main.
std::atomic<std::thread::id> g_mainThread{std::this_thread::get_id()};

bool PopFront(std::function<void()>& out) {
    std::lock_guard lock(g_mutex);
    if (g_queue.empty())
        return false;
    out = std::move(g_queue.front());
    g_queue.pop_front();
    return true;
}

}  // namespace

void MainThread::Post(std::function<void()> action) {
    // Calling an empty function would throw in Drain.
    if (!action)
        return;
    std::lock_guard lock(g_mutex);
    g_queue.push_back(std::move(action));
}

void MainThread::Drain() {
    std::function<void()> action;
    while (PopFront(action)) {
        try {
            action();
        } catch (...) {
            Log::Write(LogType::Error, "Exception in MainThread.Post action: " +
                                           ExceptionWhat(std::current_exception()));
        }
    }
}

void MainThread::Clear() {
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(g_mutex);
        dropped.swap(g_queue);
    }
    // Destroyed unlocked: what an action holds may Post from its destructor.
}

void MainThread::MarkCurrentThreadAsMain() {
    g_mainThread = std::this_thread::get_id();
}

bool MainThread::IsMainThread() {
    return std::this_thread::get_id() == g_mainThread.load();
}

}  // namespace engine
