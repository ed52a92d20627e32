/*
 * Mirrors a TForm into a Qt top-level window. FormWindow passes the window's resize, move, close,
 * key and deactivation events to the FormPeer, which hands them on to the form, while Mirror
 * applies the form's changes (size, place, visibility, caption, menu, border) to the window.
 * ResizeToClient and WindowResized share requestedClient_, so a resize the peer made itself is not
 * reported back as the user's. Keys go through the KeyRepeatFilter, whose held-back releases run
 * the form's KeyUp. The tab chain is rebuilt by one queued call for each burst of
 * ScheduleFocusChain calls.
 */
#include "FormPeer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <limits>
#include <vector>

#include "Convert.h"
#include "MouseInput.h"

namespace vcl::qt {

namespace {

// The top-level window; until SetPeer runs at the end of FormPeer's constructor, its events reach
// only QWidget.
class FormWindow : public QWidget {
  public:
    void SetPeer(FormPeer* peer) { peer_ = peer; }

  protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        if (peer_ != nullptr) peer_->WindowResized();
    }
    void moveEvent(QMoveEvent* event) override {
        QWidget::moveEvent(event);
        if (peer_ != nullptr) peer_->WindowMoved();
    }
    void closeEvent(QCloseEvent* event) override {
        event->ignore();  // whether the form closes is the form's decision
        if (peer_ != nullptr) peer_->CloseRequested();
    }
    void keyPressEvent(QKeyEvent* event) override {
        // Return, Enter and Escape are taken for the Default and Cancel buttons and go no further;
        // auto-repeated presses of other keys are not reported as KeyDown but still reach QWidget.
        if (peer_ != nullptr && peer_->KeyPressed(event->key())) return;
        if (peer_ != nullptr && !event->isAutoRepeat()) peer_->KeyDown(*event);
        QWidget::keyPressEvent(event);
    }
    void keyReleaseEvent(QKeyEvent* event) override {
        if (peer_ != nullptr && !event->isAutoRepeat()) peer_->KeyUp(*event);
        QWidget::keyReleaseEvent(event);
    }
    void changeEvent(QEvent* event) override {
        QWidget::changeEvent(event);
        // Once the window is no longer active, key releases may go to another window, so every key
        // held is released.
        if (peer_ != nullptr && event->type() == QEvent::ActivationChange && !isActiveWindow()) {
            peer_->Deactivated();
        }
    }

  private:
    FormPeer* peer_ = nullptr;
};

// The pointer is tracked over it (also with no button down) for the form's hover events.
class ClientArea : public QWidget {
  public:
    ClientArea(TForm& form, QWidget* parent) : QWidget(parent), form_(form) {
        setMouseTracking(true);
    }

  protected:
    void mouseMoveEvent(QMouseEvent* event) override { DeliverMouseMove(form_, *event); }
    void leaveEvent(QEvent*) override { form_.MouseLeave(); }
    // Fills the area with the form's colour, then draws the canvas's retained picture at the
    // top-left corner; an empty picture leaves only the colour.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), ToQColor(form_.EffectiveColor()));
        const Image& picture = form_.Canvas()->Picture();
        if (picture.Width <= 0 || picture.Height <= 0) return;
        // The QImage wraps the pixels without copying them: 4 bytes per pixel as ARGB32, with rows
        // Width * 4 bytes apart (a 200-pixel-wide picture has 800-byte rows).
        const QImage drawn(reinterpret_cast<const uchar*>(picture.Pixels.data()), picture.Width,
                           picture.Height, picture.Width * 4, QImage::Format_ARGB32);
        painter.drawImage(0, 0, drawn);
    }

  private:
    TForm& form_;
};

