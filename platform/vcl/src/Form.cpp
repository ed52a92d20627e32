/*
 * A top-level form: client size and canvas, menu, normal or modal showing, and keyboard input.
 * ShowModal registers the form, shows it and lets the backend run events until ModalResult is set
 * or quit is requested; a guard then hides it, unregisters it and releases the keys held on the
 * form beneath. keysDown_ tracks presses, so repeats are dropped and each press gets one release,
 * from KeyUp or ReleaseKeys. Return and Escape click the first default or cancel button that takes
 * input.
 */
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <utility>

#include "Events.h"
#include "vcl/Backend.h"
#include "vcl/Forms.h"

namespace vcl {

namespace {

// The first button on the control (searched depth first) that is marked and takes input.
TButton* FindButton(const TWinControl& parent, const std::function<bool(const TButton&)>& marked) {
    for (TControl* child : parent.Controls()) {
        auto* button = dynamic_cast<TButton*>(child);
        if (button != nullptr && marked(*button) && button->IsShowing() &&
            button->IsInputEnabled()) {
            return button;
        }
        if (auto* windowed = dynamic_cast<TWinControl*>(child)) {
            // A match inside an earlier container wins over a later sibling.
            if (TButton* found = FindButton(*windowed, marked)) return found;
        }
    }
    return nullptr;
}

}  // namespace

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner) {
    // Forms start hidden and keep their own color and font instead of a parent's.
    Visible.SetQuietly(false);
    ParentColor.SetQuietly(false);
    ParentFont.SetQuietly(false);
}

TForm::~TForm() {
    // The menu's callback is detached so it can't call into the destroyed form.
    if (menu_ != nullptr) menu_->OnChange = nullptr;
    // Peers go before the form leaves the application's records.
    ReleasePeers();
    if (Application != nullptr) {
        if (Application->mainForm_ == this) Application->mainForm_ = nullptr;
        Application->RemoveModal(this);
    }
}

void TForm::SetClientSize(int width, int height) {
    // The same size again changes nothing and does not realign.
    if (width == clientWidth_ && height == clientHeight_) return;
    clientWidth_ = width;
    clientHeight_ = height;
    if (canvas_) canvas_->SetSize(width, height);
    Changed(Change::Geometry);
    Realign();
}

void TForm::SetMenu(TMainMenu* menu) {
    if (menu_ != nullptr) menu_->OnChange = nullptr;
    menu_ = menu;
    if (menu_ != nullptr) menu_->OnChange = [this] { Changed(Change::Menu); };
    Changed(Change::Menu);
}

TCanvas* TForm::Canvas() {
    if (!canvas_) {
        if (Application == nullptr) throw std::logic_error("a canvas needs the application");
        // Made on first use; drawing on it marks the canvas changed for the peer.
        canvas_ = std::make_unique<TCanvas>(Application->GetBackend(),
                                            [this](TRect) { Changed(Change::Canvas); });
        canvas_->SetSize(clientWidth_, clientHeight_);
        // The font is copied once; later changes of the form's font don't reach the canvas here.
        canvas_->Font->Assign(EffectiveFont());
    }
    return canvas_.get();
}

void TForm::Show() {
    if (!Visible.Set(true)) Changed(Change::Visible);
    if (!PeersCreated()) CreatePeers();
}

TModalResult TForm::ShowModal() {
    if (Application == nullptr) throw std::logic_error("a modal form needs the application");
    // Reset so a result from an earlier showing doesn't end the loop at once.
    ModalResult = mrNone;
    modal_ = true;
    Application->PushModal(this);
    // The guard's destructor runs also when RunModal throws.
    struct EndModal {
        TForm& form;
        ~EndModal() {
            form.Visible = false;
            Application->RemoveModal(&form);
            form.modal_ = false;
            TForm* beneath = Application->ActiveModalForm();
            if (beneath == nullptr) beneath = Application->MainForm();
            // Keys held on the form beneath got no KeyUp while the modal form blocked its input;
            // this sends their releases.
            if (beneath != nullptr) beneath->ReleaseKeys();
        }
    } endModal{*this};
    Show();
    Application->GetBackend().RunModal(*this);
    return ModalResult;
}

void TForm::Close() {
    if (modal_) {
        ModalResult = mrCancel;
    } else if (Application != nullptr && Application->MainForm() == this) {
        Application->Terminate();
    } else {
        Visible = false;
    }
}

void TForm::PressReturn() {
    if (TButton* button = FindButton(*this, [](const TButton& b) { return b.Default(); })) {
        button->Click();
    }
}

void TForm::PressEscape() {
    if (TButton* button = FindButton(*this, [](const TButton& b) { return b.Cancel(); })) {
        button->Click();
    }
}

void TForm::CloseRequested() {
    // The close box of a window behind a modal form does nothing.
    if (!FormTakesInput(this)) return;
    Close();
}

void TForm::UserResized(int clientWidth, int clientHeight) {
    SetClientSize(clientWidth, clientHeight);
}

void TForm::UserMoved(int left, int top) {
    Left.SetQuietly(left);
    Top.SetQuietly(top);
}

void TForm::KeyDown(TScanCode key, TShiftState shift) {
    if (!IsShowing() || !FormTakesInput(this)) return;
    // A press of a key already held is a repeat and is dropped.
    if (!keysDown_.insert(key).second) return;
    Dispatch([&] {
        if (OnKeyDown) OnKeyDown(this, key, shift);
    });
}

void TForm::KeyUp(TScanCode key) {
    // Releases of keys not recorded as pressed are dropped; a hidden form still gets the releases
    // of keys pressed while it showed.
    if (!FormTakesInput(this) || keysDown_.erase(key) == 0) return;
    Dispatch([&] {
        if (OnKeyUp) OnKeyUp(this, key, {});
    });
}

void TForm::ReleaseKeys() {
    // The set is emptied first, so handlers that press or release keys don't change the set being
    // walked.
    const std::set<TScanCode> held = std::exchange(keysDown_, {});
    for (TScanCode key : held) {
        Dispatch([&] {
            if (OnKeyUp) OnKeyUp(this, key, {});
        });
    }
}

}  // namespace vcl
