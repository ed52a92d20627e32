/*
 * Tests forms of a headless application, with the fixture creating a main form through CreateForm
 * before each test. The backend stands in for the screen: it records message boxes, help requests
 * and the quit request, and calls OnModal while a modal loop runs. In the table-driven cases a
 * script acts on the dialog from inside that loop and the test checks the result ShowModal
 * returns. Other tests cover non-modal forms, check boxes, lists, edits, message box titles and
 * the help file.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "HeadlessFixture.h"

namespace {

using vcl::TButton;
using vcl::TForm;

class Forms : public HeadlessFixture {
  protected:
    TForm* main = nullptr;
    // CreateForm fills main with the new form, which stays hidden until Run.
    Forms() { app_->CreateForm(main); }
};

TEST_F(Forms, RunShowsTheMainFormAndCloseBoxTerminates) {
    EXPECT_FALSE(main->Visible());
    app_->Run();
    EXPECT_TRUE(main->Visible());
    // Closing the main form ends the application, and the backend sees this as a request to quit.
    main->CloseRequested();
    EXPECT_TRUE(app_->Terminated());
    EXPECT_TRUE(backend_.QuitRequested());
}

struct ModalCase {
    std::string name;
    std::function<void(TForm& dialog, TButton& set, TButton& cancel)> script;
    vcl::TModalResult expected;
    int setClicks;
};

class ModalForm : public Forms, public ::testing::WithParamInterface<ModalCase> {};

TEST_P(ModalForm, EndsWithTheResultTheUserChose) {
    // Held by a unique_ptr, so the dialog's state can still be read after ShowModal returns.
    auto dialog = std::make_unique<TForm>(main);
    auto* set = Put<TButton>(dialog.get());
    // Set answers Return as the Default button and Cancel answers Escape, each carrying the result
    // that ends the dialog.
    set->Default = true;
    set->ModalResult = vcl::mrOk;
    auto* cancel = Put<TButton>(dialog.get());
    cancel->Cancel = true;
    cancel->ModalResult = vcl::mrCancel;
    int setClicks = 0;
    vcl::TModalResult resultSeenBySet = vcl::mrNone;
    set->OnClick = [&](vcl::TObject*) {
        ++setClicks;
        // The check below expects mrOk here, so the dialog's result must already be set when
        // OnClick runs.
        resultSeenBySet = dialog->ModalResult;
    };
    // The script runs inside ShowModal's loop and stands in for the user.
    backend_.OnModal = [&](TForm& form) { GetParam().script(form, *set, *cancel); };

    EXPECT_EQ(dialog->ShowModal(), GetParam().expected);
    EXPECT_EQ(setClicks, GetParam().setClicks);
    if (setClicks > 0) {
        EXPECT_EQ(resultSeenBySet, vcl::mrOk);
    }
    EXPECT_FALSE(dialog->Visible());
    EXPECT_FALSE(dialog->Modal());
    EXPECT_FALSE(app_->Terminated());
}

// A script that does nothing also ends with mrCancel, as does Return when Set is disabled, which
// then gets no click.
const ModalCase modalCases[] = {
    {"SetButton", [](TForm&, TButton& set, TButton&) { set.Click(); }, vcl::mrOk, 1},
    {"Return", [](TForm& d, TButton&, TButton&) { d.PressReturn(); }, vcl::mrOk, 1},
    {"Escape", [](TForm& d, TButton&, TButton&) { d.PressEscape(); }, vcl::mrCancel, 0},
    {"CancelButton", [](TForm&, TButton&, TButton& c) { c.Click(); }, vcl::mrCancel, 0},
    {"CloseBox", [](TForm& d, TButton&, TButton&) { d.CloseRequested(); }, vcl::mrCancel, 0},
    {"NoAnswer", [](TForm&, TButton&, TButton&) {}, vcl::mrCancel, 0},
    {"ReturnWithSetDisabled",
     [](TForm& d, TButton& set, TButton&) {
         set.Enabled = false;
         d.PressReturn();
     },
     vcl::mrCancel, 0},
};

INSTANTIATE_TEST_SUITE_P(Headless, ModalForm, ::testing::ValuesIn(modalCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(Forms, AFormShownWithoutALoopLeavesEveryFormTakingInputAndItsCloseBoxHidesIt) {
    app_->Run();
    auto* mainButton = Put<TButton>(main);
    auto* side = new TForm(main);
    auto* sideButton = Put<TButton>(side);
    int clicks = 0;
    mainButton->OnClick = [&](vcl::TObject*) { clicks += 1; };
    sideButton->OnClick = [&](vcl::TObject*) { clicks += 10; };

    side->Show();
    side->Show();
    EXPECT_TRUE(side->Visible());
    EXPECT_FALSE(side->Modal());
    // Show without a modal loop sets no active modal form, so both forms take input: 1 + 10 = 11
    // clicks.
    EXPECT_EQ(app_->ActiveModalForm(), nullptr);
    mainButton->Click();
    sideButton->Click();
    EXPECT_EQ(clicks, 11);

    // The side form's close box only hides it, unlike the main form's; its button then takes no
    // click and clicks stays 11.
    side->CloseRequested();
    EXPECT_FALSE(side->Visible());
    EXPECT_FALSE(app_->Terminated());
    sideButton->Click();
    EXPECT_EQ(clicks, 11);
    side->Show();
    EXPECT_TRUE(side->Visible());
}

TEST_F(Forms, ABitBtnOfKindOkClosesADialogWithOk) {
    auto dialog = std::make_unique<TForm>(main);
    auto* ok = Put<vcl::TBitBtn>(dialog.get());
    // Setting the kind gives the caption "OK", and the Return below ends the dialog with mrOk
    // through this button.
    ok->SetKind(vcl::bkOK);
    EXPECT_EQ(ok->Caption(), "OK");
    backend_.OnModal = [](TForm& form) { form.PressReturn(); };
    EXPECT_EQ(dialog->ShowModal(), vcl::mrOk);
}

TEST_F(Forms, ACheckBoxClickTogglesItBeforeTheHandler) {
    main->Show();
    auto* check = Put<vcl::TCheckBox>(main);
    bool seen = false;
    // Since the handler reads Checked, seen is true only if the toggle happens before the handler
    // runs.
    check->OnClick = [&](vcl::TObject*) { seen = check->Checked; };
    check->Click();
    EXPECT_TRUE(seen);
    check->Click();
    EXPECT_FALSE(check->Checked());
}

TEST_F(Forms, ListSelectionsByTheUserRunTheirHandlers) {
    main->Show();
    auto* combo = Put<vcl::TComboBox>(main);
    combo->Items->Assign({"ピアノ", "E. ピアノ"});
    std::string chosen;
    combo->OnChange = [&](vcl::TObject*) { chosen = combo->Text(); };
    // Setting ItemIndex in code does not run OnChange; only UserSelect does.
    combo->ItemIndex = 0;
    EXPECT_EQ(chosen, "");
    combo->UserSelect(1);
    EXPECT_EQ(chosen, "E. ピアノ");
    // An index past the two items leaves the text empty.
    combo->ItemIndex = 5;
    EXPECT_EQ(combo->Text(), "");

    auto* radio = Put<vcl::TRadioGroup>(main);
    radio->Items->Assign({"単音", "連続音", "同時音"});
    int clickedIndex = -1;
    radio->OnClick = [&](vcl::TObject*) { clickedIndex = radio->ItemIndex; };
    // The handler reads ItemIndex, so it sees 2 only if the new index is set before OnClick runs.
    radio->UserSelect(2);
    EXPECT_EQ(clickedIndex, 2);
}

TEST_F(Forms, AnEditTakesTheUsersTextAndReportsIt) {
    main->Show();
    auto* edit = Put<vcl::TEdit>(main);
    std::string seen;
    edit->OnChange = [&](vcl::TObject*) { seen = edit->Text; };
    edit->UserEdited("C4");
    EXPECT_EQ(seen, "C4");
}

TEST_F(Forms, MessageBoxesCarryTheApplicationTitle) {
    vcl::ShowMessage("データが正常な範囲を超えています");
    ASSERT_EQ(backend_.Messages().size(), 1u);
    EXPECT_EQ(backend_.Messages()[0].Title, "Test App");
    EXPECT_EQ(backend_.Messages()[0].Kind, vcl::TMessageKind::Information);
}

TEST_F(Forms, HelpOpensTheHelpFileOrSaysWhyNot) {
    // With no HelpFile set, HelpCommand fails without reaching the backend.
    EXPECT_FALSE(app_->HelpCommand(vcl::HELP_CONTENTS, 0));
    EXPECT_TRUE(backend_.HelpRequests().empty());

    const auto dir = std::filesystem::path(::testing::TempDir());
    const auto present = dir / "VELUNKAHELP.HLP";
    std::ofstream(present) << "<h1>目次</h1>\n";
    app_->HelpFile = present.string();
    EXPECT_TRUE(app_->HelpCommand(vcl::HELP_CONTENTS, 0));

    // A path inside a folder that does not exist; the request still reaches the backend, with an
    // error naming the file.
    app_->HelpFile = (dir / "missing" / "VELUNKAHELP.HLP").string();
    EXPECT_FALSE(app_->HelpCommand(vcl::HELP_CONTENTS, 0));

    // Two requests come in: the present file shown and the missing one reported, while the call
    // made with no HelpFile set added none.
    ASSERT_EQ(backend_.HelpRequests().size(), 2u);
    const auto& shown = backend_.HelpRequests()[0];
    EXPECT_TRUE(shown.Shown);
    EXPECT_EQ(shown.Command, vcl::HELP_CONTENTS);
    const auto& missing = backend_.HelpRequests()[1];
    EXPECT_FALSE(missing.Shown);
    EXPECT_NE(missing.Error.find(app_->HelpFile), std::string::npos);
    std::filesystem::remove(present);
}

}  // namespace
