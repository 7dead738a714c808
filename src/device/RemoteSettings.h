#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Duration.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"

namespace device {

// A remote-settings service: values set outside the app, fetched from the
// service and read by key with a default. The app uses two of them (the app
// settings service and the cloud service, see Services); the game's provider
// chooses between them.
//
// Reads never fail: each gives the stored value whenever the key is present
// and the value converts to the asked type (false included), and the
// caller's default otherwise (the rules are RemoteValues'). Reads see the
// active values: those kept from the last run until a fetch (and, for a
// service that needs it, Activate) brings new ones.
//
// Main thread only; the tasks complete on the main thread.
class RemoteSettings {
public:
    virtual ~RemoteSettings() = default;

    // Brings the service up. True when it is ready for fetches.
    virtual engine::Task<bool> Initialize() = 0;
    // Whether the service's user is signed in (the cloud service needs an
    // anonymous sign-in before it fetches; other services answer true).
    virtual bool IsSignedIn() = 0;
    // Signs in anonymously; true when signed in afterwards.
    virtual engine::Task<bool> SignInAnonymously() = 0;
    // The environment whose values later fetches ask for.
    virtual void SetEnvironmentId(const std::string& environmentId) = 0;
    // Where later fetches read the document from, for a service served from
    // the app's own content host (the desktop build's); empty makes them
    // fail. A vendor's service that knows its own address ignores it.
    virtual void SetDocumentUrl(const std::string& url) { (void)url; }

    // Fetches the values. When the values in hand were fetched less than
    // cacheExpiry ago, the service answers from them without asking. True on
    // success; false when the service could not be reached or answered
    // something unreadable, in which case the values in hand stay. Raises
    // OnFetchCompleted with the same flag before the task completes.
    virtual engine::Task<bool> Fetch(engine::Duration cacheExpiry) = 0;
    // Makes the last fetched values the active ones, for a service whose
    // fetches are activated separately; true when something was activated.
    // Services that activate on fetch answer false.
    virtual engine::Task<bool> Activate() = 0;
    engine::Event<bool> OnFetchCompleted;

    virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
    virtual int32_t GetInt(const std::string& key, int32_t defaultValue) = 0;
    virtual int64_t GetLong(const std::string& key, int64_t defaultValue) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) = 0;
    virtual double GetDouble(const std::string& key, double defaultValue) = 0;
    virtual bool GetBool(const std::string& key, bool defaultValue) = 0;
    // The keys of the active values, sorted.
    virtual std::vector<std::string> Keys() = 0;
};

}  // namespace device
