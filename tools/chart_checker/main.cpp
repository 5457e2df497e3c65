// beatrival-chart FILE...: checks chart files as the game reads them.
#include <fmt/format.h>

#include <iostream>
#include <string>
#include <vector>

#include "chart_checker.hpp"

int main(int argc, char** argv) {
    const std::vector<std::string> files(argv + 1, argv + argc);
    // Help is recognised as the first argument only; further along, "--help" is taken for a file
    // name.
    if (files.empty() || files.front() == "--help" || files.front() == "-h") {
        fmt::print(
            stderr,
            "usage: beatrival-chart FILE...\n"
            "Reads each chart as the game does and prints a summary of it, or its problems.\n"
            "Exits 0 when every file reads cleanly, 1 when any has a problem.\n");
        // Both cases print the same text, but a run without files is bad usage while asking for
        // help succeeds.
        return files.empty() ? 2 : 0;
    }
    return br::RunChartChecker(files, std::cout, std::cerr);
}
