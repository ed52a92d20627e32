// The components' state shows in the widgets and in what they paint.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include "Convert.h"
#include "QtTestSupport.h"

namespace vcl::qt::test {
namespace {

// Renders the widget again on each call and reads one pixel in the widget's own coordinates, so it
// sees changes made after the form was shown.
QColor PixelAt(QWidget& widget, int x, int y) {
    return widget.grab().toImage().pixelColor(x, y);
}

TEST(Properties, FormWindowHasItsCaptionPlaceAndClientSize) {
    auto form = MakeForm(772, 504);
    form->Caption = "Velunka　V0.8";
    form->Color = clNavy;
    ShowAndWait(*form);

    EXPECT_EQ(WindowOf(*form).windowTitle().toStdString(), "Velunka　V0.8");
    EXPECT_EQ(WindowOf(*form).pos(), QPoint(40, 30));
    EXPECT_EQ(ClientOf(*form).size(), QSize(772, 504));
    // clNavy shows as RGB 0,0,128 deep inside the client area.
    EXPECT_EQ(PixelAt(ClientOf(*form), 700, 400), QColor(0, 0, 128));

    // Left and Top move the window that is already shown at once, with no event processing in
    // between.
    form->Left = 189;
    form->Top = 105;
    EXPECT_EQ(WindowOf(*form).pos(), QPoint(189, 105));
}

// The place a window was moved to shows in the form; the screen's work area is the Qt screen's.
TEST(Properties, MovingTheWindowMovesTheFormAndTheWorkAreaIsTheScreens) {
    auto form = MakeForm(300, 200);
    ShowAndWait(*form);
    // The move happens on the Qt side, and processing the events carries it back into the form's
    // Left and Top.
    WindowOf(*form).move(220, 140);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->Left, 220);
    EXPECT_EQ(form->Top, 140);

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const TRect area = Application->WorkArea();
    // WorkArea's Right and Bottom lie one past the last pixel, while QRect's bottom-right corner
    // is inclusive, hence the - 1. For example, a 1024 by 768 screen gives Right 1024 and a QRect
    // right edge of 1023.
    EXPECT_EQ(QRect(QPoint(area.Left, area.Top), QPoint(area.Right - 1, area.Bottom - 1)), screen);
    EXPECT_GT(area.Right - area.Left, 0);
}

TEST(Properties, ResizingTheWindowResizesTheClientAndMovesOnlyTheBottomPanel) {
    auto form = MakeForm(300, 200);
    auto* status = Place<TPanel>(*form, *form, 0, 164, 300, 36);
    // The status panel stays 36 high at the bottom: at the new client height of 260 it moves to y
    // 224 (260 - 36) and widens to 400.
    status->Align = alBottom;
    auto* key = Place<TPanel>(*form, *form, 105, 65, 21, 91);
    ShowAndWait(*form);

    WindowOf(*form).resize(400, 260);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->ClientWidth(), 400);
    EXPECT_EQ(form->ClientHeight(), 260);
    EXPECT_EQ(WidgetFor(*status).geometry(), QRect(0, 224, 400, 36));
    // The key has no Align, so its geometry stays exactly as placed.
    EXPECT_EQ(WidgetFor(*key).geometry(), QRect(105, 65, 21, 91));
}

