/*
 * Drives the form's widget with synthetic mouse input and checks two sides together: the fields of
 * the Form5 object, kept in twips, and the child widgets that mirror them in pixels. The form is
 * created before the widget built on it. Child widgets are found by object name, so a renamed
 * child fails here.
 */
#include "shell/widgets/debugformwidget.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using kor::shell::DebugFormWidget;
using kor::shell::Form5;

class TestDebugFormWidget : public QObject {
    Q_OBJECT

private slots:
    void command1FillsTheTextBoxes() {
        Form5 form;
        DebugFormWidget widget(form);
        widget.show();
        QVERIFY(!widget.findChild<QLineEdit*>(u"Text1_1"_s));
        auto* button = widget.findChild<QPushButton*>(u"Command1"_s);
        QVERIFY(button);
        QCOMPARE(button->text(), u"Command1"_s);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(widget.findChild<QLineEdit*>(u"Text1_0"_s)->text(), u"IstText0"_s);
        QCOMPARE(widget.findChild<QLineEdit*>(u"Text1_2"_s)->text(), u"IstText2"_s);
    }

    void doubleClickMoveAndPressSnapThePicture() {
        Form5 form;
        DebugFormWidget widget(form);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        auto* picture = widget.findChild<QWidget*>(u"Picture1_2"_s);
        QVERIFY(picture);
        QTest::mouseDClick(picture, Qt::LeftButton, {}, picture->rect().center());
        QCOMPARE(form.DragMode, qint16(2));
        QCOMPARE(form.PickedIndex, qint16(2));

        // The point lies off the middle of the picture, so the move has a distance to carry it.
        const QPoint offCentre = picture->rect().center() + QPoint(20, 10);
        QTest::mouseMove(picture, offCentre);
        QVERIFY(form.Picture1[2].Left > 1080);
        QCOMPARE(picture->pos(),
                 QPoint(widget.Px(form.Picture1[2].Left), widget.Px(form.Picture1[2].Top)));

        QTest::mousePress(picture, Qt::LeftButton, {}, picture->rect().center());
        QCOMPARE(form.DragMode, qint16(1));
        // Column and row come from the position already reached, so the comparisons below hold
        // just when it lies on the 800 twip grid. An offset of 1640 would round to column 2 and
        // fail against 1600.
        const int column = qRound((form.Picture1[2].Left - form.Shape2.Left) / 800);
        const int row = qRound((form.Picture1[2].Top - form.Shape2.Top) / 800);
        QCOMPARE(form.Picture1[2].Left, form.Shape2.Left + 800 * column);
        QCOMPARE(form.Picture1[2].Top, form.Shape2.Top + 800 * row);
    }
};

QTEST_MAIN(TestDebugFormWidget)
#include "tst_debugformwidget.moc"
