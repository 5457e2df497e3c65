#pragma once
// The debug console: named commands, each with a handler that takes the text after the name.
// Lines come from the in-game text line of --dev runs (the UI calls Execute) and, in headless
// runs, from standard input (an attached line source read by Poll, once a frame, never waiting).
// Main thread only: handlers run inside Execute or Poll.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// Where console lines come from besides direct calls: standard input, a test's pipe.
class ConsoleLineSource {
public:
    virtual ~ConsoleLineSource() = default;
    // Appends the complete lines that have arrived, without waiting for more.
    virtual void ReadLines(std::vector<std::string>& lines) = 0;
};

class DebugConsole {
public:
    using Handler = std::function<void(std::string_view argument)>;

    struct Command {
        std::string name;
        std::string description;
    };

    // A second registration under the same name replaces the first (with a log line).
    void Register(std::string_view name, std::string_view description, Handler handler);
    void Unregister(std::string_view name);
    bool Has(std::string_view name) const;
    // Commands sorted by name, for the in-game line's help and completion.
    std::vector<Command> Commands() const;

    // Runs "name argument text": the first word names the command, the rest (trimmed) is its
    // argument. An empty line does nothing; an unknown command logs one line. True when a
    // command ran.
    bool Execute(std::string_view line);

    void AttachSource(std::unique_ptr<ConsoleLineSource> source);
    // Executes the lines that arrived from the attached sources. Called by the frame loop.
    void Poll();

private:
    struct Entry {
        std::string description;
        Handler handler;
    };

    std::map<std::string, Entry, std::less<>> commands_;
    std::vector<std::unique_ptr<ConsoleLineSource>> sources_;
};

// The console the game uses.
DebugConsole& Console();
// Installs a console (a test for its duration); returns the previous one.
std::unique_ptr<DebugConsole> InstallConsole(std::unique_ptr<DebugConsole> console);

}  // namespace plat
