#include "shell/widgets/app.h"

#include "documents/widgets/documentdialog.h"
#include "editor/widgets/circuitwindow.h"

#include "../support/runningapp.h"
#include "circuitbuilder.h"
#include "scratchvolume.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
namespace test = kor::test;

// A user's own texts in the running program: typed with the keyboard or pasted from the
// clipboard into a number label or a box of the table, saved and loaded through the dialogs.
class TestDocumentsInApp : public QObject {
    Q_OBJECT

    test::RunningApp m_running;
    std::unique_ptr<QTemporaryDir> m_home;
    QByteArray m_oldHome;

    kor::editor::CircuitWindow& Window() { return *m_running.app->CircuitWindow(); }
    kor::editor::Form1& Form() { return m_running.app->Form(); }
    QPushButton* Button(QWidget* in, const QString& name) {
        return in->findChild<QPushButton*>(name);
    }

    // A resistor picked from the palette, brought over the field and placed with a click.
    void PlaceResistor() {
        QTest::mouseClick(Window().PaletteItem(4), Qt::LeftButton);
        Form().store.Picture2[1].Move(4800, 1600);
        Window().Sync();
        QTest::mouseClick(Window().Cell(1), Qt::LeftButton);
        QCOMPARE(Form().store.PartCount, qint16(1));
    }

    // Everything in the edit replaced, as a user does it: Ctrl+A, Backspace, then the new text
    // key by key; a character without a key of its own comes as the text of a key event.
    static void TypeOver(QLineEdit* edit, const QString& text) {
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Backspace);
        for (const QChar c : text) {
            if (c.unicode() < 0x80) {
                QTest::keyClick(edit, c.toLatin1());
            } else {
                QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), {});
            }
        }
    }
    static void PasteOver(QLineEdit* edit, const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    }

    // "Save", a name typed into the dialog's name box, "Запись".
    void Save(const QString& name) {
        QTest::mouseClick(Button(&Window(), u"Command5"_s), Qt::LeftButton);
        QWidget* dialog = m_running.app->SaveDialog();
        auto* nameBox = dialog->findChild<QLineEdit*>(u"Text1"_s);
        TypeOver(nameBox, name);
        QTest::mouseClick(Button(dialog, u"Command1"_s), Qt::LeftButton);
        // The dialog stays open as it was, for the user to save again.
        QVERIFY(dialog->isVisible());
        QCOMPARE(nameBox->text(), name);
    }
    // "Load", OK, the name typed, "Загрузка".
    void Load(const QString& name) {
        m_running.prompter.answers = {true};
        QTest::mouseClick(Button(&Window(), u"Command6"_s), Qt::LeftButton);
        QCOMPARE(Form().store.PictureCount, qint16(0));
        QWidget* dialog = m_running.app->LoadDialog();
        TypeOver(dialog->findChild<QLineEdit*>(u"Text1"_s), name);
        QTest::mouseClick(Button(dialog, u"Command1"_s), Qt::LeftButton);
    }

