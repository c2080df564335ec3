#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/calendar.h"

// Local date-times as the seconds that are stored: counted from what the local clock showed at
// 1970-01-01 00:00 UTC.
class UnixTimeUtil {
public:
    static std::int64_t DateTimeToUnixTime(engine::DateTime dateTime);
    // Throws std::out_of_range for a negative time.
    static engine::DateTime UnixTimeToDateTime(std::int64_t time);

    // Nothing unless the text is the decimal digits of a time up to the year 9999.
    static std::optional<std::int64_t> parse(const std::string& text);
};
