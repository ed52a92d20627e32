#pragma once

#include <string>

// The help file of an installation: the one in the data folder beside the program's own folder,
// wherever the installation was put or moved; else the one at the path the program was built for.
std::string FindHelpFile(const std::string& exeName);
