/*
 * Drives controls of a headless application through its dispatcher and checks what reaches their
 * handlers. Each test gets a fresh form holding one button, and its handlers are lambdas that
 * count or record calls. The backend records message boxes and queued posted calls, so results are
 * checked without a screen. The tests cover how exceptions of the library's own kinds thrown by a
 * handler become one error box while others propagate, and how posted calls wait for the loop.
 * They also check that a disabled or hidden parent, a hidden or disabled form or an open modal
 * form keeps input from handlers.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "HeadlessFixture.h"

namespace {

using vcl::TButton;
using vcl::TForm;
using vcl::TObject;

// NewForm and Put come from HeadlessFixture; the button is named "Button" on the fresh form.
class Dispatcher : public HeadlessFixture {
  protected:
    TForm* form = NewForm();
    TButton* button = Put<TButton>(form, "Button");
};

TEST_F(Dispatcher, AnExceptionInAHandlerBecomesOneErrorBoxAndTheProgramGoesOn) {
    int clicks = 0;
    // Only the first click throws; the second runs normally, which shows the dispatcher caught the
    // error and went on.
    button->OnClick = [&](TObject*) {
        ++clicks;
        if (clicks == 1) throw vcl::EConvertError("'x' は整数ではありません");
    };
    button->Click();
    button->Click();
    EXPECT_EQ(clicks, 2);
    // Exactly one box appears: the throwing click shows it and the second click adds none.
    ASSERT_EQ(backend_.Messages().size(), 1u);
    const auto& box = backend_.Messages()[0];
    // The box takes the application's title from the fixture and the exception's text unchanged.
    EXPECT_EQ(box.Title, "Test App");
    EXPECT_EQ(box.Text, "'x' は整数ではありません");
    EXPECT_EQ(box.Kind, vcl::TMessageKind::Error);
}

TEST_F(Dispatcher, OtherExceptionsPropagate) {
    // std::runtime_error is not one of the library's exception kinds, so it leaves Click and no
    // box is shown.
    button->OnClick = [](TObject*) { throw std::runtime_error("not ours"); };
    EXPECT_THROW(button->Click(), std::runtime_error);
    EXPECT_TRUE(backend_.Messages().empty());
}

TEST_F(Dispatcher, PostedCallsRunInOrderWhenTheLoopComesToThemAndTheirExceptionsAreShown) {
    std::vector<int> ran;
    // Posts from another thread; Post only queues, so nothing runs until this thread advances the
    // backend.
    std::thread poster([&] {
        for (int i = 1; i <= 3; ++i) {
            app_->Post([&, i] {
                ran.push_back(i);
                if (i == 2) throw vcl::EConvertError("posted");
            });
        }
    });
    poster.join();
    // After join the three calls are queued but none has run, so ran has not yet been touched by
    // any of them.
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(backend_.PostedCount(), 3u);

    // Advance(0) lets the loop drain the queue without moving time; the throw in call 2 is shown
    // as a box and call 3 still runs.
    backend_.Advance(0);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(backend_.Messages().size(), 1u);
    EXPECT_EQ(backend_.Messages()[0].Text, "posted");

    // A posted call that posts another; RunPosted must also run the one queued meanwhile, so 5
    // ends up last.
    app_->Post([&] { app_->Post([&] { ran.push_back(5); }); });
    backend_.RunPosted();
    EXPECT_EQ(ran.back(), 5);
}

// One way of cutting input off, where apply changes the form or the panel before the controls are
// used.
struct Blocker {
    std::string name;
    std::function<void(TForm& form, vcl::TPanel& panel)> apply;
};

class BlockedInput : public Dispatcher, public ::testing::WithParamInterface<Blocker> {};

// Every entry point, each on its own control on a panel of the form.
TEST_P(BlockedInput, NoEntryPointReachesItsHandler) {
    // Every control goes on the panel, so the panel blockers reach each of them directly and the
    // form blockers reach them through the form.
    auto* panel = Put<vcl::TPanel>(form, "Panel");
    auto* onPanel = Put<TButton>(panel, "PanelButton");
    // As Default, the button turns PressReturn on the form into a click, which is one more entry
    // point to block.
    onPanel->Default = true;
    auto* edit = Put<vcl::TEdit>(panel);
    auto* upDown = Put<vcl::TUpDown>(panel);
    // Tying the up-down to the edit makes arrow keys on the edit and steps on the up-down entry
    // points too.
    upDown->SetAssociate(edit);
    auto* combo = Put<vcl::TComboBox>(panel);
    combo->Items->Add("one");
    auto* radio = Put<vcl::TRadioGroup>(panel);
    radio->Items->Add("one");
    auto* check = Put<vcl::TCheckBox>(panel);
    int handled = 0;
    const auto count = [&](TObject*) { ++handled; };
    const auto countMouse = [&](TObject*, vcl::TMouseButton, vcl::TShiftState, int, int) {
        ++handled;
    };
    onPanel->OnClick = count;
    onPanel->OnMouseDown = countMouse;
    onPanel->OnMouseUp = countMouse;
    onPanel->OnMouseMove = [&](TObject*, vcl::TShiftState, int, int) { ++handled; };
    onPanel->OnMouseLeave = count;
    // The edit must still show "0" after the blocked edits below.
    edit->Text = "0";
    edit->OnChange = count;
    upDown->OnClick = [&](TObject*, vcl::TUDBtnType) { ++handled; };
    combo->OnChange = count;
    radio->OnClick = count;
    check->OnClick = count;

    // The blocker is applied after every handler is set, so it alone stands between the calls
    // below and their handlers.
    GetParam().apply(*form, *panel);
    onPanel->Click();
    onPanel->MouseDown(vcl::mbLeft, {}, 1, 1);
    onPanel->MouseUp(vcl::mbLeft, {}, 1, 1);
    onPanel->MouseMove({}, 1, 1);
    onPanel->MouseLeave();
    form->PressReturn();
    edit->UserEdited("7");
    edit->UserArrowKey(true);
    upDown->UserStep(vcl::btNext);
    combo->UserSelect(0);
    radio->UserSelect(0);
    check->Click();

    // Besides no handler running, no state may change: the edit keeps "0", the up-down 0, both
    // lists no selection (-1) and the check box unchecked.
    EXPECT_EQ(handled, 0);
    EXPECT_EQ(edit->Text(), "0");
    EXPECT_EQ(upDown->Position(), 0);
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(radio->ItemIndex(), -1);
    EXPECT_FALSE(check->Checked());
}

const Blocker blockers[] = {
    {"ParentDisabled", [](TForm&, vcl::TPanel& panel) { panel.Enabled = false; }},
    {"ParentHidden", [](TForm&, vcl::TPanel& panel) { panel.Visible = false; }},
    {"FormHidden", [](TForm& form, vcl::TPanel&) { form.Visible = false; }},
    {"FormDisabled", [](TForm& form, vcl::TPanel&) { form.Enabled = false; }},
    {"BehindAModalForm",
     [](TForm&, vcl::TPanel&) {
         // The dialog is shown and pushed as modal, so the main form and its panel sit behind it.
         auto* dialog = new TForm(vcl::Application);
         dialog->Show();
         vcl::Application->PushModal(dialog);
     }},
};

// The name field becomes the test's suffix, for example .../ParentHidden.
INSTANTIATE_TEST_SUITE_P(Headless, BlockedInput, ::testing::ValuesIn(blockers),
                         [](const auto& info) { return info.param.name; });

TEST_F(Dispatcher, ADisabledOrHiddenControlTakesNoClickButItsSiblingsDo) {
    auto* sibling = Put<TButton>(form);
    int clicks = 0;
    button->OnClick = [&](TObject*) { ++clicks; };
    sibling->OnClick = [&](TObject*) { clicks += 10; };
    button->Enabled = false;
    button->Click();
    sibling->Click();
    button->Enabled = true;
    button->Visible = false;
    button->Click();
    // Only the sibling counts, giving 10 from its click and nothing from the disabled click or the
    // hidden one.
    EXPECT_EQ(clicks, 10);
}

TEST_F(Dispatcher, PointerMovesAndLeavingReachTheirHandlersThroughTheDispatcher) {
    std::vector<std::string> seen;
    // Records sender, position and whether the left button is in the shift state, then throws for
    // a negative x.
    form->OnMouseMove = [&](TObject* sender, vcl::TShiftState shift, int x, int y) {
        seen.push_back((sender == form ? "move " : "? ") + std::to_string(x) + "," +
                       std::to_string(y) + (shift.contains(vcl::ssLeft) ? " left" : ""));
        if (x < 0) throw vcl::Exception("off the form");
    };
    form->OnMouseLeave = [&](TObject*) { seen.push_back("leave"); };
    form->MouseMove({}, 3, 4);
    form->MouseMove({vcl::ssLeft}, 5, 6);
    // x = -1 throws after being recorded, yet MouseLeave still reaches its handler and exactly one
    // error box results.
    form->MouseMove({}, -1, 0);
    form->MouseLeave();
    EXPECT_EQ(seen, (std::vector<std::string>{"move 3,4", "move 5,6 left", "move -1,0", "leave"}));
    ASSERT_EQ(backend_.Messages().size(), 1u);
    EXPECT_EQ(backend_.Messages()[0].Text, "off the form");
}

TEST_F(Dispatcher, WhileAModalFormIsOpenOnlyItsControlsTakeInput) {
    int mainClicks = 0;
    int dialogClicks = 0;
    button->OnClick = [&](TObject*) { ++mainClicks; };
    auto* dialog = new TForm(app_.get());
    auto* ok = Put<TButton>(dialog);
    ok->ModalResult = vcl::mrOk;
    ok->OnClick = [&](TObject*) { ++dialogClicks; };
    auto* item = new vcl::TMenuItem(form);
    auto* menu = new vcl::TMainMenu(form);
    menu->Items->Add(item);
    form->SetMenu(menu);
    int menuClicks = 0;
    item->OnClick = [&](TObject*) { ++menuClicks; };

    // Runs while ShowModal is in progress: there the main button, the menu item and the main
    // form's close box must be ignored. Only ok runs, and its ModalResult of mrOk ends the loop.
    backend_.OnModal = [&](TForm& modal) {
        EXPECT_EQ(app_->ActiveModalForm(), &modal);
        button->Click();
        item->Click();
        form->CloseRequested();
        ok->Click();
    };
    EXPECT_EQ(dialog->ShowModal(), vcl::mrOk);
    EXPECT_EQ(mainClicks, 0);
    EXPECT_EQ(menuClicks, 0);
    EXPECT_EQ(dialogClicks, 1);
    // The close box sent to the main form while the dialog was up left it visible.
    EXPECT_TRUE(form->Visible());
    EXPECT_FALSE(dialog->Visible());
    EXPECT_EQ(app_->ActiveModalForm(), nullptr);
    // Once the dialog is closed, the main form's button and menu take clicks again.
    button->Click();
    item->Click();
    EXPECT_EQ(mainClicks, 1);
    EXPECT_EQ(menuClicks, 1);
}

TEST_F(Dispatcher, AMenuItemUnderADisabledMenuTakesNoClick) {
    auto* menu = new vcl::TMainMenu(form);
    auto* settings = new vcl::TMenuItem(form);
    auto* midi = new vcl::TMenuItem(form);
    menu->Items->Add(settings);
    settings->Add(midi);
    int clicks = 0;
    midi->OnClick = [&](TObject*) { ++clicks; };
    // Disabling the parent item blocks the child's click even though the child itself stays
    // enabled.
    settings->Enabled = false;
    midi->Click();
    settings->Enabled = true;
    midi->Click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(Dispatcher, MenuChangesReachTheFormThatShowsTheMenu) {
    struct CountingPeer : vcl::ControlPeer {
        int& menuChanges;
        explicit CountingPeer(int& n) : menuChanges(n) {}
        // Counts only changes of kind Menu, with the bool adding 0 or 1.
        void Changed(vcl::Change what) override { menuChanges += what == vcl::Change::Menu; }
    };
    int menuChanges = 0;
    form->SetPeer(std::make_unique<CountingPeer>(menuChanges));
    auto* menu = new vcl::TMainMenu(form);
    auto* file = new vcl::TMenuItem(form);
    form->SetMenu(menu);
    menu->Items->Add(file);
    file->Caption = "ファイル(&F)";
    file->Enabled = false;
    file->Enabled = false;
    EXPECT_EQ(menuChanges, 4);
}

}  // namespace
