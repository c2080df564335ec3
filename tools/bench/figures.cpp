/*
 * Takes times and memory figures and prints them beside their limits. The measurements gather
 * samples, reduce them with percentile and hand the result to report. That also notes in a flag
 * shared by the whole program whether a limit was exceeded, which hasAnyMissed tells at the end.
 */
#include "bench/figures.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace bench {
namespace {

bool anyMissed = false;

}  // namespace

double nowMilliseconds() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double, std::milli>(now).count();
}

Sample percentile(std::vector<Sample> samples, double share) {
    std::sort(samples.begin(), samples.end(), [](Sample a, Sample b) { return a.value < b.value; });
    // The rank counts from 1: of 7 samples, a share of 0.5 gives ceil(3.5) = 4, the fourth
    // smallest. With no samples the index wraps round and at throws.
    const double rank = std::ceil(share * static_cast<double>(samples.size()));
    return samples.at(static_cast<std::size_t>(rank) - 1);
}

double mebibytesOf(const std::string& process, const std::string& field) {
    std::ifstream status("/proc/" + process + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ':')) {
            // The kernel gives these fields in kB; stod skips the blanks before the number and
            // stops at the unit.
            return std::stod(line.substr(field.size() + 1)) / 1024;
        }
    }
    throw std::runtime_error("process " + process + " has no " + field);
}

void report(const std::string& what, double value, const std::string& unit,
            std::optional<double> limit) {
    std::printf("%-74s %7.2f %-3s", what.c_str(), value, unit.c_str());
    if (limit) {
        anyMissed = anyMissed || value > *limit;
        std::printf("  limit %-4g %s", *limit, value > *limit ? "MISSED" : "ok");
    }
    std::printf("\n");
    std::fflush(stdout);
}

bool hasAnyMissed() {
    return anyMissed;
}

std::string freshSaveFolder() {
    std::string folder = BUILD_FOLDER "/bench-save";
    std::filesystem::remove_all(folder);
    return folder;
}

}  // namespace bench
