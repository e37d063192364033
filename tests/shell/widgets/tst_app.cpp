/*
 * Plays whole user sessions on the running program: buttons are clicked in the circuit window,
 * message boxes are answered from a script, and the results are read both from the form's store
 * and from the widgets. Each test gets a program of its own, started before it and destroyed after
 * it, so no circuit or dialog carries over. Answers have to be queued before the click that raises
 * the question. Where a test changes the form directly, it calls Sync() before relying on the
 * widgets.
 */
#include "shell/widgets/app.h"

#include "editor/widgets/circuitwindow.h"
#include "shell/widgets/framewindow.h"

#include "../../support/runningapp.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestApp : public QObject {
    Q_OBJECT

    kor::test::RunningApp m_running;
    // Declared after m_running, from which it is initialised. Start() assigns a new value to the
    // prompter instead of replacing the object, so this reference stays good from test to test.
    kor::test::ScriptedPrompter& m_prompter = m_running.prompter;

    QPushButton* Button(const QString& name) {
        return m_running.app->CircuitWindow()->findChild<QPushButton*>(name);
    }

private slots:
    void init() { QVERIFY(m_running.Start()); }
    // Qt Test calls this after a failed test as well, so the windows never outlive their test.
    void cleanup() { m_running.Stop(); }

    void frameHoldsOnlyTheCircuitWindow() {
        kor::shell::FrameWindow* frame = m_running.app->Frame();
        QCOMPARE(frame->windowTitle(), u"Korwerk"_s);
        QVERIFY(!frame->menuWidget());
        QCOMPARE(frame->Area()->subWindowList().size(), 1);
        QVERIFY(m_running.app->CircuitSubWindow()->isMaximized());
    }

    void quitCancelledLeavesEverythingAsItWas() {
        m_prompter.answers = {false};
        // Leaves a picture in hand, so there is an unfinished action that the cancelled quit could
        // disturb; the count and the edit mode below show that it goes on.
        QTest::mouseClick(m_running.app->CircuitWindow()->PaletteItem(4), Qt::LeftButton);
        QTest::mouseClick(Button(u"Command2"_s), Qt::LeftButton);
        QCOMPARE(m_prompter.asked, QStringList{u"Вы желаете завершить работу с программой?"_s});
        QVERIFY(m_running.app->Frame()->isVisible());
        QCOMPARE(m_running.app->Form().store.PictureCount, qint16(1));
        QCOMPARE(m_running.app->Form().store.EditMode, qint16(kor::editor::ModeCarry));
    }

    void quitConfirmedClosesEveryWindow() {
        m_prompter.answers = {true};
        QTest::mouseClick(Button(u"Command4"_s), Qt::LeftButton);  // help window open
        QTest::mouseClick(Button(u"Command5"_s), Qt::LeftButton);  // save dialog open
        QTest::mouseClick(Button(u"Command2"_s), Qt::LeftButton);
        QVERIFY(!m_running.app->Frame()->isVisible());
        // A dialog may be gone already or merely hidden, and both count as closed. QTRY_VERIFY
        // keeps the event loop running meanwhile, so a deletion that was only posted can take
        // place.
        QTRY_VERIFY(!m_running.app->SaveDialog() || !m_running.app->SaveDialog()->isVisible());
        QTRY_VERIFY(!m_running.app->Help() || !m_running.app->Help()->isVisible());
    }

    void saveAndHelpOpenModelessWindowsOutsideTheFrame() {
        QTest::mouseClick(Button(u"Command5"_s), Qt::LeftButton);
        QTest::mouseClick(Button(u"Command5"_s), Qt::LeftButton);
        QVERIFY(m_running.app->SaveDialog());
        QVERIFY(m_running.app->SaveDialog()->isWindow());
        QTest::mouseClick(Button(u"Command4"_s), Qt::LeftButton);
        QVERIFY(m_running.app->Help());
        // The frame's area still holds a single subwindow, so neither window was added to it.
        QCOMPARE(m_running.app->Frame()->Area()->subWindowList().size(), 1);
        // The circuit window stays usable beside them.
        QTest::mouseClick(m_running.app->CircuitWindow()->PaletteItem(0), Qt::LeftButton);
        QCOMPARE(m_running.app->Form().store.PictureCount, qint16(1));
    }

    void savedCircuitComesBackThroughTheDialogs() {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", home.path().toLocal8Bit());
        // The guard restores HOME even when a failing check returns early. Being declared after
        // the temporary directory, it runs before that directory is removed.
        auto restoreHome = qScopeGuard([&] { qputenv("HOME", oldHome); });

        QTest::mouseClick(m_running.app->CircuitWindow()->PaletteItem(4), Qt::LeftButton);
        kor::editor::Form1& form = m_running.app->Form();
        // The picture is placed through the store, so Sync() must bring the widgets up to date
        // before the click on its cell; that click puts the part down and raises PartCount to 1.
        form.store.Picture2[1].Move(4800, 1600);
        m_running.app->CircuitWindow()->Sync();
        QTest::mouseClick(m_running.app->CircuitWindow()->Cell(1), Qt::LeftButton);
        QCOMPARE(form.store.PartCount, qint16(1));

        QTest::mouseClick(Button(u"Command5"_s), Qt::LeftButton);
        QWidget* save = m_running.app->SaveDialog();
        auto* name = save->findChild<QLineEdit*>(u"Text1"_s);
        QCOMPARE(name->text(), u"Text1"_s);
        // The field starts with its default text, and keyClicks() would type into that instead of
        // replacing it.
        name->clear();
        QTest::keyClicks(name, u"circuit.kor"_s);
        QTest::mouseClick(save->findChild<QPushButton*>(u"Command1"_s), Qt::LeftButton);
        // An empty list of told messages means that saving reported nothing; the file on disk and
        // the new caption confirm it.
        QCOMPARE(m_prompter.told, QStringList());
        QVERIFY(QFile::exists(home.filePath(u"circuit.kor"_s)));
        QCOMPARE(m_running.app->CircuitSubWindow()->windowTitle(), u"circuit.kor"_s);

        m_prompter.answers = {true};
        QTest::mouseClick(Button(u"Command6"_s), Qt::LeftButton);
        // The circuit is empty before loading, so the picture and texts found afterwards must come
        // from the file.
        QCOMPARE(form.store.PictureCount, qint16(0));
        QWidget* load = m_running.app->LoadDialog();
        load->findChild<QLineEdit*>(u"Text1"_s)->setText(u"circuit.kor"_s);
        QTest::mouseClick(load->findChild<QPushButton*>(u"Command1"_s), Qt::LeftButton);
        QCOMPARE(m_prompter.told, QStringList());
        QCOMPARE(form.store.PictureCount, qint16(1));
        QCOMPARE(form.store.Box(1, kor::editor::Designation).Text, u"R1"_s);
        QVERIFY(m_running.app->CircuitWindow()->Cell(1));
        QCOMPARE(m_running.app->CircuitWindow()->Box(1, 9)->text(), u"100"_s);
    }

    void languageButtonCyclesTheCaptions_data() {
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QString>("command7");
        QTest::addColumn<QString>("label23");
        QTest::addColumn<QString>("command2");
        QTest::newRow("German") << 1 << u"Eng"_s << u"Kasse"_s << u"Enden"_s;
        QTest::newRow("English") << 2 << u"Рус"_s << u"Tools"_s << u"End"_s;
        QTest::newRow("Russian") << 3 << u"Deu"_s << u"Касса"_s << u"Стоп"_s;
        // The captions repeat after three clicks, so the fourth gives the first row again.
        // Command7 shows the language that the next click brings: it starts at Deu, and one click
        // gives German captions and the text Eng.
        QTest::newRow("German again") << 4 << u"Eng"_s << u"Kasse"_s << u"Enden"_s;
    }
    void languageButtonCyclesTheCaptions() {
        QFETCH(int, clicks);
        QFETCH(QString, command7);
        QFETCH(QString, label23);
        QFETCH(QString, command2);
        // Nothing in the program shows the button; the test does, to press it.
        m_running.app->Form().Command7.Visible = true;
        m_running.app->CircuitWindow()->Sync();
        QPushButton* language = Button(u"Command7"_s);
        QVERIFY(language->isVisible());
        QCOMPARE(language->text(), u"Deu"_s);
        for (int i = 0; i < clicks; ++i) QTest::mouseClick(language, Qt::LeftButton);
        QCOMPARE(language->text(), command7);
        QCOMPARE(m_running.app->CircuitWindow()->findChild<QLabel*>(u"Label2_3"_s)->text(),
                 label23);
        QCOMPARE(Button(u"Command2"_s)->text(), command2);
        // This caption is the same in each language, so it has no column in the table.
        QCOMPARE(Button(u"Command4"_s)->text(), u"Help"_s);
    }

    void loadAsksFirst_data() {
        QTest::addColumn<bool>("answer");
        QTest::newRow("OK clears and opens the dialog") << true;
        QTest::newRow("Cancel changes nothing") << false;
    }
    void loadAsksFirst() {
        QFETCH(bool, answer);
        QTest::mouseClick(m_running.app->CircuitWindow()->PaletteItem(4), Qt::LeftButton);
        m_prompter.answers = {answer};
        QTest::mouseClick(Button(u"Command6"_s), Qt::LeftButton);
        QCOMPARE(m_prompter.asked, QStringList{u"Вы хотите загрузить новую схему ?"_s});
        // With OK the count falls to 0, the dialog exists and cell 1 is gone; with Cancel the
        // count stays 1, no dialog exists and the cell remains.
        QCOMPARE(m_running.app->Form().store.PictureCount, qint16(answer ? 0 : 1));
        QCOMPARE(bool(m_running.app->LoadDialog()), answer);
        QCOMPARE(bool(m_running.app->CircuitWindow()->Cell(1)), !answer);
    }
};

QTEST_MAIN(TestApp)
#include "tst_app.moc"
