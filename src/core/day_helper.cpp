#include "core/day_helper.h"

#include <algorithm>
#include <limits>

#include "core/prefs.h"
#include "core/record_json.h"
#include "core/unix_time_util.h"
#include "engine/engine.h"

bool DayHelper::aNewDay() {
    const std::int64_t stored = UnixTimeUtil::parse(Prefs::QianDaoLastTime()).value_or(0);
    const engine::DateTime lastSignIn = UnixTimeUtil::UnixTimeToDateTime(stored);
    if (engine::current().calendar.now().dayNumber() <= lastSignIn.dayNumber()) {
        return false;
    }
    // A stored count can be any int, and must not wrap round.
    const int count = Prefs::ApkOpenDayCount();
    Prefs::setApkOpenDayCount(count == std::numeric_limits<int>::max() ? count : count + 1);
    return true;
}

void DayHelper::storeDays() {
    Prefs::setQianDaoInfo(record_json::write(daylabellist));
}

void DayHelper::storeSignInTime(int daysAgo) {
    constexpr std::int64_t secondsPerDay = 86'400;
    const std::int64_t now = UnixTimeUtil::DateTimeToUnixTime(engine::current().calendar.now());
    // A clock that was never set reads 1970, and a time before that could not be read back.
    const std::int64_t time = std::max<std::int64_t>(now - daysAgo * secondsPerDay, 0);
    Prefs::setQianDaoLastTime(std::to_string(time));
}
