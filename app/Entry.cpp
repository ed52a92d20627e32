#include "app/Entry.h"

#include <iostream>

#include "app/HelpLocation.h"
#include "app/MidiKeyboard.h"
#include "app/VelunkaMain.h"
#include "journal/JournalPath.h"
#include "keep/KeptSettings.h"
#include "keep/SettingsFile.h"

int VelunkaEntry(vcl::TApplication& application, EntryOptions options) {
    try {
        application.Initialize();
        application.Title = "Velunka V0.8";
        application.HelpFile = FindHelpFile(application.ExeName(), vcl::CurrentLanguage());
        application.CreateForm(FormMain);
        velunka::KeptSettings settings(*FormMain, velunka::SettingsFilePath(),
                                       !options.fromDefaults, std::cerr);
        if (const std::string path = velunka::JournalPath(); !path.empty()) {
            // Opened from the loop, after the main window was shown: the file's opening and the
            // session's first commit stay off the way to the window.
            application.Post([path] {
                if (FormMain != nullptr) FormMain->Journal.Open({.path = path});
            });
        }
        const MidiKeyboard keyboard(application);
        application.Run();
        if (FormMain != nullptr) settings.ProgramEnded();
    } catch (const vcl::Exception& e) {
        application.ShowException(e);
    }
    return 0;
}
