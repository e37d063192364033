#include "editor/editing.h"
#include "editor/widgets/circuitwindow.h"
#include "shell/widgets/app.h"
#include "shell/widgets/framewindow.h"

#include "../../support/runningapp.h"

#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using namespace Qt::StringLiterals;
using kor::editor::CircuitWindow;
using kor::editor::Form1;

class TestCircuitWindow : public QObject {
    Q_OBJECT

    kor::test::RunningApp m_running;
    kor::test::ScriptedPrompter& m_prompter = m_running.prompter;

    CircuitWindow* Window() { return m_running.app->CircuitWindow(); }
    Form1& Model() { return m_running.app->Form(); }

    // Moves the pointer in small steps so that the carried cell trails it to the target.
    void TrailTo(int part, QPoint target) {
        for (int step = 0; step < 400; ++step) {
            QWidget* cell = Window()->Cell(part);
            const QPoint centre = cell->geometry().center();
            const QPoint delta = target - centre;
            if (delta.manhattanLength() <= 2) return;
            // One direction at a time keeps the pointer off the number label at the upper right.
            const QPoint nudge = std::abs(delta.x()) > 2 ? QPoint(std::clamp(delta.x(), -20, 20), 0)
                                                         : QPoint(0, std::clamp(delta.y(), -20, 20));
            // Through the window system, so the event reaches whatever widget lies under the pointer.
            QWidget* top = cell->window();
            const QPoint middle = cell->mapTo(top, QPoint(cell->width() / 2, cell->height() / 2));
            // Over the middle first: a move to where the pointer already is raises no event.
            QTest::mouseMove(top->windowHandle(), middle);
            QTest::mouseMove(top->windowHandle(), middle + nudge);
        }
        QFAIL("the cell did not follow the pointer");
    }

    // Picks palette item `item`, turns it `turns` quarter turns and places it at (left, top).
    void Put(int item, int turns, kor::Twips left, kor::Twips top) {
        kor::editor::PickPart(Model(), m_prompter, item);
        const int part = Model().store.PictureCount;
        Model().store.Picture2[part].Move(left, top);
        for (int i = 0; i < turns; ++i) kor::editor::ClickPart(Model(), m_prompter, part, 2);
        kor::editor::ClickPart(Model(), m_prompter, part, 1);
    }

private slots:
    void init() { QVERIFY(m_running.Start()); }
    void cleanup() { m_running.Stop(); }

    void startsMaximisedWithTheDesignControls() {
        QVERIFY(m_running.app->CircuitSubWindow()->isMaximized());
        QCOMPARE(m_running.app->CircuitSubWindow()->windowTitle(), u"KOR1_01_DC"_s);
        int shown = 0;
        for (int i = 0; i < 20; ++i) shown += Window()->PaletteItem(i)->isVisible() ? 1 : 0;
        QCOMPARE(shown, 11);
        QVERIFY(!Window()->PaletteItem(17)->isVisible());
        const QStringList captions{u"Command3"_s, u"Command6"_s, u"Command1"_s,
                                   u"Command5"_s, u"Command4"_s, u"Command2"_s};
        const QStringList texts{u"New"_s, u"Load"_s, u"Calcu-  late"_s, u"Save"_s, u"Help"_s, u"Quit"_s};
        for (int i = 0; i < captions.size(); ++i) {
            auto* button = Window()->findChild<QPushButton*>(captions[i]);
            QVERIFY(button && button->isVisible());
            QCOMPARE(button->text(), texts[i]);
        }
        QVERIFY(!Window()->findChild<QPushButton*>(u"Command7"_s)->isVisible());
        QVERIFY(!Window()->findChild<QWidget*>(u"Frame2"_s)->isVisible());
        QCOMPARE(Window()->findChild<QScrollBar*>(u"VScroll1"_s)->minimum(), 0);
        // Positions follow the model in twips: 15 twips a pixel at 96 DPI.
        const QRect calc = Window()->findChild<QPushButton*>(u"Command1"_s)->geometry();
        QCOMPARE(calc.topLeft(), QPoint(Window()->Px(2745), Window()->Px(1560)));
    }

    void restoringShowsTheRecordedPlacement() {
        QMdiSubWindow* sub = m_running.app->CircuitSubWindow();
        sub->showNormal();
        const CircuitWindow* w = Window();
        QCOMPARE(sub->geometry(), QRect(w->Px(1000), w->Px(1000), w->Px(10000), w->Px(11500)));
    }

    void placeSelectTurnAndDeleteWithTheMouseAndKeyboard() {
        // Press on the palette's resistor: a numbered part covers the item.
        QTest::mouseClick(Window()->PaletteItem(4), Qt::LeftButton);
        QCOMPARE(Model().store.PictureCount, qint16(1));
        QWidget* cell = Window()->Cell(1);
        QVERIFY(cell && cell->isVisible());
        QCOMPARE(cell->accessibleName(), u"RR1"_s);
        QCOMPARE(Window()->NumberLabel(1)->text(), u"1"_s);

        // Moving over the cell drags it onto the field; a click places it with row 1.
        TrailTo(1, QPoint(Window()->Px(4800 + 400), Window()->Px(1600 + 400)));
        QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(cell->width() / 2, cell->height() / 2));
        QCOMPARE(Model().store.PartCount, qint16(1));
        QCOMPARE(Model().store.EditMode, qint16(kor::editor::ModeIdle));
        QCOMPARE(Model().store.Box(1, kor::editor::CellLeft).Text, u"4800"_s);
        QCOMPARE(Model().store.Box(1, kor::editor::CellTop).Text, u"1600"_s);
        QLineEdit* designation = Window()->Box(1, 3);
        QVERIFY(designation && designation->isVisible());
        QCOMPARE(designation->text(), u"R1"_s);
        QCOMPARE(Window()->Box(1, 9)->text(), u"100"_s);
        QVERIFY(!Window()->Box(1, 12));  // the hidden Pn value has no widget

