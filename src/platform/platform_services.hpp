#pragma once
// The platform layer as a whole: installing the desktop implementation of every kind at
// start-up, and the one call the frame loop makes each frame, in its input phase, to deliver
// every kind's notices (HTTP replies, advert notices, pack progress, sign-in answers, console
// lines). Main thread only.
#include <filesystem>
#include <optional>

namespace plat {

enum class ConsoleInput { None, StandardInput };

struct DesktopPlatformOptions {
    // The program's --data-dir; the default folder when empty.
    std::optional<std::filesystem::path> dataFolder;
    // Headless runs read debug commands from standard input.
    ConsoleInput consoleInput = ConsoleInput::None;
    // Headless runs log the links they would open instead of starting a browser.
    bool openLinks = true;
};

class SimulatedAdScreen;

// Installs the data folder, the operator's settings (logged with secrets masked), preferences
// over SQLite, the application services, the two simulated advert networks, analytics to a file
// of JSON lines, HTTP over libcurl, controller haptics, the store-review log, the desktop game
// service and, for the kinds that a desktop build does not have yet, their "not available"
// stand-ins.
void InstallDesktopPlatform(const DesktopPlatformOptions& options);

// The screen the simulated advert networks share, once InstallDesktopPlatform has run (null
// before): the program gives it a presenter when its display opens and takes it back before
// the display closes.
SimulatedAdScreen* DesktopAdScreen();

void PollServices();

}  // namespace plat
