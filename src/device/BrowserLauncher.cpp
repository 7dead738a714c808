/*
 * Starts xdg-open as a child process and leaves a detached thread to wait for it, so the caller
 * learns only whether the start worked, not whether a page opened.
 */
#include "device/BrowserLauncher.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

#include "engine/core/Log.h"

extern char** environ;

namespace device {

bool BrowserLauncher::Launch(const std::string& url) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);

    std::string program = "xdg-open";
    std::string argument = url;
    // The argument vector takes writable char pointers, hence the local string copies above.
    char* argv[] = {program.data(), argument.data(), nullptr};

    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, "xdg-open", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself, so rc and not errno goes to strerror.
    if (rc != 0) {
        engine::Log::Warn(std::string("Could not start xdg-open to open a URL: ") +
                          std::strerror(rc));
        return false;
    }
    // Reap the child so that it does not linger as a zombie.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

}  // namespace device