// Appends the focus targets of parent's windowed descendants, depth first, in TabOrder order. A
// target that takes tab focus but whose control has TabStop false is switched to click focus, so
// Tab skips it. The children of a skipped control are still collected.
void CollectTabOrder(const TWinControl& parent, std::vector<QWidget*>& out) {
    std::vector<TControl*> children = parent.Controls();
    auto rank = [](const TControl* c) {
        auto* windowed = dynamic_cast<const TWinControl*>(c);
        // Controls that are not windowed, or have a negative TabOrder, sort last, and stable_sort
        // keeps their Controls order: TabOrder 2, a label and TabOrder 0 come out as 0, 2, label.
        return windowed == nullptr || windowed->TabOrder < 0 ? std::numeric_limits<int>::max()
                                                             : windowed->TabOrder();
    };
    std::stable_sort(children.begin(), children.end(),
                     [&](const TControl* a, const TControl* b) { return rank(a) < rank(b); });
    for (TControl* child : children) {
        auto* windowed = dynamic_cast<TWinControl*>(child);
        WidgetPeer* peer = WidgetPeerOf(*child);
        if (windowed == nullptr || peer == nullptr) continue;
        QWidget* target = peer->FocusTarget();
        if (target != nullptr && (target->focusPolicy() & Qt::TabFocus)) {
            if (windowed->TabStop) {
                out.push_back(target);
            } else {
                target->setFocusPolicy(Qt::ClickFocus);
            }
        }
        CollectTabOrder(*windowed, out);
    }
}

}  // namespace

// client_ becomes a child of the window, the menu mirror's callback resizes the window to the
// client, and a release held back by the filter runs the form's KeyUp; SetPeer comes last, once
// every member is built.
FormPeer::FormPeer(TForm& form)
    : WidgetPeer(form, new FormWindow),
      form_(form),
      client_(new ClientArea(form, Widget())),
      menu_(*Widget(), [this] { ResizeToClient(); }),
      repeats_([this](unsigned scanCode) { form_.KeyUp(scanCode); }) {
    static_cast<FormWindow*>(Widget())->SetPeer(this);
}

void FormPeer::Mirror(Change what) {
    QWidget& window = *Window();
    switch (what) {
        // Resized before it is placed, since centring uses the frame's size.
        case Change::Geometry:
            ResizeToClient();
            Place();
            break;
        case Change::Visible:
            ApplyVisible();
            break;
        case Change::Enabled:
            window.setEnabled(form_.Enabled);
            break;
        case Change::Caption:
            window.setWindowTitle(ToQString(form_.Caption));
            break;
        case Change::Canvas:
            client_->update();
            break;
        case Change::Menu:
            menu_.Sync(form_.Menu());
            ResizeToClient();
            break;
        case Change::Style:
            ApplyBorder();
            break;
        default:
            WidgetPeer::Mirror(what);
            break;
    }
}

void FormPeer::ApplyLook() {
    ApplyControlLook(*client_, form_);
    client_->update();
}

// The menu bar takes the window's top menuHeight pixels and the client area the rest, never less
// than 0 high: a 300-pixel window with a 20-pixel bar gets a client 280 high at y 20.
void FormPeer::LayOut() {
    QWidget& window = *Window();
    const int menuHeight = menu_.Height();
    if (QMenuBar* bar = menu_.Bar()) bar->setGeometry(0, 0, window.width(), menuHeight);
    client_->setGeometry(0, menuHeight, window.width(), std::max(0, window.height() - menuHeight));
}

void FormPeer::ResizeToClient() {
    // Recorded before resizing, so that WindowResized, run by the resize, finds this size and does
    // not report it as the user's.
    requestedClient_ = QSize(form_.ClientWidth(), form_.ClientHeight());
    // The outer size is the client plus the menu bar. A sizeable form is only resized; any other
    // border style fixes the window at that size.
    const QSize outer(requestedClient_.width(), requestedClient_.height() + menu_.Height());
    if (form_.BorderStyle == bsSizeable) {
        Window()->resize(outer);
    } else {
        Window()->setFixedSize(outer);
    }
    LayOut();
}

void FormPeer::Place() {
    QWidget& window = *Window();
    // Centres the frame, title included, in the screen's available area; without a screen the
    // form's Left and Top are used.
    if (form_.Position == poScreenCenter && window.screen() != nullptr) {
        QRect placed(QPoint(), window.frameGeometry().size());
        placed.moveCenter(window.screen()->availableGeometry().center());
        window.move(placed.topLeft());
    } else {
        window.move(form_.Left, form_.Top);
    }
}

