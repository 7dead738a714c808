#include "platform/common/DateUtils.h"

#include <chrono>

#include "engine/core/Clock.h"
#include "engine/core/ClockSource.h"
#include "engine/core/World.h"
#include "platform/logging/CompositeFormat.h"

namespace {

constexpr uint64_t kSecond = 1000000000;
constexpr uint64_t kMinute = 60 * kSecond;
constexpr uint64_t kHour = 60 * kMinute;
constexpr uint64_t kDay = 24 * kHour;

// The current world's wall clock (a manual one in tests), else the system's.
std::chrono::system_clock::time_point NowUtc() {
    if (engine::World::HasCurrent())
        return engine::Clock::NowUtc();
    return std::chrono::system_clock::now();
}

int64_t NowSinceEpoch(auto unit) {
    using Unit = decltype(unit);
    return std::chrono::duration_cast<Unit>(NowUtc().time_since_epoch()).count();
}

}  // namespace

int64_t DateUtils::UnixTimestamp() {
    return NowSinceEpoch(std::chrono::seconds{});
}

int64_t DateUtils::JavaTimestamp() {
    return NowSinceEpoch(std::chrono::milliseconds{});
}

int64_t DateUtils::TotalSeconds(int64_t unixTimeStamp) {
    return unixTimeStamp - UnixTimestamp();
}

std::tm DateUtils::UnixTimestampToDate(int64_t unixTimestamp) {
    std::tm local{};
    std::time_t time = static_cast<std::time_t>(unixTimestamp);
    if (engine::World::HasCurrent()) {
        // The world's clock knows the local offset (a fixed one in tests).
        const std::chrono::system_clock::time_point utc{std::chrono::seconds(unixTimestamp)};
        time += engine::World::Current().Clocks().UtcOffset(utc).count();
        if (gmtime_r(&time, &local) == nullptr)
            return std::tm{};
        return local;
    }
    if (localtime_r(&time, &local) == nullptr)
        return std::tm{};
    return local;
}

std::string DateUtils::TimespanToDate_Short(engine::Duration t) {
    const bool negative = t.count() < 0;
    const uint64_t ticks =
        negative ? 0 - static_cast<uint64_t>(t.count()) : static_cast<uint64_t>(t.count());
    const std::string sign = negative && ticks >= kSecond ? "-" : "";
    const std::string hours = std::to_string((ticks / kHour) % 24);
    const std::string minutes = std::to_string((ticks / kMinute) % 60);
    const std::string seconds = std::to_string((ticks / kSecond) % 60);
    const uint64_t days = ticks / kDay;
    if (days < 1) {
        const std::string args[] = {hours, minutes, seconds};
        return sign + CompositeFormat::Format("{0:00}:{1:00}:{2:00}", args).value_or("");
    }
    const std::string args[] = {std::to_string(days), hours, minutes, seconds};
    return sign + CompositeFormat::Format("{0}D {1:00}:{2:00}:{3:00}", args).value_or("");
}
