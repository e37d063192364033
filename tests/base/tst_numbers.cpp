/*
 * Pins down how texts become numbers and numbers become texts. LeadNumber reads as much of the
 * start of a text as forms a number, StrictNumber takes the whole text or nothing, NumberText and
 * NumberTextSingle write values, and WholeNumber rounds into the range -32768 to 32767. Most tests
 * are table driven: a function ending in _data fills the rows, and the function of the same name
 * runs once for each row. The decimal separator is state shared by the whole process, so it is set
 * again before every run.
 */
#include "base/numbers.h"

#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;
using kor::LeadNumber;
using kor::NumberText;
using kor::NumberTextSingle;
using kor::StrictNumber;
using kor::WholeNumber;

class TestNumbers : public QObject {
    Q_OBJECT

private slots:
    // Runs before each row too, so a comma set by one row or test does not reach the next.
    void init() { kor::SetDecimalSeparator(QLatin1Char('.')); }

    void leadNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        QTest::newRow("plain") << u"100"_s << 100.0;
        // A text without a number at its start gives 0, not an error.
        QTest::newRow("empty") << u""_s << 0.0;
        QTest::newRow("letters") << u"abc"_s << 0.0;
        QTest::newRow("leading blanks") << u"   42"_s << 42.0;
        // Blanks and tabs are skipped even between digits, so the three digits join to 123.
        QTest::newRow("blanks inside") << u" 1 2\t3"_s << 123.0;
        QTest::newRow("line feed skipped") << u"1\n5"_s << 15.0;
        QTest::newRow("unit after") << u"100Ом"_s << 100.0;
        QTest::newRow("prefix stops") << u"1k"_s << 1.0;
        // With the point as separator a comma ends the number, and the 5 is ignored.
        QTest::newRow("comma stops") << u"1,5"_s << 1.0;
        QTest::newRow("point") << u"0.001"_s << 0.001;
        QTest::newRow("bare fraction") << u".5"_s << 0.5;
        QTest::newRow("second point stops") << u"1.2.3"_s << 1.2;
        QTest::newRow("minus") << u"-300"_s << -300.0;
        QTest::newRow("plus") << u"+7"_s << 7.0;
        QTest::newRow("sign alone") << u"-"_s << 0.0;
        QTest::newRow("exponent") << u"1e3"_s << 1000.0;
        QTest::newRow("negative exponent") << u"2.5E-2"_s << 0.025;
        // An e without digits after it is no exponent: reading ends before it and keeps the 3.
        QTest::newRow("exponent without digits") << u"3e"_s << 3.0;
        // Unlike the line feed above, a carriage return is not skipped: it ends the number, so the
        // 5 is lost.
        QTest::newRow("carriage return stops") << u"4\r5"_s << 4.0;
        QTest::newRow("underflow") << u"1e-999"_s << 0.0;
        // 10^-396: far too small, though the written exponent is positive.
        QTest::newRow("underflow behind leading zeros")
            << u"0."_s + QString(400, u'0') + u"1e+5"_s << 0.0;
        // The exponent has twenty digits and fits no 64-bit integer, so it must be handled without
        // wrapping round to some ordinary value.
        QTest::newRow("underflow, exponent beyond any integer")
            << u"1e-99999999999999999999"_s << 0.0;
        QTest::newRow("blanks around a negative") << u" -300 "_s << -300.0;
        // A blank between sign and digits is skipped here, while StrictNumber refuses the same
        // text.
        QTest::newRow("blank after the sign") << u"- 5"_s << -5.0;
        // The leading zeros carry no precision, so a text longer than fifteen digits still gives
        // exactly 1600.
        QTest::newRow("leading zeros") << u"0000000000000001600"_s << 1600.0;
        QTest::newRow("fifteen digits") << u"999999999999999"_s << 999999999999999.0;
        // 2^53 + 1 lies halfway between two doubles and goes to the even one.
        QTest::newRow("sixteen digits") << u"9007199254740993"_s << 9007199254740992.0;
    }
    void leadNumber() {
        QFETCH(QString, text);
        QFETCH(double, expected);
        QCOMPARE(LeadNumber(text), expected);
    }

    void negativeZeroKeepsItsSign() {
        // QCOMPARE takes 0 and -0 as equal, so the sign of a zero has to be checked with signbit.
        QVERIFY(std::signbit(LeadNumber(u"-0"_s)));
        // The fallback has the opposite sign of the expected zero, so a refused text fails the
        // check too; the next line does the same with -1.0.
        QVERIFY(std::signbit(StrictNumber(u" -0 "_s).value_or(1.0)));
        QVERIFY(!std::signbit(StrictNumber(u"+0"_s).value_or(-1.0)));
    }

    void leadNumberOverflowIsInfinite_data() {
        QTest::addColumn<QString>("text");
        // Only the sign is given, since the magnitude is infinite in every row.
        QTest::addColumn<double>("sign");
        QTest::newRow("exponent") << u"1e999"_s << 1.0;
        QTest::newRow("digits") << u"1"_s + QString(400, u'0') << 1.0;
        // 10^390: far too large, though the written exponent is negative.
        QTest::newRow("digits before a negative exponent")
            << u"1"_s + QString(400, u'0') + u"e-10"_s << 1.0;
        QTest::newRow("negative") << u"-1"_s + QString(400, u'0') + u"e-10"_s << -1.0;
        QTest::newRow("exponent beyond any integer") << u"1e99999999999999999999"_s << 1.0;
    }
    void leadNumberOverflowIsInfinite() {
        QFETCH(QString, text);
        QFETCH(double, sign);
        const double value = LeadNumber(text);
        QVERIFY(std::isinf(value));
        QCOMPARE(std::signbit(value), sign < 0);
    }

    void strictNumber_data() {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        // Compared only where ok is true; the 0.0 in refused rows is a filler.
        QTest::addColumn<double>("expected");
        QTest::newRow("whole") << u"."_s << u"1600"_s << true << 1600.0;
        QTest::newRow("blanks around") << u"."_s << u" 1600 "_s << true << 1600.0;
        QTest::newRow("negative") << u"."_s << u"-300 "_s << true << -300.0;
        QTest::newRow("fraction") << u"."_s << u" .5 "_s << true << 0.5;
        QTest::newRow("exponent") << u"."_s << u"1E+20"_s << true << 1e20;
        QTest::newRow("letters") << u"."_s << u"12a"_s << false << 0.0;
        QTest::newRow("empty") << u"."_s << u""_s << false << 0.0;
        QTest::newRow("blank only") << u"."_s << u"  "_s << false << 0.0;
        // Blanks are allowed around the number but not inside it, where LeadNumber would read 12.
        QTest::newRow("inner blank") << u"."_s << u"1 2"_s << false << 0.0;
        QTest::newRow("foreign separator") << u"."_s << u"0,5"_s << false << 0.0;
        QTest::newRow("comma system") << u","_s << u"0,5"_s << true << 0.5;
        // Only the separator in force is accepted: with a comma set, the point makes the text
        // invalid.
        QTest::newRow("point on comma system") << u","_s << u"0.5"_s << false << 0.0;
        // Overflow is a refusal here, where LeadNumber gives infinity.
        QTest::newRow("overflow") << u"."_s << u"1e999"_s << false << 0.0;
        QTest::newRow("overflow before a negative exponent")
            << u"."_s << u"1"_s + QString(400, u'0') + u"e-10"_s << false << 0.0;
        // Underflow is no refusal: the value is 10^-396, which is accepted as 0.
        QTest::newRow("underflow behind leading zeros")
            << u"."_s << u"0."_s + QString(400, u'0') + u"1e+5"_s << true << 0.0;
        QTest::newRow("underflow on comma system")
            << u","_s << u"0,"_s + QString(400, u'0') + u"1e+5"_s << true << 0.0;
        QTest::newRow("plus") << u"."_s << u" +12 "_s << true << 12.0;
        QTest::newRow("sign alone") << u"."_s << u" - "_s << false << 0.0;
        QTest::newRow("blank after the sign") << u"."_s << u"- 5"_s << false << 0.0;
        QTest::newRow("two signs") << u"."_s << u"+-5"_s << false << 0.0;
        QTest::newRow("leading zeros") << u"."_s << u"0000000000000001600"_s << true << 1600.0;
        QTest::newRow("fifteen digits")
            << u"."_s << u"-999999999999999"_s << true << -999999999999999.0;
        QTest::newRow("sixteen digits")
            << u"."_s << u"9007199254740993"_s << true << 9007199254740992.0;
    }
    void strictNumber() {
        QFETCH(QString, separator);
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, expected);
        // Must come before the call, because StrictNumber takes the separator from the shared
        // setting and not as an argument.
        kor::SetDecimalSeparator(separator.at(0));
        const auto value = StrictNumber(text);
        QCOMPARE(value.has_value(), ok);
        if (ok) QCOMPARE(*value, expected);
    }

    void numberText_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("whole") << 4800.0 << u"4800"_s;
        QTest::newRow("negative") << -300.0 << u"-300"_s;
        QTest::newRow("zero") << 0.0 << u"0"_s;
        // The sign of a zero is dropped in writing, although reading keeps it.
        QTest::newRow("negative zero") << -0.0 << u"0"_s;
        QTest::newRow("fraction") << 0.5 << u"0.5"_s;
        // A double is written with at most fifteen significant digits, a single further down with
        // seven.
        QTest::newRow("fifteen digits") << 1.0 / 3.0 << u"0.333333333333333"_s;
        // Too large for fifteen plain digits, so the exponent form is used, with a capital E and a
        // signed exponent.
        QTest::newRow("large") << 1e20 << u"1E+20"_s;
        QTest::newRow("small") << 1e-20 << u"1E-20"_s;
    }
    void numberText() {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(NumberText(value), expected);
    }

    void numberTextSingle_data() {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one decimal") << 12.3f << u"12.3"_s;
        QTest::newRow("two decimals") << -1.25f << u"-1.25"_s;
        QTest::newRow("whole") << 5000.0f << u"5000"_s;
        QTest::newRow("seven digits") << 1.0f / 3.0f << u"0.3333333"_s;
        QTest::newRow("negative zero") << -0.0f << u"0"_s;
    }
    void numberTextSingle() {
        QFETCH(float, value);
        QFETCH(QString, expected);
        QCOMPARE(NumberTextSingle(value), expected);
    }

    void numberTextUsesSystemSeparator() {
        // Both writers take the separator from the shared setting; init puts the point back before
        // the next test.
        kor::SetDecimalSeparator(QLatin1Char(','));
        QCOMPARE(NumberText(0.25), u"0,25"_s);
        QCOMPARE(NumberTextSingle(-12.3f), u"-12,3"_s);
    }

    void wholeNumber_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("expected");
        QTest::newRow("whole") << 300.0 << true << 300;
        // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
        QTest::newRow("half down to even") << 2.5 << true << 2;
        QTest::newRow("half up to even") << 3.5 << true << 4;
        QTest::newRow("negative half") << -2.5 << true << -2;
        QTest::newRow("plain rounding") << 29.6 << true << 30;
        QTest::newRow("top") << 32767.0 << true << 32767;
        QTest::newRow("bottom") << -32768.0 << true << -32768;
        // The range is checked after rounding: 32767.4 becomes 32767 and fits, while 32767.5
        // becomes 32768 and is refused.
        QTest::newRow("rounds into range") << 32767.4 << true << 32767;
        QTest::newRow("rounds out of range") << 32767.5 << false << 0;
        QTest::newRow("above") << 40000.0 << false << 0;
        QTest::newRow("below") << -32769.0 << false << 0;
        // Infinity and NaN have no whole number and give an empty result, not a limit of the
        // range.
        QTest::newRow("infinite") << HUGE_VAL << false << 0;
        QTest::newRow("nan") << std::nan("") << false << 0;
    }
    void wholeNumber() {
        QFETCH(double, value);
        QFETCH(bool, ok);
        QFETCH(int, expected);
        const auto n = WholeNumber(value);
        QCOMPARE(n.has_value(), ok);
        if (ok) QCOMPARE(int(*n), expected);
    }
};

QTEST_GUILESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
