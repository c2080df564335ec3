// Prints the game's speed and memory beside their limits: bench window opening dragging growth,
// or some of them. Fails if one is missed.
#include <benchmark/benchmark.h>

#include <iostream>
#include <map>

#include "bench/figures.h"

int main(int argc, char** argv) try {
    benchmark::Initialize(&argc, argv);
    const std::map<std::string, void (*)()> measurements{{"window", bench::measureWindow},
                                                         {"opening", bench::measureOpening},
                                                         {"dragging", bench::measureDragging},
                                                         {"growth", bench::measureGrowth}};
    for (const std::string& name : std::vector<std::string>(argv + 1, argv + argc)) {
        if (!measurements.contains(name)) {
            throw std::runtime_error("there is no measurement named " + name);
        }
        measurements.at(name)();
    }
    return bench::hasAnyMissed() ? 1 : 0;
} catch (const std::exception& error) {
    std::cerr << "bench: " << error.what() << '\n';
    return 2;
}
