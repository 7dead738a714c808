/*
 * Holds the one set of device services that the program shares, and builds the Linux set. The set
 * is built when it is first asked for; installing lays the given members over it, and resetting
 * drops it so that the next use builds afresh. Both remote-settings services share one document
 * source but keep separate cache files.
 */
#include "device/Services.h"

#include <optional>
#include <utility>

#include "device/HttpDocumentSource.h"
#include "device/LinuxAppSettingsAnalytics.h"
#include "device/LinuxDebugPanel.h"
#include "device/LinuxHaptics.h"
#include "device/LinuxLocalNotifications.h"
#include "device/LinuxPublisherSdk.h"
#include "device/LinuxPush.h"
#include "device/LinuxRemoteSettings.h"
#include "device/LinuxSocialSignIn.h"
#include "device/LinuxSystem.h"
#include "device/LinuxTrackingConsent.h"
#include "device/SimulatedStore.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/Paths.h"

namespace device {

namespace {

// An empty optional means that no set has been built yet. As a static inside a function it is
// created on the first call, whatever the order in which other globals are set up.
std::optional<Services>& Installed() {
    static std::optional<Services> services;
    return services;
}

template <typename T>
void KeepUnlessGiven(std::shared_ptr<T>& target, std::shared_ptr<T>& given) {
    // A null handle leaves the target alone; otherwise the handle is moved, which leaves given
    // empty.
    if (given)
        target = std::move(given);
}

}  // namespace

Services Services::Linux(LinuxOptions options) {
    const std::filesystem::path cacheFolder =
        options.CacheFolder.empty() ? engine::Paths::PersistentData() / "remote-settings"
                                    : options.CacheFolder;
    // The documents' addresses may come later (SetDocumentUrl); the HTTP
    // client's worker starts only when a document is to be fetched.
    std::shared_ptr<RemoteDocumentSource> source =
        std::make_shared<HttpDocumentSource>(options.Http);

    Services s;
    s.System = std::make_shared<LinuxSystem>(options.LaunchUrl);
    // This service and the cloud one below must have different cache files, or each would
    // overwrite the other's kept values.
    s.AppSettings = std::make_shared<LinuxRemoteSettings>(
        LinuxRemoteSettings::Options{"AppSettings", options.AppSettingsUrl,
                                     cacheFolder / "AppSettings.json", false},
        source);
    s.Cloud = std::make_shared<LinuxRemoteSettings>(
        LinuxRemoteSettings::Options{"Cloud", options.CloudUrl, cacheFolder / "Cloud.json", true},
        source);
    s.AppSettingsAnalytics = std::make_shared<LinuxAppSettingsAnalytics>();
    s.PublisherSdk = std::make_shared<LinuxPublisherSdk>();
    s.TrackingConsent = std::make_shared<LinuxTrackingConsent>();
    s.LocalNotifications = std::make_shared<LinuxLocalNotifications>();
    s.Push = std::make_shared<LinuxPush>();
    s.Haptics = std::make_shared<LinuxHaptics>();
    s.DebugPanel = std::make_shared<LinuxDebugPanel>();
    s.SocialSignIn = std::make_shared<LinuxSocialSignIn>();
    // A missing or unreadable catalogue still gives a store, one without catalogue entries, so
    // this member is never null.
    s.Store = SimulatedStore::FromFile(engine::Paths::ReadOnlyAssets() / "store" / "products.json");
    return s;
}

// The reference leads to the object inside the optional. Install changes that object in place, so
// a kept reference sees the new members; after Reset it must not be used.
Services& Services::Current() {
    auto& installed = Installed();
    if (!installed)
        installed = Linux();
    return *installed;
}

void Services::Install(Services services) {
    // Going through Current builds the Linux set first if there is none, which is how members left
    // null still end up filled. Installing a set with just Push given replaces Push and keeps the
    // other eleven.
    Services& current = Current();
    KeepUnlessGiven(current.System, services.System);
    KeepUnlessGiven(current.AppSettings, services.AppSettings);
    KeepUnlessGiven(current.Cloud, services.Cloud);
    KeepUnlessGiven(current.AppSettingsAnalytics, services.AppSettingsAnalytics);
    KeepUnlessGiven(current.PublisherSdk, services.PublisherSdk);
    KeepUnlessGiven(current.TrackingConsent, services.TrackingConsent);
    KeepUnlessGiven(current.LocalNotifications, services.LocalNotifications);
    KeepUnlessGiven(current.Push, services.Push);
    KeepUnlessGiven(current.Haptics, services.Haptics);
    KeepUnlessGiven(current.DebugPanel, services.DebugPanel);
    KeepUnlessGiven(current.SocialSignIn, services.SocialSignIn);
    KeepUnlessGiven(current.Store, services.Store);
}

void Services::Reset() {
    // Drops the set's handles; a service that someone else still holds lives on.
    Installed().reset();
}

}  // namespace device
