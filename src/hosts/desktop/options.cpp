/*
 * Turns the command line and the environment into the settings and save folder of a run. The
 * environment supplies defaults first, then CLI11 overwrites those that were given as options,
 * writing straight into the bound variables. Language and platform pass through text and are
 * converted once parsing has succeeded. A parse that ends early, for help or an error, leaves an
 * exit code instead.
 */
#include "hosts/desktop/options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>

namespace desktop {
namespace {

// The first of them that is set.
std::string environment(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        const char* value = std::getenv(name);
        // A variable set to nothing counts as unset, so an empty LC_ALL still lets LANG decide.
        if (value && *value != '\0') {
            return value;
        }
    }
    return "";
}

// With XDG_DATA_HOME unset and HOME at /home/player this gives /home/player/.local/share/tamboro.
std::string userDataFolder() {
    const std::string data = environment({"XDG_DATA_HOME"});
    return (data.empty() ? environment({"HOME"}) + "/.local/share" : data) + "/tamboro";
}

}  // namespace

Options parseOptions(int argc, char** argv) {
    using engine::Platform;
    const std::map<std::string, Platform> platforms{{"android", Platform::Android},
                                                    {"iphone", Platform::IPhone},
                                                    {"editor", Platform::Editor},
                                                    {"other", Platform::Other}};
    Options options{.settings = {}, .saveFolder = userDataFolder(), .exitCode = {}};
    Settings& settings = options.settings;
    // zh_CN.UTF-8 gives zh; any other locale, or none, gives en.
    std::string language =
        environment({"LC_ALL", "LC_MESSAGES", "LANG"}).starts_with("zh") ? "zh" : "en";
    std::string platform = "android";

    CLI::App app("Tamboro: one hundred trick puzzles.");
    app.footer(
        "The mouse is a finger. Arrow keys turn the phone, S shakes it, the wheel pinches.\n"
        "P or the right button pins a finger where the mouse is; Esc lifts them all.");
    app.add_option("--lang", language, "The language (default: the locale's)")
        ->check(CLI::IsMember({"en", "zh"}));
    app.add_option("--save", options.saveFolder, "The folder that holds the progress")
        ->capture_default_str();
    app.add_flag("--clear-cache", settings.needClearCache,
                 "Erase the progress, and log for debugging");
    app.add_flag("--open-all-levels", settings.openAllLevel,
                 "On a first run, start with the levels passed and 999 keys");
    app.add_flag("--banner-placeholder", settings.bannerShowed,
                 "Mark the banner's place in a level");
    // The exclamation mark negates the flag: giving it stores false in soundIsOn.
    app.add_flag("!--mute-effects", settings.soundIsOn, "Play no sound effects");
    app.add_flag("--show-fps", settings.showFps, "Show the frame rate");
    app.add_flag("--development", settings.developmentBuild, "Behave as a development build");
    app.add_option("--platform", platform, "Whom the ad and store bridges believe they run on")
        ->check(CLI::IsMember(platforms))
        ->capture_default_str();
    app.add_option("--ad-key-android", settings.adKeyAndroid, "The ad service's app key");
    app.add_option("--ad-key-iphone", settings.adKeyIPhone, "The same for iPhone");
    app.add_option("--channel-key-android", settings.channelKeyAndroid,
                   "The channel analytics' app key");
    app.add_option("--channel-key-iphone", settings.channelKeyIPhone, "The same for iPhone");
    try {
        app.parse(argc, argv);
        settings.english = language == "en";
        // The check on --platform admits only keys of this map, so at() finds its entry.
        settings.platform = platforms.at(platform);
    } catch (const CLI::ParseError& error) {
        // Asking for help also arrives as a ParseError; exit() prints the text and returns 0 for
        // help, another number for an error.
        options.exitCode = app.exit(error);
    }
    return options;
}

}  // namespace desktop
