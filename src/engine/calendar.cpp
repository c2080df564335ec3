#include "engine/calendar.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace engine {

std::int64_t DateTime::dayNumber() const {
    constexpr std::int64_t day = 86400;
    return seconds / day - (seconds % day < 0 ? 1 : 0);
}

std::string DateTime::dateText() const {
    using namespace std::chrono;
    const year_month_day date{sys_days{days{dayNumber()}}};
    std::array<char, 24> text{};
    std::snprintf(text.data(), text.size(), "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text.data();
}

double SystemClock::steadySeconds() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t SystemClock::unixSeconds() const {
    return std::time(nullptr);
}

int SystemClock::utcOffsetSeconds(std::int64_t atUnixSeconds) const {
    const auto moment = static_cast<std::time_t>(atUnixSeconds);
    std::tm local{};
    return localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

}  // namespace engine
