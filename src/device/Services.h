#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "device/AppSettingsAnalytics.h"
#include "device/DebugPanel.h"
#include "device/Haptics.h"
#include "device/LocalNotifications.h"
#include "device/PublisherSdk.h"
#include "device/Push.h"
#include "device/RemoteSettings.h"
#include "device/SocialSignIn.h"
#include "device/Store.h"
#include "device/System.h"
#include "device/TrackingConsent.h"

namespace engine {
class HttpClient;
}

namespace device {

// The device services the game uses, one of each: the Linux implementations
// in the app, fakes in tests (FakeDevice installs its own).
//
// A plain holder of shared handles: whoever installs a set keeps what it
// needs alive with it. Current() is the set the game reads; it starts with
// the Linux implementations (made on first use, fetching nothing) until
// Install replaces it.
//
// Main thread only.
struct Services {
    std::shared_ptr<device::System> System;
    // The app-settings remote-settings service (fetches are activated by
    // Activate) and the cloud one (fetches activate at once).
    std::shared_ptr<device::RemoteSettings> AppSettings;
    std::shared_ptr<device::RemoteSettings> Cloud;
    // The app-settings service's analytics.
    std::shared_ptr<device::AppSettingsAnalytics> AppSettingsAnalytics;
    std::shared_ptr<device::PublisherSdk> PublisherSdk;
    std::shared_ptr<device::TrackingConsent> TrackingConsent;
    std::shared_ptr<device::LocalNotifications> LocalNotifications;
    std::shared_ptr<device::Push> Push;
    std::shared_ptr<device::Haptics> Haptics;
    std::shared_ptr<device::DebugPanel> DebugPanel;
    std::shared_ptr<device::SocialSignIn> SocialSignIn;
    // The in-app purchase store (on Linux the simulated one, which charges
    // nothing).
    std::shared_ptr<device::Store> Store;

    // What the Linux set is built from.
    struct LinuxOptions {
        // The URL the app was started with.
        std::string LaunchUrl;
        // Where each remote-settings document is fetched from (on the content
        // host); empty makes that service's fetches fail and keep its cache.
        std::string AppSettingsUrl;
        std::string CloudUrl;
        // The folder of the remote-settings caches; empty means
        // "remote-settings" in the persistent data folder.
        std::filesystem::path CacheFolder;
        // The HTTP client the documents are fetched with; null makes one.
        std::shared_ptr<engine::HttpClient> Http;
    };

    // A set of the Linux implementations.
    static Services Linux(LinuxOptions options = {});

    // The installed set. Every member is non-null.
    static Services& Current();
    // Replaces the installed set; a null member keeps the one installed.
    static void Install(Services services);
    // Forgets the installed set; the next Current() builds the Linux set.
    static void Reset();
};

}  // namespace device
