/*
 * Keeps a sorted table of commands and runs text lines against it. Direct calls and Poll both end
 * in Execute, which splits a line into a name and an argument and looks the name up. The console
 * in use sits in a service slot, which Console reads and InstallConsole changes.
 */
#include "platform/console/debug_console.hpp"

#include "engine/core/log.hpp"
#include "platform/service_slot.hpp"

namespace plat {
namespace {

constexpr std::string_view kSpaces = " \t\r\n";

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kSpaces);
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(kSpaces);
    return text.substr(first, last - first + 1);
}

}  // namespace

void DebugConsole::Register(std::string_view name, std::string_view description, Handler handler) {
    // Execute ends the name at the first space, so a name that is empty or holds one could never
    // be matched.
    if (name.empty() || name.find_first_of(kSpaces) != std::string_view::npos) {
        eng::Log::Warning("Console :: refused the command name \"{}\"", name);
        return;
    }
    auto [it, added] = commands_.insert_or_assign(
        std::string(name), Entry{std::string(description), std::move(handler)});
    if (!added) eng::Log::Warning("Console :: command \"{}\" registered again; replaced", name);
}

void DebugConsole::Unregister(std::string_view name) {
    if (auto it = commands_.find(name); it != commands_.end()) commands_.erase(it);
}

bool DebugConsole::Has(std::string_view name) const {
    return commands_.contains(name);
}

std::vector<DebugConsole::Command> DebugConsole::Commands() const {
    std::vector<Command> list;
    list.reserve(commands_.size());
    for (const auto& [name, entry] : commands_)
        list.push_back({name, entry.description});
    return list;
}

bool DebugConsole::Execute(std::string_view line) {
    line = Trim(line);
    if (line.empty()) return false;
    const std::size_t split = line.find_first_of(kSpaces);
    const std::string_view name = line.substr(0, split);
    // The argument is a view into the line, valid only while the handler runs. "  give gold  5 "
    // yields the name "give" and the argument "gold  5", inner spaces kept.
    const std::string_view argument =
        split == std::string_view::npos ? std::string_view() : Trim(line.substr(split));
    auto it = commands_.find(name);
    if (it == commands_.end()) {
        eng::Log::Warning("Console :: unknown command \"{}\"", name);
        return false;
    }
    // A copy, so that a handler may unregister or replace its own command.
    Handler handler = it->second.handler;
    // Calling an empty std::function would throw; such a command does nothing and still counts as
    // run.
    if (handler) handler(argument);
    return true;
}

void DebugConsole::AttachSource(std::unique_ptr<ConsoleLineSource> source) {
    if (source) sources_.push_back(std::move(source));
}

void DebugConsole::Poll() {
    // Lines are collected from the sources before any runs, so a handler may attach a source
    // without disturbing the loop over them.
    std::vector<std::string> lines;
    for (auto& source : sources_)
        source->ReadLines(lines);
    for (const std::string& line : lines)
        Execute(line);
}

DebugConsole& Console() {
    return SlotOf<DebugConsole, DebugConsole>().Get();
}

std::unique_ptr<DebugConsole> InstallConsole(std::unique_ptr<DebugConsole> console) {
    return SlotOf<DebugConsole, DebugConsole>().Install(std::move(console));
}

}  // namespace plat