void FormPeer::ApplyBorder() {
    // Turning sizeable lifts the fixed size that an earlier border style set, before the window is
    // resized.
    if (form_.BorderStyle == bsSizeable) {
        Window()->setMinimumSize(0, 0);
        Window()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    ResizeToClient();
}

void FormPeer::ApplyVisible() {
    QWidget& window = *Window();
    if (!form_.Visible) {
        window.hide();
        return;
    }
    // ApplicationModal makes Qt block input to every other window while the form is shown.
    const Qt::WindowModality modality = form_.Modal() ? Qt::ApplicationModal : Qt::NonModal;
    if (window.windowModality() != modality) {
        window.hide();  // modality changes take effect only while hidden
        window.setWindowModality(modality);
    }
    QWidget* owner = QApplication::activeWindow();
    if (form_.Modal() && owner != nullptr && owner != &window) {
        // A window manager then keeps the dialog above the window it belongs to.
        window.winId();
        window.windowHandle()->setTransientParent(owner->windowHandle());
    }
    window.show();
    window.raise();
    window.activateWindow();
}

void FormPeer::WindowResized() {
    LayOut();
    const QSize client = client_->size();
    // A resize made by ResizeToClient brings the client to requestedClient_ and stops here; any
    // other size is taken as the user's, recorded and passed on to the form.
    if (client == requestedClient_) return;
    requestedClient_ = client;
    form_.UserResized(client.width(), client.height());
}

// The frame's corner, which is what Place moves.
void FormPeer::WindowMoved() {
    const QPoint corner = Window()->pos();
    form_.UserMoved(corner.x(), corner.y());
}

// True when the key was used: both Return keys press the Default button, Escape the Cancel button.
bool FormPeer::KeyPressed(int key) {
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            form_.PressReturn();
            return true;
        case Qt::Key_Escape:
            form_.PressEscape();
            return true;
        default:
            return false;
    }
}

void FormPeer::KeyDown(const QKeyEvent& event) {
    // A press the filter reads as a repeat is dropped; Press also sends any release still held
    // back before this key goes down.
    if (!repeats_.Press(event.nativeScanCode(), event.timestamp())) return;
    TShiftState shift;
    if (event.modifiers() & Qt::ShiftModifier) shift.insert(ssShift);
    if (event.modifiers() & Qt::AltModifier) shift.insert(ssAlt);
    if (event.modifiers() & Qt::ControlModifier) shift.insert(ssCtrl);
    form_.KeyDown(event.nativeScanCode(), shift);
}

void FormPeer::KeyUp(const QKeyEvent& event) {
    // The release is held back: the filter sends it after its delay, or drops it when a press of
    // the same key with the same timestamp follows, as a repeat's does.
    repeats_.Release(event.nativeScanCode(), event.timestamp());
}

void FormPeer::Deactivated() {
    // Any release held back goes out first, then the form releases every key it still holds.
    repeats_.Flush();
    form_.ReleaseKeys();
}

void FormPeer::ScheduleFocusChain() {
    // However many calls come before the queued call runs, the chain is rebuilt only once, after
    // the code now adding controls has returned.
    if (focusChainPending_) return;
    focusChainPending_ = true;
    QMetaObject::invokeMethod(
        Window(),
        [this] {
            focusChainPending_ = false;
            UpdateFocusChain();
        },
        Qt::QueuedConnection);
}

void FormPeer::UpdateFocusChain() {
    std::vector<QWidget*> chain;
    CollectTabOrder(form_, chain);
    // setTabOrder(a, b) puts b right after a, so linking neighbours orders the whole chain.
    for (size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
    // Focus already placed is kept; otherwise the first target that is enabled and would be
    // visible with its window takes it.
    if (Window()->focusWidget() != nullptr) return;
    auto first = std::find_if(chain.begin(), chain.end(), [](QWidget* w) {
        return w->isEnabled() && w->isVisibleTo(w->window());
    });
    if (first != chain.end()) (*first)->setFocus(Qt::TabFocusReason);
}

// Null when the form's peer is no FormPeer.
FormPeer* FormPeerOf(const TForm& form) {
    return dynamic_cast<FormPeer*>(form.Peer());
}

}  // namespace vcl::qt
