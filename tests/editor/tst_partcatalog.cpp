#include "editor/partcatalog.h"

#include <QTest>

using namespace Qt::StringLiterals;
using kor::editor::PartCatalog;
using kor::editor::PoleTable;

class TestPartCatalog : public QObject {
    Q_OBJECT

    PartCatalog catalog;
    PoleTable poles;

private slots:
    void initTestCase() {
        catalog.Fill();
        poles.Fill();
    }

    void findKindRow_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("row");  // -1: none
        QTest::newRow("ED1") << u"ED1"_s << 1;
        QTest::newRow("FI1") << u"FI1"_s << 13;
        QTest::newRow("UX3") << u"UX3"_s << 17;
        QTest::newRow("UN4") << u"UN4"_s << 19;
        QTest::newRow("kind code alone") << u"RR"_s << 5;
        QTest::newRow("OS1 has no row") << u"OS1"_s << -1;
        QTest::newRow("case matters") << u"rr1"_s << -1;
        QTest::newRow("one letter") << u"R"_s << -1;
        QTest::newRow("empty tag finds the last empty row") << u""_s << 25;
    }
    void findKindRow() {
        QFETCH(QString, tag);
        QFETCH(int, row);
        const auto found = catalog.FindKindRow(tag);
        QCOMPARE(found.value_or(-1), row);
    }

    void emptyRowsAndConnectorsHaveNoParameters() {
        QCOMPARE(catalog.Cell(25, PartCatalog::kQtyPrm), QString());
        QCOMPARE(catalog.Cell(17, PartCatalog::kQtyPrm), u"0"_s);
        QCOMPARE(catalog.Cell(17, PartCatalog::kQtyPrmV), u"0"_s);
        for (int row = 14; row <= 19; ++row) {
            for (int c = 4; c < PartCatalog::kColumns; ++c) QCOMPARE(catalog.Cell(row, c), QString());
        }
    }

    void rowsAsTabled_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("cells");  // columns 1 onwards, as far as given
        QTest::newRow("ED") << 1 << QStringList{u"ED"_s, u"3"_s, u"1"_s, u"E"_s, u"1"_s, u"В"_s, u"Pn"_s,
                                               u"100"_s, u"Вт"_s, u"Ri"_s, u"0.001"_s, u"Ом"_s, u""_s};
        QTest::newRow("JS") << 4 << QStringList{u"JS"_s, u"5"_s, u"3"_s, u"Jm"_s, u"1"_s, u"А"_s, u"f"_s,
                                               u"50"_s, u"Гц"_s, u"fi"_s, u"0"_s, u"град"_s, u"Sn"_s,
                                               u"100"_s, u"ВА"_s, u"Ri"_s, u"100"_s, u"мОм"_s};
        QTest::newRow("RR") << 5 << QStringList{u"RR"_s, u"2"_s, u"1"_s, u"R"_s, u"100"_s, u"Ом"_s,
                                               u"Pn"_s, u"100"_s, u"Вт"_s, u""_s};
        QTest::newRow("CC") << 7 << QStringList{u"CC"_s, u"2"_s, u"1"_s, u"C"_s, u"1"_s, u"мкФ"_s,
                                               u"Un"_s, u"1000"_s, u"В"_s};
        QTest::newRow("VD") << 8 << QStringList{u"VD"_s, u"3"_s, u"1"_s, u"U"_s, u"0"_s, u"В"_s,
                                               u"U\u043D"_s, u"1000"_s, u"В"_s, u"R"_s, u"100"_s,
                                               u"\u004D\u041E\u043C"_s};
        QTest::newRow("AD") << 10 << QStringList{u"AD"_s, u"3"_s, u"1"_s, u"I"_s, u"0"_s, u"А"_s,
                                                u"In"_s, u"10"_s, u"А"_s, u"R"_s, u"0.001"_s, u"Ом"_s};
        QTest::newRow("WW") << 12 << QStringList{u"WW"_s, u"5"_s, u"1"_s, u"P"_s, u"0"_s, u"Вт"_s,
                                                u"In"_s, u"100"_s, u"А"_s, u"Un"_s, u"1000"_s, u"В"_s,
                                                u"RA"_s, u"0.001"_s, u"Ом"_s, u"RV"_s, u"1"_s,
                                                u"\u041C\u041E\u043C"_s};
        QTest::newRow("FI") << 13 << QStringList{u"FI"_s, u"3"_s, u"1"_s, u"Fi"_s, u"0"_s, u"Град"_s,
                                                u"Un"_s, u"1000"_s, u"В"_s, u"RV"_s, u"1"_s,
                                                u"\u041C\u041E\u043C"_s};
        QTest::newRow("ZZ") << 18 << QStringList{u"ZZ"_s, u"0"_s, u"0"_s, u""_s};
    }
    void rowsAsTabled() {
        QFETCH(int, row);
        QFETCH(QStringList, cells);
        for (int i = 0; i < cells.size(); ++i) QCOMPARE(catalog.Cell(row, i + 1), cells[i]);
    }

    void scriptsAreExact() {
        // The AC voltmeter writes Un in Latin letters, the DC voltmeter with a Cyrillic н.
        QCOMPARE(catalog.Cell(9, 7), u"Un"_s);
        QCOMPARE(catalog.Cell(8, 7).at(1).unicode(), char16_t(0x043D));
        QCOMPARE(catalog.Cell(8, 12).at(0).unicode(), char16_t('M'));
        QCOMPARE(catalog.Cell(12, 18).at(0).unicode(), char16_t(0x041C));
        QCOMPARE(catalog.Cell(1, 6).at(0).unicode(), char16_t(0x0412));
    }

    void findPoleRow_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("polus");
        QTest::newRow("ED1") << u"ED1"_s << true << u"SN"_s;
        QTest::newRow("JD4") << u"JD4"_s << true << u"OW"_s;
        QTest::newRow("RR2") << u"RR2"_s << true << u"WO"_s;
        QTest::newRow("ZZ3") << u"ZZ3"_s << true << u"S"_s;
        QTest::newRow("UN2") << u"UN2"_s << true << u"WO&SN"_s;
        QTest::newRow("WW3") << u"WW3"_s << true << u"WON"_s;
        QTest::newRow("UG4") << u"UG4"_s << true << u"SW"_s;
        QTest::newRow("US2") << u"US2"_s << true << u"NOS"_s;
        QTest::newRow("OS1") << u"OS1"_s << false << QString();
        QTest::newRow("digit 5") << u"RR5"_s << false << QString();
        QTest::newRow("digit 0") << u"RR0"_s << false << QString();
        QTest::newRow("trailing blank") << u"RR1 "_s << false << QString();
        QTest::newRow("empty tag") << u""_s << true << u""_s;
    }
    void findPoleRow() {
        QFETCH(QString, tag);
        QFETCH(bool, found);
        QFETCH(QString, polus);
        const auto result = poles.FindPoleRow(tag);
        QCOMPARE(result.has_value(), found);
        if (found) QCOMPARE(*result, polus);
    }

    void poleRowsFollowCatalogueOrder() {
        QCOMPARE(poles.Cell(1, PoleTable::kNamePart), u"ED1"_s);
        QCOMPARE(poles.Cell(12, PoleTable::kNamePart), u"JD4"_s);
        QCOMPARE(poles.Cell(76, PoleTable::kNamePart), u"UN4"_s);
        QCOMPARE(poles.Cell(77, PoleTable::kNamePart), QString());
        QCOMPARE(poles.Cell(0, 2), u"Polus"_s);
    }
};

QTEST_GUILESS_MAIN(TestPartCatalog)
#include "tst_partcatalog.moc"
