/*
 * Base behaviour of controls: parent links, inherited color and font, input checks and peers. A
 * control sits in its parent's controls_ list, and SetParent keeps that list and the peers in
 * step. Peers exist only where the parent chain has them: CreatePeers and ReleasePeers walk down
 * through TWinControl children, and peersCreated_ marks the subtrees that have them. Input methods
 * run only when the control and all its parents are visible and enabled and no other form is
 * modal, and then call their handlers through the application's Dispatch.
 */
#include <algorithm>

#include "Events.h"
#include "vcl/Backend.h"
#include "vcl/Controls.h"
#include "vcl/Forms.h"

namespace vcl {

// The font's change callback is FontChanged, so any edit of this font stops it following the
// parent's.
TControl::TControl(TComponent* AOwner) : TComponent(AOwner), font_([this] { FontChanged(); }) {}

TControl::~TControl() {
    // The peer goes before the control leaves its parent's list.
    peer_.reset();
    if (parent_ != nullptr) std::erase(parent_->controls_, this);
}

void TControl::SetParent(TWinControl* parent) {
    if (parent == parent_) return;
    // The peers are released before the move and recreated only if the new parent has its own;
    // under a parent without peers the control stays without.
    ReleasePeers();
    if (parent_ != nullptr) std::erase(parent_->controls_, this);
    parent_ = parent;
    if (parent_ != nullptr) parent_->controls_.push_back(this);
    if (ParentHasPeers()) CreatePeers();
    // Only the new parent is realigned here, not the old one.
    if (Align != alNone && parent_ != nullptr) parent_->Realign();
}

TForm* TControl::Form() const {
    const TControl* top = this;
    while (top->parent_ != nullptr) top = top->parent_;
    // Null when the top ancestor is no form, as for a control without a parent.
    return dynamic_cast<TForm*>(const_cast<TControl*>(top));
}

TColor TControl::EffectiveColor() const {
    const TControl* c = this;
    while (c->ParentColor && c->parent_ != nullptr) c = c->parent_;
    return c->Color;
}

const TFont& TControl::EffectiveFont() const {
    const TControl* c = this;
    while (c->ParentFont && c->parent_ != nullptr) c = c->parent_;
    return *c->Font;
}

void TControl::SetBounds(int left, int top, int width, int height) {
    Left = left;
    Top = top;
    Width = width;
    // Four separate property sets, each on its own.
    Height = height;
}

bool TControl::IsShowing() const {
    for (const TControl* c = this; c != nullptr; c = c->parent_) {
        if (!c->Visible) return false;
    }
    return true;
}

bool TControl::IsInputEnabled() const {
    for (const TControl* c = this; c != nullptr; c = c->parent_) {
        if (!c->Enabled) return false;
    }
    // After the enabled checks, a modal form elsewhere still blocks input.
    return FormTakesInput(Form());
}

bool TControl::InputAllowed() const {
    return IsShowing() && IsInputEnabled();
}

void TControl::Dispatch(const std::function<void()>& handler) {
    DispatchEvent(handler);
}

void TControl::Click() {
    if (!InputAllowed()) return;
    Dispatch([this] { DoClick(); });
}

void TControl::DoClick() {
    if (OnClick) OnClick(this);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (!InputAllowed()) return;
    // Dispatch runs the lambda before it returns, so capturing the parameters by reference holds.
    Dispatch([&] {
        if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
    });
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (!InputAllowed()) return;
    Dispatch([&] {
        if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
    });
}

// Pointer moves come by the hundred: without a handler they are not dispatched at all.
void TControl::MouseMove(TShiftState shift, int x, int y) {
    if (!OnMouseMove || !InputAllowed()) return;
    Dispatch([&] {
        if (OnMouseMove) OnMouseMove(this, shift, x, y);
    });
}

void TControl::MouseLeave() {
    if (!OnMouseLeave || !InputAllowed()) return;
    Dispatch([&] {
        if (OnMouseLeave) OnMouseLeave(this);
    });
}

void TControl::SetPeer(std::unique_ptr<ControlPeer> peer) {
    peer_ = std::move(peer);
}

void TControl::Changed(Change what) {
    if (peer_) peer_->Changed(what);
}

bool TControl::ParentHasPeers() const {
    return parent_ != nullptr && parent_->peersCreated_;
}

void TControl::CreatePeers() {
    // With no application nothing is created and peersCreated_ stays false.
    if (Application == nullptr) return;
    peersCreated_ = true;
    SetPeer(Application->GetBackend().CreatePeer(*this));
    if (auto* windowed = dynamic_cast<TWinControl*>(this)) {
        for (TControl* child : windowed->controls_) child->CreatePeers();
    }
}

void TControl::ReleasePeers() {
    // Children first, so no child peer outlives its parent's.
    if (auto* windowed = dynamic_cast<TWinControl*>(this)) {
        for (TControl* child : windowed->controls_) child->ReleasePeers();
    }
    peer_.reset();
    peersCreated_ = false;
}

void TControl::AlignChanged() {
    if (parent_ != nullptr) parent_->Realign();
}

void TControl::ColorChanged() {
    // A color set on the control itself stops it following the parent; SetQuietly keeps this from
    // firing a ParentColor change.
    ParentColor.SetQuietly(false);
    LookChanged(Change::Color);
}

void TControl::FontChanged() {
    ParentFont.SetQuietly(false);
    LookChanged(Change::Font);
}

void TControl::LookChanged(Change what) {
    Changed(what);
}

void TControl::LookChangedFromParent(Change what) {
    // A parent's change reaches only children still inheriting that property.
    if (InheritsLook(what)) LookChanged(what);
}

bool TControl::InheritsLook(Change what) const {
    // Any change other than Color is taken as a font change.
    return what == Change::Color ? ParentColor() : ParentFont();
}

}  // namespace vcl
