// velunka-screenshot OUTDIR: renders the main window, the About box, the settings dialogs and
// the help window to OUTDIR/main.png, about.png, midi-setting.png, question-setting.png,
// practice-setting.png and help.png, offscreen, with MIDI going to a log only; and the score
// details after a made-up session to score-details.png. With VELUNKA_SCREENSHOT_JOURNAL naming a
// journal, the details of every answer it kept go to score-details-all.png.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <string>

#include "app/HelpLocation.h"
#include "app/VelunkaMain.h"
#include "details/FormScoreDetails.h"
#include "details/KeyboardPicture.h"
#include "vcl/Backend.h"
#include "vcl/qt/QtBackend.h"

namespace {

// The Qt backend, except that message boxes are printed and modal forms are photographed and
// closed, so that nothing waits for a user.
class ScreenshotBackend : public vcl::Backend {
  public:
    ScreenshotBackend(std::unique_ptr<vcl::Backend> qt, std::filesystem::path outDir)
        : qt_(std::move(qt)), outDir_(std::move(outDir)) {}

    std::unique_ptr<vcl::ControlPeer> CreatePeer(vcl::TControl& control) override {
        return qt_->CreatePeer(control);
    }
    std::unique_ptr<vcl::TimerPeer> CreateTimer(vcl::TTimer& timer) override {
        return qt_->CreateTimer(timer);
    }
    void RunLoop() override {}
    void Quit() override {}
    void RunModal(vcl::TForm& form) override {
        static const std::map<std::string, std::string> files = {
            {"AboutBox", "about.png"},
            {"FormMidiSetting", "midi-setting.png"},
            {"FormSettingQuestion", "question-setting.png"},
            {"FormPracticeSetting", "practice-setting.png"},
        };
        const auto file = files.find(form.Name);
        modalSaved_ &= Save(form, file != files.end() ? file->second : form.Name + ".png");
        form.ModalResult = vcl::mrCancel;
    }
    void MessageBox(const std::string& title, const std::string& text, vcl::TMessageKind) override {
        std::cout << "message [" << title << "]: " << text << "\n";
    }
    void Sleep(unsigned milliseconds) override { qt_->Sleep(milliseconds); }
    vcl::TRect WorkArea() const override { return qt_->WorkArea(); }
    void Post(std::function<void()> call) override { qt_->Post(std::move(call)); }
    void ShowHelp(const vcl::HelpDocument& document, int command, int data) override {
        qt_->ShowHelp(document, command, data);
    }
    vcl::TRect DrawText(vcl::Image& image, int x, int y, const std::string& text,
                        const vcl::TFont& font, const vcl::TBrush& brush) override {
        return qt_->DrawText(image, x, y, text, font, brush);
    }

    bool Save(vcl::TForm& form, const std::string& name) {
        const std::string path = (outDir_ / name).string();
        const bool saved = vcl::qt::SaveScreenshot(form, path);
        std::cout << (saved ? "wrote " : "could not write ") << path << "\n";
        return saved;
    }

    bool ModalSaved() const { return modalSaved_; }

  private:
    std::unique_ptr<vcl::Backend> qt_;
    std::filesystem::path outDir_;
    bool modalSaved_ = true;
};

// A session of a learner who hears the white keys well around middle C, less so far from it,
// takes E for F and B for C, and loses the thread late in a sequence.
void MakeUpASession(velunka::ScoreDetails& details) {
    for (const velunka::KeyboardKey& key : velunka::KeyboardKeys()) {
        if (key.keyIndex < 36 || key.keyIndex > 62) continue;
        const int distance = key.keyIndex > 48 ? key.keyIndex - 48 : 48 - key.keyIndex;
        const int asked = key.black ? 3 : 10;
        const int wrong = std::min(asked, distance / 3 + (key.black ? 2 : 0));
        for (int i = 0; i < asked; ++i) {
            const int pressed = i < wrong ? key.keyIndex + 1 : key.keyIndex;
            details.NotePressed(key.keyIndex, pressed, 1 + i % 6);
        }
    }
    for (int i = 0; i < 6; ++i) details.NotePressed(52, 53, 0);
    for (int i = 0; i < 4; ++i) details.NotePressed(47, 48, 0);
    for (int type = 0; type < 13; ++type) {
        for (int question = 0; question < 1 + type % 4; ++question) {
            details.QuestionStarted();
            if ((question + type) % 3 == 0) details.ChordPressed(type, false, false);
            details.ChordPressed(type, true, true);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: velunka-screenshot OUTDIR\n";
        return 2;
    }
    const std::filesystem::path outDir = argv[1];
    std::filesystem::create_directories(outDir);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("VELUNKA_MIDI_OUT", "record:/dev/null", 1);

    std::string error;
    std::unique_ptr<vcl::Backend> qt = vcl::qt::CreateBackend(argc, argv, error);
    if (!qt) {
        std::cerr << "velunka-screenshot: " << error << "\n";
        return 1;
    }
    auto backend = std::make_unique<ScreenshotBackend>(std::move(qt), outDir);
    ScreenshotBackend& screenshots = *backend;
    vcl::TApplication application(std::move(backend));
    application.Title = "Velunka V0.8";
    application.HelpFile =
        std::string(VELUNKA_HELP_SOURCE_DIR) + "/" + HelpFileName(vcl::CurrentLanguage());
    application.CreateForm(FormMain);
    const char* journal = std::getenv("VELUNKA_SCREENSHOT_JOURNAL");
    if (journal != nullptr) FormMain->Journal.Open({.path = journal});
    FormMain->Show();

    bool ok = screenshots.Save(*FormMain, "main.png");
    FormMain->MenuHelpAbout->Click();
    FormMain->MenuSettingMidi->Click();
    FormMain->MenuSettingQuestion->Click();
    FormMain->MenuSettingPractice->Click();
    MakeUpASession(FormMain->Details);
    FormMain->MenuViewScoreDetails->Click();
    TFormScoreDetails& details = *FormMain->FormScoreDetails;
    const vcl::TRect e4 = velunka::PictureKeyRect(velunka::KeyboardKeys()[26]);
    details.MouseMove({}, e4.Left + 10, e4.Bottom - 10);
    ok &= screenshots.Save(details, "score-details.png");
    if (journal != nullptr) {
        details.ComboBoxPeriod->UserSelect(static_cast<int>(velunka::Period::All));
        ok &= screenshots.Save(details, "score-details-all.png");
    }
    FormMain->MenuHelpHelp->Click();
    const std::string helpPath = (outDir / "help.png").string();
    const bool helpSaved = vcl::qt::SaveHelpWindowScreenshot(helpPath);
    std::cout << (helpSaved ? "wrote " : "could not write ") << helpPath << "\n";
    return ok && screenshots.ModalSaved() && helpSaved ? 0 : 1;
}
