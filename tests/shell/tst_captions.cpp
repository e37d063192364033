/*
 * Switches the captions of a default-built Form1 by repeated calls to SwitchLanguage and compares
 * them with fixed German, English and Russian lists. The lists and Captions() share one index
 * order, so position i stands for the same control in all of them. SwitchLanguage picks the next
 * set from the current Command7 caption, so a test reaches a set by clicking through those before
 * it. Untouched() snapshots the rest of the form before and after the clicks, and WordPositions()
 * checks the spacing of the table header.
 */
#include "shell/captions.h"

#include <QTest>

using namespace Qt::StringLiterals;
using kor::editor::Form1;

namespace {

// The 13 captions in the order a caption set writes them.
QStringList Captions(const Form1& form) {
    return {form.Command7.Caption, form.Label2[3].Caption, form.Label2[0].Caption,
            form.Label2[1].Caption, form.Label2[2].Caption, form.Label1.Caption,
            form.Check3.Caption,   form.Check4.Caption,   form.Command3.Caption,
            form.Command1.Caption, form.Command5.Caption, form.Command6.Caption,
            form.Command2.Caption};
}

// The runs of spaces are part of the expected value: they put the words over the table columns,
// and headerWordsMeetTheColumns counts them.
const QString kRussianHeader =
    u" Элемент          Значение                  Всё                     Параметр              Единица"_s;
const QString kEnglishHeader =
    u"   Part             Size                    All                    Parameter                Unit"_s;
const QString kGermanHeader =
    u"  Element         Bedeutung                Alles                   Parameter               Einheit"_s;

// The first entry is what Command7 shows once the set is in place, and it names the set that the
// next click brings: "Eng" here, so a second click gives English().
QStringList German() {
    return {u"Eng"_s, u"Kasse"_s, u"Elementen"_s, u"Verbindern"_s, u"Messgeraete"_s,
            kGermanHeader, u"Parameter R, L, C nicht aufzuzeigen"_s,
            u"Parameter E, J nicht aufzuzeigen"_s, u"Reinigung"_s, u"Rechnung"_s, u"Sichern"_s,
            u"Beladen"_s, u"Enden"_s};
}

QStringList English() {
    return {u"Рус"_s, u"Tools"_s, u"Parts"_s, u"Conectors"_s, u"Devices"_s, kEnglishHeader,
            u"Parameters R, L, C to not show"_s, u"Parameters E, J to not show"_s,
            u"Clearing"_s, u"Calcu."_s, u"Save"_s, u"Load"_s, u"End"_s};
}

// "Deu" closes the cycle. A new form also starts with "Deu", which is why its first click gives
// German().
QStringList Russian() {
    return {u"Deu"_s, u"Касса"_s, u"Элементы"_s, u"Соединители"_s, u"Приборы"_s,
            kRussianHeader, u"Параметры R,L,C не показывать"_s, u"Параметры E,J не показывать"_s,
            u"Очистка"_s, u"Расчет"_s, u"Запись"_s, u"Чтение"_s, u"Стоп"_s};
}

// Everything a caption set must leave alone.
QStringList Untouched(const Form1& form) {
    QStringList texts{form.Caption, form.Command4.Caption, form.Check1.Caption,
                      form.Check2.Caption, form.Frame2.Caption};
    for (const kor::PictureBox& item : form.Picture1) texts << item.Tag << item.Picture;
    // The captions of Check3 and Check4 do change, so only Value and Visible are recorded for the
    // boxes.
    for (const kor::CheckBox* box : {&form.Check1, &form.Check2, &form.Check3, &form.Check4}) {
        texts << QString::number(box->Value) << QString::number(box->Visible);
    }
    texts << QString::number(form.Command7.Visible);
    return texts;
}

// 1-based starting positions of the words of a text.
QList<int> WordPositions(const QString& text) {
    QList<int> positions;
    for (int i = 0; i < text.size(); ++i) {
        // A word begins at a non-space that is first or follows a space; i counts from 0, hence
        // the + 1.
        if (text[i] != u' ' && (i == 0 || text[i - 1] == u' ')) positions << i + 1;
    }
    return positions;
}

}  // namespace

class TestCaptions : public QObject {
    Q_OBJECT

private slots:
    void cycleFromDesign_data() {
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("one click: German") << 1 << German();
        QTest::newRow("two clicks: English") << 2 << English();
        QTest::newRow("three clicks: Russian") << 3 << Russian();
        QTest::newRow("four clicks: German again") << 4 << German();
    }
    void cycleFromDesign() {
        QFETCH(int, clicks);
        QFETCH(QStringList, expected);
        Form1 form;
        // Set before the snapshot, so that a ticked box has to survive its caption change.
        form.Check3.Value = 1;
        const QStringList untouched = Untouched(form);
        for (int i = 0; i < clicks; ++i) kor::shell::SwitchLanguage(form);
        QCOMPARE(Captions(form), expected);
        QCOMPARE(form.Command4.Caption, u"Help"_s);
        QCOMPARE(Untouched(form), untouched);
    }

    // The palette title, the table header and five buttons differ from the design.
    void russianSetIsNotTheDesign() {
        Form1 form;
        const QStringList design = Captions(form);
        for (int i = 0; i < 3; ++i) kor::shell::SwitchLanguage(form);
        const QStringList russian = Captions(form);
        QList<int> differing;
        for (int i = 0; i < design.size(); ++i) {
            if (design[i] != russian[i]) differing << i;
        }
        // Indices into Captions(). The extra parentheses keep the macro from splitting the list at
        // its commas.
        QCOMPARE(differing, (QList<int>{1, 5, 8, 9, 10, 11, 12}));
    }

    void unknownCaptionChangesNothing() {
        Form1 form;
        // Differs from "Deu" in case alone, so the match must be case-sensitive.
        form.Command7.Caption = u"deu"_s;
        const QStringList before = Captions(form);
        kor::shell::SwitchLanguage(form);
        QCOMPARE(Captions(form), before);
    }

    void headerWordsMeetTheColumns_data() {
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("length");
        QTest::addColumn<QList<int>>("words");
        // The last word ends the text: "Einheit" has 7 letters and starts at 92, so the length is
        // 92 + 7 - 1 = 98.
        QTest::newRow("German") << 1 << 98 << QList<int>{3, 19, 44, 68, 92};
        QTest::newRow("English") << 2 << 96 << QList<int>{4, 21, 45, 68, 93};
        QTest::newRow("Russian") << 3 << 97 << QList<int>{2, 19, 45, 69, 91};
    }
    void headerWordsMeetTheColumns() {
        QFETCH(int, clicks);
        QFETCH(int, length);
        QFETCH(QList<int>, words);
        Form1 form;
        for (int i = 0; i < clicks; ++i) kor::shell::SwitchLanguage(form);
        const QString& header = form.Label1.Caption;
        QCOMPARE(header.size(), length);
        QCOMPARE(WordPositions(header), words);
        QVERIFY(!header.endsWith(u' '));
    }
};

QTEST_GUILESS_MAIN(TestCaptions)
#include "tst_captions.moc"
