#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bench {

inline constexpr int levelCount = 100;

// A measurement, and the level that gave it.
struct Sample {
    double value = 0;
    int level = 0;
};

double nowMilliseconds();
// The smallest sample that this share of them does not exceed.
Sample percentile(std::vector<Sample> samples, double share);
// A line of /proc/<process>/status, such as "VmHWM".
double mebibytesOf(const std::string& process, const std::string& field);

void report(const std::string& what, double value, const std::string& unit,
            std::optional<double> limit = {});
bool hasAnyMissed();

// An empty folder for a save, on the disk that the build is on.
std::string freshSaveFolder();

void measureWindow();
void measureOpening();
void measureDragging();
void measureGrowth();

}  // namespace bench
