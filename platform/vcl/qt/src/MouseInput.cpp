/*
 * Turns Qt mouse events into calls on a TControl. The button that changed is mapped to a
 * TMouseButton, and the keyboard modifiers plus the buttons held become a TShiftState. A press can
 * carry the double-click flag, a left release inside the given rectangle adds a Click before
 * MouseUp, and a move carries only the shift state and position. Presses and releases of buttons
 * other than left, right and middle are dropped.
 */
#include "MouseInput.h"

#include <optional>

namespace vcl::qt {

namespace {

// Any other button yields no value, and the callers then return without telling the control.
std::optional<TMouseButton> ButtonOf(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return mbLeft;
        case Qt::RightButton:
            return mbRight;
        case Qt::MiddleButton:
            return mbMiddle;
        default:
            return std::nullopt;
    }
}

TShiftState ShiftOf(const QMouseEvent& event) {
    TShiftState shift;
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (modifiers & Qt::ShiftModifier) shift.insert(ssShift);
    if (modifiers & Qt::ControlModifier) shift.insert(ssCtrl);
    if (modifiers & Qt::AltModifier) shift.insert(ssAlt);
    // The buttons held during the event, as Qt reports them, apart from event.button(), which is
    // the one that changed.
    const Qt::MouseButtons buttons = event.buttons();
    if (buttons & Qt::LeftButton) shift.insert(ssLeft);
    if (buttons & Qt::RightButton) shift.insert(ssRight);
    if (buttons & Qt::MiddleButton) shift.insert(ssMiddle);
    return shift;
}

}  // namespace

void DeliverMousePress(TControl& control, const QMouseEvent& event, bool doubleClick) {
    std::optional<TMouseButton> button = ButtonOf(event.button());
    if (!button) return;
    TShiftState shift = ShiftOf(event);
    if (doubleClick) shift.insert(ssDouble);
    // Qt gives the position as floating point; toPoint rounds it to whole pixels for the control's
    // int coordinates.
    const QPoint at = event.position().toPoint();
    control.MouseDown(*button, shift, at.x(), at.y());
}

void DeliverMouseRelease(TControl& control, const QMouseEvent& event, const QRect& inside) {
    std::optional<TMouseButton> button = ButtonOf(event.button());
    if (!button) return;
    const QPoint at = event.position().toPoint();
    // Click runs before MouseUp, so OnClick handlers see the state before OnMouseUp. A left
    // release outside the rectangle gives no click.
    if (*button == mbLeft && inside.contains(at)) control.Click();
    control.MouseUp(*button, ShiftOf(event), at.x(), at.y());
}

void DeliverMouseMove(TControl& control, const QMouseEvent& event) {
    const QPoint at = event.position().toPoint();
    control.MouseMove(ShiftOf(event), at.x(), at.y());
}

}  // namespace vcl::qt
