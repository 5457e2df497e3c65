/*
 * Parses the arguments and the log level from the environment, then either prints usage or hands
 * over to GameApp, whose result becomes the exit code; bad arguments give 2.
 */
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "app/game_app.hpp"
#include "engine/core/log.hpp"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto commandLine = br::ParseCommandLine(args, error, std::getenv("BEATRIVAL_LOG_LEVEL"));
    if (!commandLine) {
        std::fprintf(stderr, "beatrival: %s\n%s", eng::EscapeControls(error).c_str(),
                     br::Usage().c_str());
        return 2;
    }
    if (commandLine->help) {
        std::fputs(br::Usage().c_str(), stdout);
        return 0;
    }
    // Set before GameApp is built, so that its set-up already logs at this level.
    eng::Log::SetLevel(commandLine->logLevel);
    br::GameApp app(*commandLine);
    if (commandLine->listSongs) return app.ListSongs();
    return app.Run();
}
