// The verbs of kitbloom-lab, one to a file. Each adds itself to the command line as a subcommand whose
// callback does the work, and fails by throwing an exception that says why.
#pragma once

namespace CLI {
class App;
}

namespace kitbloom {

void AddSolveVerb(CLI::App& lab);
void AddShotsVerb(CLI::App& lab);
void AddMonkeyVerb(CLI::App& lab);
void AddPlayVerb(CLI::App& lab);
void AddKillsVerb(CLI::App& lab);
void AddCutVerb(CLI::App& lab);
void AddSplitVerb(CLI::App& lab);

}  // namespace kitbloom
