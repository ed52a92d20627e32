/*
 * Checks the program's About box and help menu. Each About opens as a new modal form owned by the
 * main window, and it leaves the main window's components once it closes. The box keeps its
 * designed look. The Help item asks the backend to show the help file's contents whether or not
 * the file exists, and the program's own message count stays unchanged either way. The help file
 * for a language is looked for beside the program first, and otherwise at the configured path. The
 * fixture starts the program in SetUp, so each fixture test begins with the main window up, while
 * the HelpLocation test needs no program.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "ProgramFixture.h"
#include "app/AboutBox.h"
#include "app/HelpLocation.h"

namespace {

class HelpAboutTest : public ProgramTest {
  protected:
    void SetUp() override {
        // The base set-up runs before the program is started, so the main window exists in every
        // fixture test.
        ProgramTest::SetUp();
        StartProgram();
    }
};

TEST_F(HelpAboutTest, EachAboutIsAFreshWindowOwnedByTheMainWindow) {
    struct Seen {
        std::string caption;
        std::string text;
        vcl::TComponent* owner;
        bool modal;
    };
    std::vector<Seen> seen;
    // Each About that is shown is recorded, its label is changed, and OK is pressed. If the second
    // opening showed the changed text, the first box would have been reused.
    backend->OnModal = [&](vcl::TForm& form) {
        auto& about = dynamic_cast<TAboutBox&>(form);
        seen.push_back({about.Caption, about.Label1->Caption, about.Owner(), about.Modal()});
        about.Label1->Caption = "changed while shown";
        about.BitBtn1->Click();
    };
    // The main window's component count is compared after each click: the box must be gone from
    // its owner once it has closed.
    int componentsBefore = FormMain->ComponentCount();

    for (int i = 0; i < 2; ++i) {
        FormMain->MenuHelpAbout->Click();
        EXPECT_EQ(FormMain->ComponentCount(), componentsBefore) << "destroyed after it closed";
    }

    ASSERT_EQ(seen.size(), 2u);
    for (const Seen& s : seen) {
        EXPECT_EQ(s.caption, "Velunkaについて");
        // The space between the name and the version is the ideographic space.
        EXPECT_EQ(s.text, "Velunka　V0.8");
        EXPECT_EQ(s.owner, FormMain);
        EXPECT_TRUE(s.modal);
    }
}

TEST_F(HelpAboutTest, AboutBoxDesign) {
    // This box is built directly with FormMain as its owner and is never shown; only its design
    // values are read.
    TAboutBox about(FormMain);
    EXPECT_EQ(about.Color, vcl::clAqua);
    EXPECT_EQ(about.Font->Name(), "ＭＳ Ｐゴシック");
    // The label's effective font differs from the form's, so the label carries its own font.
    EXPECT_EQ(about.Label1->EffectiveFont().Name(), "ＭＳ ゴシック");
    EXPECT_EQ(about.Label1->EffectiveFont().Height, 15);
    EXPECT_EQ(about.BitBtn1->Kind(), vcl::bkOK);
    EXPECT_EQ(about.BitBtn1->Caption(), "OK");
    EXPECT_TRUE(about.BitBtn1->Default);
    EXPECT_EQ(about.BitBtn1->ModalResult, vcl::mrOk);
    EXPECT_EQ(about.BitBtn1->TabOrder, 0);
    EXPECT_EQ(about.Bevel1->Shape, vcl::bsFrame);
    EXPECT_EQ(about.Width, 244);
    EXPECT_EQ(about.Height, 200);
    EXPECT_EQ(about.Left, 200);
    EXPECT_EQ(about.Top, 107);
}

TEST_F(HelpAboutTest, HelpOpensTheHelpFileAtItsContentsWhetherOrNotItExists) {
    // There are two cases: a help file written just below, and one in a folder that is never
    // created.
    std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "velunka-help-test";
    std::filesystem::create_directories(dir);
    std::filesystem::path present = dir / "VELUNKAHELP.HLP";
    std::ofstream(present) << "<h1>目次</h1>\n";
    std::filesystem::path missing = dir / "missing" / "VELUNKAHELP.HLP";

    for (const auto& [file, readable] : {std::pair{present, true}, std::pair{missing, false}}) {
        SCOPED_TRACE(file.string());
        application->HelpFile = file.string();
        // The message count before the click lets the check below confirm that the program itself
        // shows no message box, even for a missing file.
        size_t messagesBefore = backend->Messages().size();

        FormMain->MenuHelpHelp->Click();

        ASSERT_FALSE(backend->HelpRequests().empty());
        const auto& request = backend->HelpRequests().back();
        EXPECT_EQ(request.File, file.string());
        EXPECT_EQ(request.Command, vcl::HELP_CONTENTS);
        EXPECT_EQ(request.Data, 0);
        // Whether the file could be shown is reported only through the help request's Shown flag.
        EXPECT_EQ(request.Shown, readable);
        EXPECT_EQ(backend->Messages().size(), messagesBefore) << "the help window reports it";
        EXPECT_FALSE(application->Terminated());
    }
    EXPECT_EQ(backend->HelpRequests().size(), 2u);
    std::filesystem::remove_all(dir);
}

TEST(HelpLocation, TheHelpOfTheLanguageBesideTheProgramElseTheOneOfTheConfiguredPrefix) {
    const std::filesystem::path prefix =
        std::filesystem::path(testing::TempDir()) / "velunka-help-location" / "moved prefix";
    std::filesystem::create_directories(prefix / "bin");
    std::filesystem::create_directories(prefix / "share" / "velunka");
    const std::string program = (prefix / "bin" / "velunka").string();
    // The Japanese file name has no suffix, and the English one ends in "_en".
    for (const auto& [language, name] : {std::pair{vcl::Language::Japanese, "VELUNKAHELP.HLP"},
                                         std::pair{vcl::Language::English, "VELUNKAHELP_en.HLP"}}) {
        SCOPED_TRACE(name);
        const std::filesystem::path beside = prefix / "share" / "velunka" / name;
        const std::string configured =
            (std::filesystem::path(VELUNKA_HELP_FILE).parent_path() / name).string();

        // The order of steps matters. With no file, the configured path is used. A folder of the
        // same name is still not taken. A real file beside the program is taken. An empty program
        // path falls back to the configured path even while that file exists.
        EXPECT_EQ(FindHelpFile(program, language), configured) << "no help file beside the program";
        std::filesystem::create_directory(beside);
        EXPECT_EQ(FindHelpFile(program, language), configured) << "a folder is no help file";
        std::filesystem::remove(beside);
        std::ofstream(beside) << "<h1>目次</h1>\n";
        EXPECT_EQ(FindHelpFile(program, language), beside.string());
        EXPECT_EQ(FindHelpFile("", language), configured)
            << "the system did not tell the program's path";
    }
    // With no program path, the Japanese help is exactly VELUNKA_HELP_FILE.
    EXPECT_EQ(FindHelpFile("", vcl::Language::Japanese), VELUNKA_HELP_FILE);

    // Removing the parent of the prefix takes the "moved prefix" folder with it.
    std::filesystem::remove_all(prefix.parent_path());
}

}  // namespace
