/*
 * Reads the options, opens the host and runs the game on it; an exception ends the program with
 * its message and status 1.
 */
#include <iostream>

#include "core/launch.h"
#include "hosts/desktop/desktop_host.h"
#include "hosts/desktop/options.h"

int main(int argc, char** argv) try {
    const desktop::Options options = desktop::parseOptions(argc, argv);
    if (options.exitCode) {
        return *options.exitCode;
    }
    desktop::DesktopHost desktop("package", options.saveFolder, options.settings.english);
    // Declared after the host, so it is destroyed before it.
    const Launch launch(desktop.host(), options.settings);
    desktop.run();
    return 0;
} catch (const std::exception& error) {
    std::cerr << "tamboro: " << error.what() << '\n';
    return 1;
}
