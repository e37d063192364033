/*
 * Checks the control models without a GUI: how ControlArray loads, finds and unloads elements, how
 * BringToFront orders controls, and how ScrollBar limits its value and reports changes.
 */
#include "base/controls.h"

#include <QTest>

using kor::ControlArray;
using kor::MissingElement;
using kor::ScrollBar;
using kor::TextBox;

class TestControls : public QObject {
    Q_OBJECT

private slots:
    void elementsAreHiddenCopiesOfTheTemplate() {
        TextBox templ;
        templ.Left = 540;
        templ.Width = 555;
        templ.Text = QStringLiteral("1");
        ControlArray<TextBox> boxes(templ);
        QVERIFY(!boxes.Template().Visible);
        TextBox& box = boxes.Load(3);
        QCOMPARE(box.Left, 540.0f);
        QCOMPARE(box.Width, 555.0f);
        QCOMPARE(box.Text, QStringLiteral("1"));
        QVERIFY(!box.Visible);
        QVERIFY(boxes.Exists(3));
        QVERIFY(!boxes.Exists(2));
        // The upper bound is the highest index in use, not a count: with only 3 loaded it is 3,
        // although 2 does not exist.
        QCOMPARE(boxes.UpperBound(), 3);
    }

    void missingElementIsACatchableError() {
        ControlArray<TextBox> boxes;
        QVERIFY_THROWS_EXCEPTION(MissingElement, boxes[1]);
        QVERIFY_THROWS_EXCEPTION(MissingElement, boxes[-1]);
        boxes.Load(1);
        boxes.Unload(1);
        QVERIFY_THROWS_EXCEPTION(MissingElement, boxes[1]);
        // Unloading the top element lowers the bound again, down to 0 when no other is loaded.
        QCOMPARE(boxes.UpperBound(), 0);
    }

    void loadingAnIndexInUseIsRefused() {
        ControlArray<TextBox> boxes;
        boxes.Load(1);
        QVERIFY_THROWS_EXCEPTION(std::logic_error, boxes.Load(1));
        // Index 0 is taken from the start, without any Load(0) before.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, boxes.Load(0));
    }

    void bringToFrontOrders() {
        TextBox a, b;
        a.BringToFront();
        b.BringToFront();
        QVERIFY(b.ZOrder > a.ZOrder);
        // Raising a once more must put it above b, so the order follows the latest call.
        a.BringToFront();
        QVERIFY(a.ZOrder > b.ZOrder);
    }

    void scrollBarRaisesChangeOnlyWhenTheValueChanges() {
        ScrollBar bar;
        int changes = 0;
        bar.Change = [&] { ++changes; };
        bar.SetMin(0);
        bar.SetMax(600);
        bar.SetValue(300);
        // Still one change: setting the limits raised none, as the value did not move.
        QCOMPARE(changes, 1);
        bar.SetValue(300);
        QCOMPARE(changes, 1);
        bar.SetMax(0);  // forces the value down
        QCOMPARE(bar.Value(), 0);
        QCOMPARE(changes, 2);
    }

    void scrollBarMaxMayLieBelowMin() {
        ScrollBar bar;
        bar.SetMin(0);
        bar.SetMax(-300);
        QCOMPARE(bar.Max(), -300);
        bar.SetValue(-100);
        QCOMPARE(bar.Value(), -100);
        bar.SetValue(50);
        // The range runs from -300 to 0 here, so 50 is cut to 0, which is Min, the upper end.
        QCOMPARE(bar.Value(), 0);
        bar.SetLargeChange(0);
        // A large change of 0 is raised to 1.
        QCOMPARE(bar.LargeChange(), 1);
    }
};

QTEST_GUILESS_MAIN(TestControls)
#include "tst_controls.moc"