TEST(Properties, LabelShowsCaptionColoursAndFont) {
    auto form = MakeForm(200, 100);
    auto* label = Place<TLabel>(*form, *form, 10, 20, 130, 19);
    label->Caption = "参照モード";
    label->Color = clLime;
    // The design face resolves to IPAGothic, as checked below.
    label->Font->Name = "ＭＳ ゴシック";
    label->Font->Height = 19;
    label->Font->Color = clNavy;
    label->Font->Style = {fsUnderline};
    ShowAndWait(*form);

    auto& widget = WidgetFor<QLabel>(*label);
    EXPECT_EQ(widget.text().toStdString(), "参照モード");
    EXPECT_EQ(widget.geometry(), QRect(10, 20, 130, 19));
    // clLime becomes the palette's Window colour, and clNavy becomes its WindowText colour.
    EXPECT_EQ(widget.palette().color(QPalette::Window), QColor(0, 255, 0));
    EXPECT_EQ(widget.palette().color(QPalette::WindowText), QColor(0, 0, 128));
    EXPECT_EQ(widget.font().pixelSize(), 19);
    EXPECT_TRUE(widget.font().underline());
    EXPECT_EQ(QFontInfo(widget.font()).family().toStdString(), "IPAGothic");
    // Near the label's right edge, past the text, the background is painted with the label's
    // Color.
    EXPECT_EQ(PixelAt(widget, 125, 10), QColor(0, 255, 0));

    label->Caption = "単音";
    // Caption and Visible changes made after the show reach the widget at once.
    label->Visible = false;
    EXPECT_EQ(widget.text().toStdString(), "単音");
    EXPECT_FALSE(widget.isVisible());
}

// A caption longer than the designed width shows whole when the label sizes itself.
TEST(Properties, AutoSizedLabelWidensForALongerCaption) {
    auto form = MakeForm(300, 100);
    auto* grows = Place<TLabel>(*form, *form, 40, 10, 45, 15);
    auto* fixed = Place<TLabel>(*form, *form, 40, 40, 45, 15);
    auto* rightAligned = Place<TLabel>(*form, *form, 200, 70, 37, 15);
    fixed->AutoSize = false;
    rightAligned->Alignment = taRightJustify;
    for (TLabel* label : {grows, fixed, rightAligned}) {
        label->Font->Name = "ＭＳ ゴシック";
        label->Font->Height = 15;
        label->Caption = "ピアノ";
    }
    ShowAndWait(*form);
    // The caption fits the designed width of 45, so the label does not grow.
    EXPECT_EQ(WidgetFor(*grows).geometry(), QRect(40, 10, 45, 15)) << "the design fits the text";

    for (TLabel* label : {grows, fixed, rightAligned}) label->Caption = "スティールドラム";
    // The longer caption widens only the widget, to 120; the component's Width stays 45.
    EXPECT_EQ(WidgetFor(*grows).geometry(), QRect(40, 10, 120, 15));
    EXPECT_EQ(WidgetFor(*fixed).geometry(), QRect(40, 40, 45, 15));
    // A right-justified label keeps its right edge at 200 + 37 = 237, so at width 120 its left
    // edge moves to 117.
    EXPECT_EQ(WidgetFor(*rightAligned).geometry(), QRect(117, 70, 120, 15));
    EXPECT_EQ(grows->Width, 45) << "the component keeps its designed width";

    grows->Caption = "琴";
    // A short caption brings the widget back to the designed width, not narrower.
    EXPECT_EQ(WidgetFor(*grows).geometry(), QRect(40, 10, 45, 15));
}

TEST(Properties, DesignFacesResolveToOneJapaneseFaceForBothScripts) {
    const std::pair<const char*, const char*> cases[] = {
        {"ＭＳ ゴシック", "IPAGothic"},
        {"ＭＳ Ｐゴシック", "IPAPGothic"},
    };
    for (const auto& [design, expected] : cases) {
        TFont font;
        font.Name = design;
        font.Height = 12;
        // The face is resolved through ToQFont alone, with no widget involved.
        EXPECT_EQ(QFontInfo(ToQFont(font)).family().toStdString(), expected) << design;
    }
}

TEST(Properties, ControlsFollowEnabledVisibleAndGeometry) {
    auto form = MakeForm(300, 100);
    auto* button = Place<TButton>(*form, *form, 10, 10, 75, 25);
    button->Caption = "スタート(&S)";
    ShowAndWait(*form);

    auto& widget = WidgetFor<QPushButton>(*button);
    // The widget text keeps the "&S" marker as written in the design.
    EXPECT_EQ(widget.text().toStdString(), "スタート(&S)");
    EXPECT_TRUE(widget.isEnabled());
    button->Enabled = false;
    EXPECT_FALSE(widget.isEnabled());
    // SetBounds maps straight onto the widget's geometry.
    button->SetBounds(100, 50, 60, 20);
    EXPECT_EQ(widget.geometry(), QRect(100, 50, 60, 20));
    button->Visible = false;
    EXPECT_FALSE(widget.isVisible());
    button->Visible = true;
    EXPECT_TRUE(widget.isVisible());
}

