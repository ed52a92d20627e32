// Real mouse input through Qt's window system to key-like panels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QtTestSupport.h"

namespace vcl::qt::test {
namespace {

// Builds one log entry from the name, the event kind, the button, the word "double" when the shift
// state holds ssDouble, and the coordinates. Any button other than mbLeft and mbRight is logged as
// "middle". For example, ("white", "down", mbLeft, no shift, 5, 70) gives "white down left 5,70".
std::string Describe(const std::string& name, const char* what, TMouseButton button,
                     const TShiftState& shift, int x, int y) {
    const char* buttonName = button == mbLeft ? "left" : button == mbRight ? "right" : "middle";
    return name + " " + what + " " + buttonName + (shift.contains(ssDouble) ? " double" : "") +
           " " + std::to_string(x) + "," + std::to_string(y);
}

// A white key at x 0 and a black key created after it, over its right half.
class KeyPanels : public testing::Test {
  protected:
    void SetUp() override {
        form = MakeForm(120, 100);
        // The white key spans x 0 to 20 and is 91 high.
        white = MakeKey("white", 0, 21, 91, clWhite);
        // Created second, at x 10 to 30 and only 51 high, so it covers the white key's right half
        // down to y 50 and lies above it there.
        black = MakeKey("black", 10, 21, 51, clBlack);
        ShowAndWait(*form);
    }

    TPanel* MakeKey(const std::string& name, int left, int width, int height, TColor color) {
        auto* key = Place<TPanel>(*form, *form, left, 0, width, height);
        key->Color = color;
        key->BorderStyle = bsSingle;
        key->BevelOuter = bvNone;
        key->BevelInner = bvRaised;
        key->Cursor = crUpArrow;
        // The name is captured by value, so each handler keeps its own copy after MakeKey returns.
        key->OnMouseDown = [this, name](TObject*, TMouseButton b, TShiftState s, int x, int y) {
            log.push_back(Describe(name, "down", b, s, x, y));
        };
        key->OnMouseUp = [this, name](TObject*, TMouseButton b, TShiftState s, int x, int y) {
            log.push_back(Describe(name, "up", b, s, x, y));
        };
        return key;
    }

    QWindow* Window() const { return WindowHandleOf(*form); }
    // Tests give points in form coordinates; At turns them into the window point that QTest needs.
    QPoint At(int x, int y) const { return InWindow(*form, {x, y}); }

    std::unique_ptr<TForm> form;
    TPanel* white = nullptr;
    TPanel* black = nullptr;
    std::vector<std::string> log;
};

TEST_F(KeyPanels, PressWhereKeysOverlapBelongsToTheLaterKeyOnly) {
    // (15, 20) lies inside both keys. The black key gets it, and reports x 5 because coordinates
    // are relative to its own left edge, 15 - 10.
    QTest::mouseClick(Window(), Qt::LeftButton, {}, At(15, 20));
    // At y 70 the point is below the black key's height of 51, so only the white key is there. Its
    // left edge is 0, so the point keeps its numbers.
    QTest::mouseClick(Window(), Qt::LeftButton, {}, At(5, 70));
    EXPECT_EQ(log, (std::vector<std::string>{"black down left 5,20", "black up left 5,20",
                                             "white down left 5,70", "white up left 5,70"}));
}

TEST_F(KeyPanels, ReleaseAfterDraggingOffGoesToThePressedKey) {
    // The press lands on the white key at (5, 80), below the black key. The move and release then
    // happen at (100, 90), outside both keys. The release is still logged for the white key, in
    // its coordinates.
    QTest::mousePress(Window(), Qt::LeftButton, {}, At(5, 80));
    QTest::mouseMove(Window(), At(100, 90));
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, At(100, 90));
    EXPECT_EQ(log, (std::vector<std::string>{"white down left 5,80", "white up left 100,90"}));
}

TEST_F(KeyPanels, OtherButtonsArriveAsThemselves) {
    QTest::mouseClick(Window(), Qt::RightButton, {}, At(5, 80));
    // (20, 10) is on the black key, which reports it as (10, 10).
    QTest::mouseClick(Window(), Qt::MiddleButton, {}, At(20, 10));
    EXPECT_EQ(log, (std::vector<std::string>{"white down right 5,80", "white up right 5,80",
                                             "black down middle 10,10", "black up middle 10,10"}));
}

TEST_F(KeyPanels, DoubleClickIsTwoPressesTheSecondMarkedDouble) {
    // The expected log shows four entries from one double click: only the second press carries
    // ssDouble, and neither release does.
    QTest::mouseDClick(Window(), Qt::LeftButton, {}, At(5, 80));
    EXPECT_EQ(log, (std::vector<std::string>{"white down left 5,80", "white up left 5,80",
                                             "white down left double 5,80", "white up left 5,80"}));
}

TEST_F(KeyPanels, KeysShowTheUpArrowCursor) {
    // The crUpArrow set in MakeKey must reach each key's widget as Qt's up-arrow shape.
    EXPECT_EQ(WidgetFor(*white).cursor().shape(), Qt::UpArrowCursor);
    EXPECT_EQ(WidgetFor(*black).cursor().shape(), Qt::UpArrowCursor);
}

// The pointer over a form's client area, with no button down, and leaving it.
TEST(FormHover, MovesOverTheClientAreaAndLeavingItReachTheForm) {
    auto form = MakeForm(120, 100);
    std::vector<std::string> log;
    // No button is held during these moves, so the shift state is empty and no entry gets " with
    // buttons". The coordinates are the client coordinates given to InWindow.
    form->OnMouseMove = [&](TObject*, TShiftState shift, int x, int y) {
        log.push_back("move " + std::to_string(x) + "," + std::to_string(y) +
                      (shift.empty() ? "" : " with buttons"));
    };
    form->OnMouseLeave = [&](TObject*) { log.push_back("leave"); };
    ShowAndWait(*form);

    QTest::mouseMove(WindowHandleOf(*form), InWindow(*form, {30, 40}));
    QTest::mouseMove(WindowHandleOf(*form), InWindow(*form, {110, 95}));
    // The leave is delivered straight to the client widget, not produced by moving the pointer.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&ClientOf(*form), &leave);
    EXPECT_EQ(log, (std::vector<std::string>{"move 30,40", "move 110,95", "leave"}));
}

// A second window shown beside the first without a modal loop comes to the front again when
// shown once more.
TEST(FormWindows, ShowingAShownFormAgainActivatesIt) {
    auto first = MakeForm(120, 100);
    auto second = MakeForm(120, 100);
    second->Left = 200;
    // The second form is shown first, so showing the first one afterwards takes the activation
    // from it.
    ShowAndWait(*second);
    ShowAndWait(*first);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&WindowOf(*first)));
    // Being non-modal means no modal loop holds the second window, so calling Show on it again has
    // to activate it by itself.
    EXPECT_EQ(WindowOf(*second).windowModality(), Qt::NonModal);
    second->Show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&WindowOf(*second)));
}

}  // namespace
}  // namespace vcl::qt::test
