// kitbloom-lab, the developers' workbench. It needs no display. Each verb exits with 0, or with 1 and a
// one-line reason on stderr.
#include <string_view>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "lab/verbs.h"

int main(int argc, char** argv) {
  try {
    CLI::App lab("Kitbloom's workbench for developers", "kitbloom-lab");
    lab.require_subcommand(1);
    kitbloom::AddSolveVerb(lab);
    kitbloom::AddShotsVerb(lab);
    kitbloom::AddMonkeyVerb(lab);
    kitbloom::AddPlayVerb(lab);
    kitbloom::AddKillsVerb(lab);
    kitbloom::AddCutVerb(lab);
    kitbloom::AddSplitVerb(lab);
    try {
      lab.parse(argc, argv);
    } catch (const CLI::Success& help) {
      return lab.exit(help);
    }
  } catch (const std::exception& error) {
    const std::string_view reason = error.what();
    fmt::print(stderr, "kitbloom-lab: {}\n", reason.substr(0, reason.find('\n')));
    return 1;
  }
  return 0;
}
