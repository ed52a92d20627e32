#pragma once

#include <string>

#include "vcl/Translate.h"

// The help file name in a language: VELUNKAHELP.HLP in Japanese, VELUNKAHELP_en.HLP in English.
std::string HelpFileName(vcl::Language language);

// The help file of an installation in the language: the one in the data folder beside the
// program's own folder, wherever the installation was put or moved; else the one in the folder
// the program was built for.
std::string FindHelpFile(const std::string& exeName, vcl::Language language);