// A black key: one-pixel frame, a raised bevel inside it, its colour within.
TEST(Properties, PanelPaintsBorderBevelAndColourAndRepaintsOnChange) {
    auto form = MakeForm(60, 60);
    auto* key = Place<TPanel>(*form, *form, 10, 0, 21, 51);
    key->Color = clBlack;
    key->BorderStyle = bsSingle;
    key->BevelOuter = bvNone;
    key->BevelInner = bvRaised;
    ShowAndWait(*form);

    QWidget& widget = WidgetFor(*key);
    const QImage before = widget.grab().toImage();
    // The 21 by 51 widget has the frame on its outermost pixel and the bevel one pixel inside. So
    // (1, 1) is the bevel's highlight and (19, 49) is its shadow, next to the bottom-right frame
    // pixel at (20, 50).
    EXPECT_NE(before.pixelColor(0, 0), QColor(0, 0, 0));        // frame
    EXPECT_EQ(before.pixelColor(1, 1), QColor(255, 255, 255));  // highlight
    EXPECT_EQ(before.pixelColor(10, 25), QColor(0, 0, 0));
    EXPECT_NE(before.pixelColor(19, 49), QColor(0, 0, 0));  // shadow

    key->Color = clWhite;
    // The colour change shows in a fresh grab without any event processing, so the panel must
    // repaint as soon as Color is set.
    EXPECT_EQ(PixelAt(widget, 10, 25), QColor(255, 255, 255));
}

TEST(Properties, DisabledMemoKeepsItsColour) {
    auto form = MakeForm(120, 200);
    auto* memo = Place<TMemo>(*form, *form, 10, 10, 66, 171);
    // The low byte holds red, then green, then blue: 13238013 is 0xC9FEFD, which gives red 253,
    // green 254 and blue 201, matching the check below.
    memo->Color = 13238013;  // pale yellow
    memo->Lines->Add("c4");
    memo->Enabled = false;
    ShowAndWait(*form);

    auto& widget = WidgetFor<QPlainTextEdit>(*memo);
    EXPECT_FALSE(widget.isEnabled());
    EXPECT_EQ(widget.toPlainText().toStdString(), "c4");
    // Even when disabled, the memo paints its own Color instead of a colour from a disabled
    // palette.
    EXPECT_EQ(PixelAt(widget, 40, 150), QColor(253, 254, 201));
}

// The caption stands on the frame's top line, which runs through the caption's middle row.
TEST(Properties, GroupBoxCaptionInterruptsTheTopLineOfItsFrame) {
    auto form = MakeForm(200, 100);
    form->Color = clNavy;
    auto* box = Place<TGroupBox>(*form, *form, 10, 10, 158, 62);
    box->Caption = "設定";
    box->Font->Height = 12;
    box->Font->Color = clWhite;
    ShowAndWait(*form);

    QWidget& widget = WidgetFor(*box);
    const QImage image = widget.grab().toImage();
    // The caption's middle row is half the font's line height down from the top of the box.
    const int middle = QFontMetrics(widget.font()).height() / 2;
    const QColor navy(0, 0, 128);
    // x 150 lies right of the caption and inside the 158-wide box, so this row shows the frame
    // line there.
    EXPECT_NE(image.pixelColor(150, middle), navy);      // the line, right of the caption
    // Six rows lower, the form's navy shows through inside the box.
    EXPECT_EQ(image.pixelColor(150, middle + 6), navy);  // nothing under it
    EXPECT_NE(image.pixelColor(0, 40), navy);            // the left side of the frame
}

}  // namespace
}  // namespace vcl::qt::test
