#pragma once

#include <cstdint>
#include <string_view>

class QuarloBonusModel;
class QuarloFlatAvatarModel;
class QuarloIMSModel;
class QuarloPlatformUserModel;

// The registry of the platform's models behind QO::M(). Created on first use.
// Forgotten when a world is destroyed (tests). Main thread only.
class QuarloModels {
public:
    static QuarloModels& Instance();

    QuarloModels(const QuarloModels&) = delete;
    QuarloModels& operator=(const QuarloModels&) = delete;

    // The app version as a number, computed once: of the version text's
    // dot-separated pieces the first counts 1,000,000 times, the second
    // 1,000 times, the third once ("2.15.3" -> 2015003).
    int32_t VersionCode();

    // QO::C().Bonus()'s model, or null before its Init (lobby room).
    QuarloBonusModel* Bonus();
    // QO::C().IMS()'s model (adapter room).
    QuarloIMSModel& IMS();
    // The player's flat avatar, made on first access (lobby room).
    QuarloFlatAvatarModel& FlatAvatar();

    // The signed-in user's model (the platform user controller's), or null
    // before the first login (user room).
    QuarloPlatformUserModel* User();

    // The number of a version text: further pieces are ignored; a piece that
    // is not a whole number counts as 0.
    static int32_t VersionCodeOf(std::string_view versionText);

private:
    QuarloModels() = default;

    int32_t versionCode = -1;
};