        // Typing into the value box is what the row holds.
        QLineEdit* value = Window()->Box(1, 9);
        value->setFocus();
        value->selectAll();
        QTest::keyClicks(value, u"220"_s);
        QCOMPARE(Model().store.Box(1, 9).Text, u"220"_s);
        QTest::keyClick(value, Qt::Key_Home);
        QTest::keyClick(value, Qt::Key_Delete);  // in a table box Delete edits the text
        QCOMPARE(Model().store.Box(1, 9).Text, u"20"_s);
        QCOMPARE(Model().store.Box(1, 0).Text, u"1"_s);

        // Select, turn with the right button, delete with the Delete key.
        QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(cell->width() / 2, cell->height() / 2));
        QCOMPARE(Model().store.EditMode, qint16(kor::editor::ModeSelected));
        QCOMPARE(Model().store.Picture2[1].BorderStyle, 1);
        QTest::mouseClick(cell, Qt::RightButton, {}, QPoint(cell->width() / 2, cell->height() / 2));
        QCOMPARE(Model().store.Box(1, 2).Text, u"RR2"_s);
        QCOMPARE(cell->accessibleName(), u"RR2"_s);
        QVERIFY(cell->hasFocus());
        QTest::keyClick(cell, Qt::Key_Delete);
        QVERIFY(!cell->isVisible());
        QVERIFY(Window()->hasFocus());  // a further Delete edits no box of the table
        QVERIFY(!Window()->NumberLabel(1)->isVisible());
        QCOMPARE(Model().store.Box(1, 0).Text, u"0"_s);
        QVERIFY(!Window()->Box(1, 3));
    }

    void calculateButtonWritesTheReadingIntoTheTable() {
        // An EMF source and a voltmeter side by side, joined above and below by wire pieces;
        // the lower left corner is a tee down to the ground.
        Put(0, 0, 4000, 1600);   // ED1, row 1
        Put(11, 0, 4800, 1600);  // VD1, row 2
        Put(8, 2, 4000, 800);    // UG3
        Put(8, 3, 4800, 800);    // UG4
        Put(9, 1, 4000, 2400);   // US2
        Put(8, 0, 4800, 2400);   // UG1
        Put(18, 0, 4000, 3200);  // ZZ1
        Window()->Sync();
        QLineEdit* emf = Window()->Box(1, 9);
        QVERIFY(emf);
        emf->setFocus();
        emf->selectAll();
        QTest::keyClicks(emf, u"10"_s);

        QTest::mouseClick(Window()->findChild<QPushButton*>(u"Command1"_s), Qt::LeftButton);
        QCOMPARE(m_prompter.told, QStringList());
        QCOMPARE(Model().store.EditMode, qint16(kor::editor::ModeCalculated));
        QCOMPARE(Window()->Box(2, 9)->text(), u"10"_s);
        QCOMPARE(Window()->Box(2, 10)->text(), u"В"_s);
    }

    // A double click reaches a widget as a press, a release and a double-click event.
    void doubleClickCountsAsOnePress() {
        QTest::mouseClick(Window()->PaletteItem(4), Qt::LeftButton);
        QTest::mouseDClick(Window()->PaletteItem(4), Qt::LeftButton);
        QCOMPARE(Model().store.PictureCount, qint16(1));
        QWidget* cell = Window()->Cell(1);
        Model().store.Picture2[1].Move(4800, 1600);
        Window()->Sync();
        const QPoint middle(cell->width() / 2, cell->height() / 2);
        QTest::mouseClick(cell, Qt::LeftButton, {}, middle);
        QTest::mouseDClick(cell, Qt::LeftButton, {}, middle);
        QCOMPARE(Model().store.PartCount, qint16(1));
        QCOMPARE(Model().store.EditMode, qint16(kor::editor::ModeIdle));  // placed, not selected
    }

    void newClearsEverythingFromTheWindow() {
        QTest::mouseClick(Window()->PaletteItem(0), Qt::RightButton);
        QTest::mouseClick(Window()->PaletteItem(11), Qt::LeftButton);
        QVERIFY(Window()->Cell(2));
        QTest::mouseClick(Window()->findChild<QPushButton*>(u"Command3"_s), Qt::LeftButton);
        QCOMPARE(Model().store.PictureCount, qint16(0));
        QVERIFY(!Window()->Cell(1));
        QVERIFY(!Window()->Cell(2));
    }
};

QTEST_MAIN(TestCircuitWindow)
#include "tst_circuitwindow.moc"