private slots:
    // The dialogs open at the home folder.
    void init() {
        m_home = std::make_unique<QTemporaryDir>();
        QVERIFY(m_home->isValid());
        m_oldHome = qgetenv("HOME");
        qputenv("HOME", m_home->path().toLocal8Bit());
        QVERIFY(m_running.Start());
    }
    void cleanup() {
        m_running.Stop();
        qputenv("HOME", m_oldHome);
    }

    // A label that is no number the series can take leaves its series at 0 after the load.
    void labelTypedOverLoadsAgain_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("nextNumber");
        QTest::newRow("a letter") << u"x"_s << 1;
        QTest::newRow("nothing") << QString() << 1;
        QTest::newRow("digits and a letter") << u"1a"_s << 1;
        QTest::newRow("past 16 bits") << u"40000"_s << 1;
        QTest::newRow("a higher number") << u"7"_s << 8;
    }
    void labelTypedOverLoadsAgain() {
        QFETCH(QString, label);
        QFETCH(int, nextNumber);
        PlaceResistor();
        TypeOver(Window().NumberLabel(1), label);
        QCOMPARE(Form().store.Text2[1].Text, label);
        Save(u"label.kor"_s);
        Load(u"label.kor"_s);

        QCOMPARE(m_running.prompter.told, QStringList());
        QCOMPARE(Window().NumberLabel(1)->text(), label);
        QCOMPARE(Window().Box(1, 3)->text(), u"R1"_s);
        QTest::mouseClick(Window().PaletteItem(4), Qt::LeftButton);
        QCOMPARE(Window().NumberLabel(2)->text(), QString::number(nextNumber));
    }

    // A value is one line: a line end typed or pasted is a blank at once, in the box as well.
    void lineEndInAValueLoadsAgain_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::newRow("LF pasted") << u"100\n5"_s << true << u"100 5"_s;
        QTest::newRow("CR LF pasted") << u"100\r\n5"_s << true << u"100  5"_s;
        QTest::newRow("CR pasted") << u"100\r5"_s << true << u"100 5"_s;
        QTest::newRow("NEL, LS and PS pasted")
            << u"1\u00852\u20283\u20294"_s << true << u"1 2 3 4"_s;
        QTest::newRow("line end pasted last") << u"100\r\n"_s << true << u"100  "_s;
        QTest::newRow("LS and PS typed") << u"1\u20282\u20293"_s << false << u"1 2 3"_s;
    }
    void lineEndInAValueLoadsAgain() {
        QFETCH(QString, text);
        QFETCH(bool, pasted);
        QFETCH(QString, shown);
        PlaceResistor();
        QLineEdit* value = Window().Box(1, 9);
        pasted ? PasteOver(value, text) : TypeOver(value, text);
        QCOMPARE(value->text(), shown);
        QCOMPARE(Form().store.Box(1, 9).Text, shown);
        Save(u"value.kor"_s);
        Load(u"value.kor"_s);

        QCOMPARE(m_running.prompter.told, QStringList());
        QCOMPARE(Window().Box(1, 9)->text(), shown.trimmed());
        QCOMPARE(Window().Box(1, 10)->text(), u"Ом"_s);
    }

    void lineEndInALabelLoadsAgain() {
        PlaceResistor();
        PasteOver(Window().NumberLabel(1), u"3\n4"_s);
        QCOMPARE(Window().NumberLabel(1)->text(), u"3 4"_s);
        Save(u"label.kor"_s);
        Load(u"label.kor"_s);
        QCOMPARE(m_running.prompter.told, QStringList());
        QCOMPARE(Window().NumberLabel(1)->text(), u"3 4"_s);
    }

    // On a disk that is full the save is refused in Russian, and the document saved before
    // still loads with its texts.
    void saveOntoAFullDiskKeepsTheDocumentThatWasThere() {
        test::ScratchVolume volume(m_home->path());
        if (volume.Failure()) QSKIP(qPrintable(*volume.Failure()));
        PlaceResistor();
        TypeOver(Window().Box(1, 9), u"220"_s);
        Save(u"disk.kor"_s);
        QCOMPARE(m_running.prompter.told, QStringList());
        QVERIFY(volume.Fill(0));

        TypeOver(Window().Box(1, 9), u"330"_s);
        Save(u"disk.kor"_s);
        const QString path = m_home->path() + u"/disk.kor"_s;
        QCOMPARE(m_running.prompter.told,
                 QStringList{
                     u"Не удалось записать документ «%1»: на диске не хватает места."_s.arg(path)});
        m_running.prompter.told.clear();
        Load(u"disk.kor"_s);
        QCOMPARE(m_running.prompter.told, QStringList());
        QCOMPARE(Window().Box(1, 9)->text(), u"220"_s);
        m_running.Stop();  // nothing of the program may hold the volume when it goes
    }
};

QTEST_MAIN(TestDocumentsInApp)
#include "tst_documentsinapp.moc"
