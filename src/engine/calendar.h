#pragma once

#include <cstdint>
#include <string>

#include "engine/host.h"

namespace engine {

// A reading of the local wall clock, as seconds from 1970-01-01 00:00 on that clock.
struct DateTime {
    std::int64_t seconds = 0;

    // Whole days from 1970-01-01.
    std::int64_t dayNumber() const;
    // As yyyy-MM-dd.
    std::string dateText() const;
    bool operator==(const DateTime&) const = default;
};

class Calendar {
public:
    explicit Calendar(const Clock& clock) : clock_(clock) {}

    DateTime now() const { return localTimeAt(clock_.unixSeconds()); }
    DateTime localTimeAt(std::int64_t unixSeconds) const {
        return {unixSeconds + clock_.utcOffsetSeconds(unixSeconds)};
    }

private:
    const Clock& clock_;
};

// The machine's own time and zone.
class SystemClock final : public Clock {
public:
    double steadySeconds() const override;
    std::int64_t unixSeconds() const override;
    int utcOffsetSeconds(std::int64_t atUnixSeconds) const override;
};

}  // namespace engine
