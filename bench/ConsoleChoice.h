#pragma once
// The library's own console reporter takes its options from the flags, but a
// reporter of our own is given them by hand.  The same rules: a flag's value,
// else the environment variable of that name, else the default; colour
// "auto" means colour only on a terminal.  Read before benchmark::Initialize,
// which takes the flags out of argv.

#include <benchmark/benchmark.h>

#include <strings.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace benchsupport {

struct ConsoleChoice {
    bool console = true;  // else another format goes to the library's own reporter
    benchmark::ConsoleReporter::OutputOptions options = benchmark::ConsoleReporter::OO_None;
};

inline bool truthy(std::string_view v) {
    for (char const* no : {"0", "f", "n", "false", "no", "off"})
        if (v.size() == std::strlen(no) && strncasecmp(v.data(), no, v.size()) == 0) return false;
    return true;
}

inline ConsoleChoice consoleChoice(int argc, char** argv) {
    auto setting = [&](char const* flag, char const* env, std::string_view bare,
                       std::string_view fallback) -> std::string {
        std::string value(fallback);
        if (char const* e = std::getenv(env)) value = e;
        std::string const prefix = std::string("--") + flag;
        for (int i = 1; i < argc; ++i) {
            std::string_view a = argv[i];
            if (a == prefix) value = bare;
            else if (a.starts_with(prefix + "=")) value = a.substr(prefix.size() + 1);
        }
        return value;
    };
    ConsoleChoice c;
    c.console = setting("benchmark_format", "BENCHMARK_FORMAT", "", "console") == "console";
    std::string const color = setting("benchmark_color", "BENCHMARK_COLOR", "true", "auto");
    char const* term = std::getenv("TERM");
    bool const terminal = isatty(STDOUT_FILENO) && term && std::strcmp(term, "dumb") != 0;
    int options = 0;
    if (color == "auto" ? terminal : truthy(color)) options |= benchmark::ConsoleReporter::OO_Color;
    if (truthy(setting("benchmark_counters_tabular", "BENCHMARK_COUNTERS_TABULAR", "true", "false")))
        options |= benchmark::ConsoleReporter::OO_Tabular;
    c.options = static_cast<benchmark::ConsoleReporter::OutputOptions>(options);
    return c;
}

}  // namespace benchsupport
