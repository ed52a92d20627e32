/*
 * Builds the main window and keeps its starting state. The constructor loads MainWindowDesign,
 * binds member pointers to components by name, wires event handlers to them, then sets starting
 * values, seeds rand and disables Repeat and Stop. The global FormMain points to the window; the
 * destructor clears it only if it still points here, and MidiKeyboard and the entry function test
 * it for null before use.
 */
#include "app/VelunkaMain.h"

#include <cstdlib>
#include <ctime>

#include "app/Design.h"
#include "app/MainWindowDesign.h"
#include "winmm/mmsystem.h"

// Null until assigned and again after the window is destroyed, so code outside the form tests it
// first.
TFormMain* FormMain = nullptr;

TFormMain::TFormMain(vcl::TComponent* AOwner) : vcl::TForm(AOwner) {
    // The order matters: binding needs the created components, and event wiring needs the bound
    // pointers.
    velunka::LoadDesign(*this, velunka::MainWindowDesign());
    BindControls();
    BindEvents();

    SingleOk = 0;
    SingleNg = 0;
    SeqOk = 0;
    SeqNg = 0;
    SameOk = 0;
    SameNg = 0;
    Mode = "";
    Phase = "";
    Instrument = 0;
    // Length 1000, volume 127 and count 1 are also the status panel's starting captions.
    NoteLength = 1000;
    Volume = 127;
    NoteLow = 48;
    NoteHigh = 72;
    NoteCount = 1;
    NotePos = 0;
    KeyType = 1;

    InitNoteNames();
    CheckMidi();
    // Seeded from the clock, so the rand sequence depends on when the window is made.
    std::srand(static_cast<unsigned>(std::time(nullptr)));

    // The design leaves both buttons enabled, so they are switched off here after it is loaded.
    ButtonRepeat->Enabled = false;
    ButtonStop->Enabled = false;
}

TFormMain::~TFormMain() {
    midiOutClose(hMidiOut);
    // Cleared only when it points at this window, so destroying another instance leaves it alone.
    if (FormMain == this) FormMain = nullptr;
}

// Each Bind throws std::logic_error if the design lacks the name or the component has another
// type. Key panels are bound by index from KeyboardKeys names, so KeyPanels[i] stands for
// KeyboardKeys()[i], which KeyPanel in MidiKeyboard relies on.
void TFormMain::BindControls() {
    using velunka::Bind;
    Bind(*this, LabelMode, "LabelMode");
    Bind(*this, LabelQuestion, "LabelQuestion");
    Bind(*this, LabelAnswer, "LabelAnswer");
    Bind(*this, LabelOk, "LabelOk");
    Bind(*this, LabelNg, "LabelNg");
    Bind(*this, Label1, "Label1");
    Bind(*this, Label2, "Label2");
    Bind(*this, Label3, "Label3");
    Bind(*this, Label4, "Label4");
    Bind(*this, Label5, "Label5");
    Bind(*this, Label6, "Label6");
    Bind(*this, Label7, "Label7");
    Bind(*this, Label8, "Label8");
    Bind(*this, Label9, "Label9");
    Bind(*this, Label10, "Label10");
    Bind(*this, Label11, "Label11");
    Bind(*this, Label12, "Label12");
    Bind(*this, Label13, "Label13");
    Bind(*this, Label14, "Label14");
    Bind(*this, Label15, "Label15");
    Bind(*this, Label17, "Label17");
    Bind(*this, Label18, "Label18");
    Bind(*this, Label19, "Label19");
    Bind(*this, Label22, "Label22");
    Bind(*this, Label23, "Label23");
    Bind(*this, Label24, "Label24");
    Bind(*this, Label25, "Label25");
    Bind(*this, ButtonStart, "ButtonStart");
    Bind(*this, ButtonRepeat, "ButtonRepeat");
    Bind(*this, ButtonStop, "ButtonStop");
    Bind(*this, ButtonRef, "ButtonRef");
    Bind(*this, GroupBox2, "GroupBox2");
    Bind(*this, CheckBoxNoAnswer, "CheckBoxNoAnswer");
    Bind(*this, CheckBoxSeq, "CheckBoxSeq");
    Bind(*this, RadioGroupPattern, "RadioGroupPattern");
    Bind(*this, MemoNoted, "MemoNoted");
    Bind(*this, NoteMemo, "NoteMemo");
    Bind(*this, AnswerMemo, "AnswerMemo");
    Bind(*this, PanelTableResult, "PanelTableResult");
    Bind(*this, LabelSinglePar, "LabelSinglePar");
    Bind(*this, LabelSingle, "LabelSingle");
    Bind(*this, LabelSeqPar, "LabelSeqPar");
    Bind(*this, LabelSeq, "LabelSeq");
    Bind(*this, LabelSamePar, "LabelSamePar");
    Bind(*this, LabelSame, "LabelSame");
    Bind(*this, LabelTotalPar, "LabelTotalPar");
    Bind(*this, LabelTotal, "LabelTotal");
    Bind(*this, Bevel1, "Bevel1");
    Bind(*this, Bevel2, "Bevel2");
    Bind(*this, Bevel3, "Bevel3");
    Bind(*this, Bevel4, "Bevel4");
    Bind(*this, Panel2, "Panel2");
    Bind(*this, Panel1, "Panel1");
    Bind(*this, LabelInst, "LabelInst");
    Bind(*this, LabelrepeatNote, "LabelrepeatNote");
    Bind(*this, LabelVolume, "LabelVolume");
    Bind(*this, LabelNoteLength, "LabelNoteLength");
    Bind(*this, LabelLowNote, "LabelLowNote");
    Bind(*this, LabelKara, "LabelKara");
    Bind(*this, LabelHighNote, "LabelHighNote");
    Bind(*this, LabelKeyType, "LabelKeyType");
    Bind(*this, TimerNoteOff, "TimerNoteOff");
    Bind(*this, TimerRenzoku, "TimerRenzoku");
    Bind(*this, TimerRepeat, "TimerRepeat");
    Bind(*this, MainMenu1, "MainMenu1");
    Bind(*this, MenuFile, "MenuFile");
    Bind(*this, MenuFileExit, "MenuFileExit");
    Bind(*this, MenuSetting, "MenuSetting");
    Bind(*this, MenuSettingMidi, "MenuSettingMidi");
    Bind(*this, MenuSettingQuestion, "MenuSettingQuestion");
    Bind(*this, MenuSettingPractice, "MenuSettingPractice");
    Bind(*this, TimerAnswerNote, "TimerAnswerNote");
    Bind(*this, TimerLeadIn, "TimerLeadIn");
    Bind(*this, MenuHelp, "MenuHelp");
    Bind(*this, MenuHelpHelp, "MenuHelpHelp");
    Bind(*this, MenuHelpAbout, "MenuHelpAbout");
    for (size_t i = 0; i < KeyPanels.size(); ++i) {
        Bind(*this, KeyPanels[i], velunka::KeyboardKeys()[i].panelName);
    }
}

