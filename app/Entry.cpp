#include "app/Entry.h"

#include "app/HelpLocation.h"
#include "app/MidiKeyboard.h"
#include "app/VelunkaMain.h"
#include "journal/JournalPath.h"

int VelunkaEntry(vcl::TApplication& application) {
    try {
        application.Initialize();
        application.Title = "Velunka V0.8";
        application.HelpFile = FindHelpFile(application.ExeName());
        application.CreateForm(FormMain);
        if (const std::string path = velunka::JournalPath(); !path.empty()) {
            FormMain->Journal.Open({.path = path});
        }
        const MidiKeyboard keyboard(application);
        application.Run();
    } catch (const vcl::Exception& e) {
        application.ShowException(e);
    }
    return 0;
}
