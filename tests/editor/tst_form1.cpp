#include "editor/form1.h"

#include <QTest>

using namespace Qt::StringLiterals;
using kor::editor::Form1;

class TestForm1 : public QObject {
    Q_OBJECT

private slots:
    void loadHandlerMaximisesAndRecordsTheRestoredPlacement() {
        Form1 form;
        form.VScroll1.SetMin(-50);
        kor::editor::BuildCatalog(form);
        QVERIFY(form.Maximized);
        QCOMPARE(form.Left, 1000.0f);
        QCOMPARE(form.Top, 1000.0f);
        QCOMPARE(form.Width, 10000.0f);
        QCOMPARE(form.Height, 11500.0f);
        QCOMPARE(form.VScroll1.Min(), 0);
        QCOMPARE(form.Catalog.FindKindRow(u"RR1"_s).value_or(0), 5);
        QCOMPARE(form.Poles.FindPoleRow(u"RR1"_s).value_or(QString()), u"SN"_s);
    }

    void designState() {
        const Form1 form;
        QCOMPARE(form.Caption, u"KOR1_01_DC"_s);
        QCOMPARE(form.Check1.Value, 1);
        QCOMPARE(form.Check2.Value, 0);
        QVERIFY(!form.Frame2.Visible && !form.Check3.Visible && !form.Check4.Visible);
        QVERIFY(!form.Command7.Visible);
        QCOMPARE(form.Command1.Caption, u"Calcu-  late"_s);
        QCOMPARE(form.Label2[3].Caption, u"К А С С А  "_s);
        QCOMPARE(form.Label1.Caption.size(), 100);
        QCOMPARE(form.Label1.Caption.indexOf(u"Параметр"_s), 71);
        int shown = 0;
        for (const auto& item : form.Picture1) shown += item.Visible ? 1 : 0;
        QCOMPARE(shown, 11);
        QCOMPARE(form.Picture1[17].Tag, u"OS1"_s);
        QVERIFY(!form.Picture1[17].Visible);
        QCOMPARE(form.store.Text2.Template().Text, u"1"_s);
        QCOMPARE(form.store.Prm[9].Template().Left, 1140.0f);
    }

    void modeBoxesKeepExactlyOneChecked_data() {
        QTest::addColumn<bool>("clickFirst");  // which box the user clicked
        QTest::addColumn<int>("newValue");     // the clicked box's value after the click
        QTest::newRow("check Check1") << true << 1;
        QTest::newRow("uncheck Check1") << true << 0;
        QTest::newRow("check Check2") << false << 1;
        QTest::newRow("uncheck Check2") << false << 0;
    }
    void modeBoxesKeepExactlyOneChecked() {
        QFETCH(bool, clickFirst);
        QFETCH(int, newValue);
        Form1 form;
        if (clickFirst) {
            form.Check1.Value = newValue;
            kor::editor::SetDcMode(form);
            // The platform may raise the other box's click for that change: it settles there.
            kor::editor::SetAcMode(form);
        } else {
            form.Check2.Value = newValue;
            kor::editor::SetAcMode(form);
            kor::editor::SetDcMode(form);
        }
        QCOMPARE(form.Check1.Value + form.Check2.Value, 1);
        QCOMPARE(clickFirst ? form.Check1.Value : form.Check2.Value, newValue);
    }

    void glyphPictures_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("picture");
        QTest::newRow("RR2") << u"RR2"_s << u"Part_RR2"_s;
        QTest::newRow("UN4") << u"UN4"_s << u"Part_UN4"_s;
        QTest::newRow("LL1 has none") << u"LL1"_s << QString();
        QTest::newRow("WW2 has none") << u"WW2"_s << QString();
        QTest::newRow("OS1 has none") << u"OS1"_s << QString();
        QTest::newRow("digit 5") << u"RR5"_s << QString();
        QTest::newRow("too long") << u"RR11"_s << QString();
    }
    void glyphPictures() {
        QFETCH(QString, tag);
        QFETCH(QString, picture);
        QCOMPARE(kor::editor::GlyphPicture(tag).value_or(QString()), picture);
    }
};

QTEST_GUILESS_MAIN(TestForm1)
#include "tst_form1.moc"