// Each handler is a lambda capturing this that forwards the sender to the member function; the
// keyboard, settings, score-details and journal groups are wired by their own methods.
void TFormMain::BindEvents() {
    ButtonStart->OnClick = [this](vcl::TObject* Sender) { ButtonStartClick(Sender); };
    ButtonStop->OnClick = [this](vcl::TObject* Sender) { ButtonStopClick(Sender); };
    ButtonRepeat->OnClick = [this](vcl::TObject* Sender) { ButtonRepeatClick(Sender); };
    ButtonRef->OnClick = [this](vcl::TObject* Sender) { ButtonRefClick(Sender); };
    TimerNoteOff->OnTimer = [this](vcl::TObject* Sender) { TimerNoteOffTimer(Sender); };
    TimerRenzoku->OnTimer = [this](vcl::TObject* Sender) { TimerRenzokuTimer(Sender); };
    TimerRepeat->OnTimer = [this](vcl::TObject* Sender) { TimerRepeatTimer(Sender); };
    TimerAnswerNote->OnTimer = [this](vcl::TObject* Sender) { TimerAnswerNoteTimer(Sender); };
    TimerLeadIn->OnTimer = [this](vcl::TObject* Sender) { TimerLeadInTimer(Sender); };
    MenuFileExit->OnClick = [this](vcl::TObject* Sender) { MenuFileExitClick(Sender); };
    MenuHelpHelp->OnClick = [this](vcl::TObject* Sender) { MenuHelpHelpClick(Sender); };
    MenuHelpAbout->OnClick = [this](vcl::TObject* Sender) { MenuHelpAboutClick(Sender); };
    BindKeyboardEvents();
    BindSettingsEvents();
    BindScoreDetailsEvents();
    BindJournalEvents();
}

std::string TFormMain::IntToString(std::int32_t value) const {
    return std::to_string(value);
}

std::int32_t TFormMain::StringToInt(const std::string& text) const {
    return vcl::StrToInt(text);
}

// Terminate ends the application loop; the entry function then tells its settings that the program
// ended, if FormMain is still set.
void TFormMain::MenuFileExitClick(vcl::TObject*) {
    vcl::Application->Terminate();
}
