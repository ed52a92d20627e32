// The program's texts in the desktop's language, from the translations built into the program.
#pragma once

#include "vcl/Translate.h"

namespace vcl::qt {

// Makes vcl::Tr answer in the language: English from the program's own translation, Japanese
// (the language the texts are written in) as written. Once a QCoreApplication exists, Qt's own
// texts (the context menu of an edit, ...) follow the language too. False when the program's
// translation could not be loaded; the texts then stay as written.
bool UseLanguage(Language language);

}  // namespace vcl::qt
