#include "editor/editing.h"
#include "editor/widgets/circuitwindow.h"
#include "shell/widgets/app.h"
#include "shell/widgets/framewindow.h"

#include "../../support/runningapp.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>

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

    // Events go through the top-level window to whatever widget lies under the pointer there,
    // the way the window system delivers them.
    QWindow* TopWindow() { return Window()->window()->windowHandle(); }
    static QPoint Middle(const QWidget* widget) {
        return QPoint(widget->width() / 2, widget->height() / 2);
    }
    static QPoint InTop(const QWidget* widget, QPoint at) {
        return widget->mapTo(widget->window(), at);
    }
    void ClickOn(const QWidget* widget, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(TopWindow(), button, {}, InTop(widget, Middle(widget)));
    }
    void Wheel(const QWidget* widget, int delta) {
        const QPoint at = InTop(widget, Middle(widget));
        QWheelEvent event(at, widget->mapToGlobal(Middle(widget)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(TopWindow(), &event);
    }
    QScrollBar* ScrollBar() { return Window()->findChild<QScrollBar*>(u"VScroll1"_s); }

    // Where the style draws a part of the scroll bar as it stands.
    static QRect BarPart(const QScrollBar* bar, QStyle::SubControl part) {
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.subControls = QStyle::SC_All;
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        option.upsideDown = bar->invertedAppearance();
        return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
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

    void clickedCellKeepsTheKeyboardFocus_data() {
        QTest::addColumn<QPoint>("spot");    // twips in the circuit window
        QTest::addColumn<QString>("under");  // what the spot shows
        QTest::newRow("empty field") << QPoint(9000, 8000) << u"Form1"_s;
        QTest::newRow("field outline") << QPoint(3481, 5000) << u"Form1"_s;
        QTest::newRow("palette outline") << QPoint(1300, 6400) << u"Form1"_s;
        QTest::newRow("table outline") << QPoint(3150, 9000) << u"Form1"_s;
        QTest::newRow("table frame") << QPoint(1500, 10500) << u"Frame1"_s;
        QTest::newRow("table header") << QPoint(1500, 7300) << u"Label1"_s;
        QTest::newRow("palette heading") << QPoint(500, 480) << u"Label2_0"_s;
    }
    void clickedCellKeepsTheKeyboardFocus() {
        QFETCH(QPoint, spot);
        QFETCH(QString, under);
        Put(4, 0, 4800, 1600);
        Put(4, 0, 6400, 1600);
        Window()->Sync();
        QWidget* cell = Window()->Cell(1);
        ClickOn(cell);
        QCOMPARE(Model().store.EditMode, qint16(kor::editor::ModeSelected));
        QCOMPARE(QApplication::focusWidget(), cell);

        const QPoint at(Window()->Px(spot.x()), Window()->Px(spot.y()));
        QWidget* hit = Window()->childAt(at);
        QCOMPARE(hit ? hit->objectName() : Window()->objectName(), under);
        QTest::mouseClick(TopWindow(), Qt::LeftButton, {}, InTop(Window(), at));
        QCOMPARE(QApplication::focusWidget(), cell);

        QTest::keyClick(TopWindow(), Qt::Key_Delete);
        QVERIFY(!cell->isVisible());
        QCOMPARE(Model().store.Box(1, kor::editor::PresentFlag).Text, u"0"_s);
        // The focus goes to no box of the table: a further Delete edits no value.
        QVERIFY(!qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        QTest::keyClick(TopWindow(), Qt::Key_Delete);
        QCOMPARE(Model().store.Box(2, 3).Text, u"R2"_s);
        QCOMPARE(Model().store.Box(2, 9).Text, u"100"_s);
        QCOMPARE(Model().store.Box(2, kor::editor::PresentFlag).Text, u"1"_s);
    }

    void keysOnTheSelectedCell_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("deletes");
        QTest::newRow("Delete") << int(Qt::Key_Delete) << Qt::KeyboardModifiers() << true;
        QTest::newRow("Shift+Delete")
            << int(Qt::Key_Delete) << Qt::KeyboardModifiers(Qt::ShiftModifier) << true;
        QTest::newRow("Ctrl+Delete")
            << int(Qt::Key_Delete) << Qt::KeyboardModifiers(Qt::ControlModifier) << true;
        // Qt numbers the full stop 46, the key code of Delete in the editor.
        QTest::newRow("full stop") << int(Qt::Key_Period) << Qt::KeyboardModifiers() << false;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << Qt::KeyboardModifiers() << false;
        QTest::newRow("letter D") << int(Qt::Key_D) << Qt::KeyboardModifiers() << false;
    }
    void keysOnTheSelectedCell() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, deletes);
        Put(4, 0, 4800, 1600);
        Window()->Sync();
        QWidget* cell = Window()->Cell(1);
        ClickOn(cell);
        QCOMPARE(Model().store.EditMode, qint16(kor::editor::ModeSelected));
        QTest::keyClick(TopWindow(), Qt::Key(key), modifiers);
        QCOMPARE(cell->isVisible(), !deletes);
        QCOMPARE(Model().store.Box(1, kor::editor::PresentFlag).Text, deletes ? u"0"_s : u"1"_s);
        QCOMPARE(Model().store.Box(1, 3).Text, u"R1"_s);
    }

    // A double click reaches the program as press, release, double click, release; only the
    // left button's double click is no second press.
    void doubleClick_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("tag");
        const int carry = kor::editor::ModeCarry;
        const int idle = kor::editor::ModeIdle;
        const int selected = kor::editor::ModeSelected;
        QTest::newRow("left on the palette: one pick")
            << u"palette"_s << Qt::LeftButton << 0 << carry << u"RR1"_s;
        QTest::newRow("right on the palette: one pick")
            << u"palette"_s << Qt::RightButton << 0 << carry << u"RR1"_s;
        QTest::newRow("left on a carried part: one placement")
            << u"carried"_s << Qt::LeftButton << 1 << idle << u"RR1"_s;
        QTest::newRow("right on a carried part: two turns")
            << u"carried"_s << Qt::RightButton << 0 << carry << u"RR3"_s;
        QTest::newRow("left on a selected part: dropped once")
            << u"selected"_s << Qt::LeftButton << 1 << idle << u"RR1"_s;
        QTest::newRow("right on a selected part: two turns")
            << u"selected"_s << Qt::RightButton << 1 << selected << u"RR3"_s;
    }
    void doubleClick() {
        QFETCH(QString, target);
        QFETCH(Qt::MouseButton, button);
        QFETCH(int, rows);
        QFETCH(int, mode);
        QFETCH(QString, tag);
        QWidget* clicked = Window()->PaletteItem(4);
        if (target == u"carried"_s) {
            ClickOn(Window()->PaletteItem(4));
            Model().store.Picture2[1].Move(4800, 1600);
        } else if (target == u"selected"_s) {
            Put(4, 0, 4800, 1600);
        }
        Window()->Sync();
        if (target != u"palette"_s) clicked = Window()->Cell(1);
        if (target == u"selected"_s) ClickOn(clicked);
        QTest::mouseDClick(TopWindow(), button, {}, InTop(clicked, Middle(clicked)));
        QCOMPARE(Model().store.PictureCount, qint16(1));
        QCOMPARE(Model().store.PartCount, qint16(rows));
        QCOMPARE(Model().store.EditMode, qint16(mode));
        QCOMPARE(Model().store.Picture2[1].Tag, tag);
        if (rows == 1) QCOMPARE(Model().store.Box(1, 2).Text, tag);
    }

    // Presses on the scroll bar's arrows and beside its thumb move Value from Min at the top
    // towards Max at the bottom, also where Max lies below Min.
    void scrollBarStepsFromMinTowardsMax_data() {
        QTest::addColumn<QList<int>>("items");  // palette items placed in turn
        QTest::addColumn<int>("lastTop");       // the last row's laid-out Top
        QTest::addColumn<QStringList>("presses");
        QTest::addColumn<QList<int>>("values");  // Value after each press
        const QStringList presses{u"up"_s, u"below"_s, u"down"_s, u"above"_s, u"up"_s};
        // Min 0, Max -300, LargeChange 30, SmallChange 300.
        QTest::newRow("ground, then a resistor")
            << QList<int>{18, 4} << 0 << presses << QList<int>{0, -30, -300, -270, 0};
        // Min 0, Max 300, LargeChange 60, SmallChange 300.
        QTest::newRow("three resistors")
            << QList<int>{4, 4, 4} << 600 << presses << QList<int>{0, 60, 300, 240, 0};
    }
    void scrollBarStepsFromMinTowardsMax() {
        QFETCH(QList<int>, items);
        QFETCH(int, lastTop);
        QFETCH(QStringList, presses);
        QFETCH(QList<int>, values);
        for (int i = 0; i < items.size(); ++i) Put(items[i], 0, 4000 + 800 * i, 1600);
        Window()->Sync();
        QScrollBar* bar = ScrollBar();
        const kor::ScrollBar& model = Model().VScroll1;
        const QRect groove = BarPart(bar, QStyle::SC_ScrollBarGroove);
        QCOMPARE(BarPart(bar, QStyle::SC_ScrollBarSlider).top(), groove.top());
        for (int i = 0; i < presses.size(); ++i) {
            const QHash<QString, QStyle::SubControl> parts{
                {u"up"_s, QStyle::SC_ScrollBarSubLine},
                {u"down"_s, QStyle::SC_ScrollBarAddLine},
                {u"above"_s, QStyle::SC_ScrollBarSubPage},
                {u"below"_s, QStyle::SC_ScrollBarAddPage}};
            const QRect part = BarPart(bar, parts.value(presses[i]));
            QVERIFY2(!part.isEmpty(), qPrintable(presses[i]));
            QTest::mouseClick(TopWindow(), Qt::LeftButton, {}, InTop(bar, part.center()));
            QCOMPARE(model.Value(), values[i]);
            const QRect thumb = BarPart(bar, QStyle::SC_ScrollBarSlider);
            if (values[i] == model.Min()) QCOMPARE(thumb.top(), groove.top());
            if (values[i] == model.Max()) QCOMPARE(thumb.bottom(), groove.bottom());
            // The table follows the bar.
            const int last = Model().store.PartCount;
            QCOMPARE(Window()->Box(last, 3)->y(), Window()->Px(lastTop - values[i]));
        }
    }

    void wheelTurnsTheTableLineByLine_data() {
        QTest::addColumn<QList<int>>("items");
        QTest::addColumn<QList<int>>("deltas");  // 120 a notch, negative towards the user
        QTest::addColumn<int>("value");
        // Thirteen resistors: Max 3300, LargeChange 360, SmallChange 300.
        const QList<int> thirteen(13, 4);
        QTest::newRow("one notch down") << thirteen << QList<int>{-120} << 300;
        QTest::newRow("three notches down") << thirteen << QList<int>{-120, -120, -120} << 900;
        QTest::newRow("down and back up") << thirteen << QList<int>{-120, -120, 120} << 300;
        QTest::newRow("half notches add up") << thirteen << QList<int>{-60, -60} << 300;
        QTest::newRow("half a notch waits") << thirteen << QList<int>{-60} << 0;
        QTest::newRow("up at the top") << thirteen << QList<int>{120} << 0;
        QTest::newRow("ground, then a resistor: down towards Max -300")
            << QList<int>{18, 4} << QList<int>{-120} << -300;
    }
    void wheelTurnsTheTableLineByLine() {
        QFETCH(QList<int>, items);
        QFETCH(QList<int>, deltas);
        QFETCH(int, value);
        for (int i = 0; i < items.size(); ++i)
            Put(items[i], 0, 4000 + 800 * (i % 9), 1600 + 800 * (i / 9));
        Window()->Sync();
        for (int delta : deltas) Wheel(ScrollBar(), delta);
        QCOMPARE(Model().VScroll1.Value(), value);
        // Whole lines: the first row stands on a line of the frame, not cut through.
        const int first = items.first() == 18 ? 2 : 1;
        QCOMPARE(Window()->Box(first, 3)->y(), Window()->Px(-value));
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
