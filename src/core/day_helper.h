#pragma once

#include <vector>

#include "core/records.h"

// The daily sign-in's calendar.
class DayHelper {
public:
    DayHelper() = delete;

    static constexpr int dayCount = 30;
    static inline std::vector<Daylabel> daylabellist;

    // Whether a calendar day has begun since the last sign-in; counts it in ApkOpenDayCount.
    static bool aNewDay();

    // For whoever changed the list in place.
    static void storeDays();
    // Makes this moment, or the same time some days back, the last sign-in.
    static void storeSignInTime(int daysAgo = 0);
};
