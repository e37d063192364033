/*
 * Holds the number writers against a slower reference built on QString::number. A table of awkward
 * values checks the reference and the writers against fixed texts; after that the reference alone
 * judges 100,000 random values in each of three tests. The random tests use fixed seeds, so a
 * failure comes back on the next run. The decimal separator is shared state that the reference
 * reads as well, so it has to be set before either side is called.
 */
#include "base/numbers.h"

#include <QtTest>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>

using namespace Qt::StringLiterals;

namespace {

// The texts as Qt's own 'g' formatting gave them, exponent rewritten as 1E+20 and 1E-05: the
// form that documents and readings have always carried.
QString Reference(double x, int digits) {
    // True for both zeros, so -0.0 gives 0 and not -0.
    if (x == 0) return u"0"_s;
    QString text = QString::number(x, 'g', digits);
    // The texts nan and inf contain no e and pass through unchanged.
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    if (e >= 0) {
        // Skips the e and the sign that Qt always writes after it: in 1e-05 the e is at 1, so the
        // exponent starts at 3.
        QString exponent = text.mid(e + 2);
        while (exponent.size() < 2) exponent.prepend(QLatin1Char('0'));
        text = text.left(e) + QLatin1Char('E') + text[e + 1] + exponent;
    }
    return text.replace(QLatin1Char('.'), kor::DecimalSeparator());
}

// Widening a float to double is exact, so the seven digits are rounded from the float's true
// value.
QString Reference(float x) { return Reference(static_cast<double>(x), 7); }
QString Reference(double x) { return Reference(x, 15); }

// One row of the table, its expected text written with a point whatever separator the test sets.
struct Awkward {
    const char* name;
    double value;
    bool single;  // formatted as NumberTextSingle of the value narrowed to float
    const char16_t* expected;
};

constexpr double kInf = std::numeric_limits<double>::infinity();

// A half just past the last digit goes away from zero, not to even: 123456789012344.5 ends in 345
// and 123456789012345.5 in 346. The exponent form starts where the rounded value needs more than
// 15 digits, or 7 for singles, so 999999999999999.5 becomes 1E+15. At the small end 0.0001 is
// still plain and 0.00001 is 1E-05.
const Awkward kAwkward[] = {
    {"half", 0.5, false, u"0.5"},
    {"eighth", 0.125, false, u"0.125"},
    {"half at fifteen digits", 12345678901234.5, false, u"12345678901234.5"},
    {"half past fifteen digits, even", 123456789012344.5, false, u"123456789012345"},
    {"half past fifteen digits, negative", -123456789012344.5, false, u"-123456789012345"},
    {"half past fifteen digits, odd", 123456789012345.5, false, u"123456789012346"},
    {"quarter past fifteen digits", 123456789012344.25, false, u"123456789012344"},
    {"tenth", 0.1, false, u"0.1"},
    {"tenth plus fifth", 0.1 + 0.2, false, u"0.3"},
    {"third", 1.0 / 3.0, false, u"0.333333333333333"},
    {"two thirds", 2.0 / 3.0, false, u"0.666666666666667"},
    {"last whole of fifteen digits", 999999999999999.0, false, u"999999999999999"},
    {"below the carry", 999999999999999.4, false, u"999999999999999"},
    {"half below 1e15", 999999999999999.5, false, u"1E+15"},
    {"1e15", 1e15, false, u"1E+15"},
    {"1e15 and a half", 1e15 + 0.5, false, u"1E+15"},
    {"1e15 and one", 1e15 + 1, false, u"1E+15"},
    {"1e15 and five", 1e15 + 5, false, u"1.00000000000001E+15"},
    {"sixteen nines and eight", 9999999999999998.0, false, u"1E+16"},
    {"1e16", 1e16, false, u"1E+16"},
    {"1e16 and two", 1e16 + 2, false, u"1E+16"},
    {"1e16 and fifty", 1e16 + 50, false, u"1.00000000000001E+16"},
    {"eighteen digits", 123456789012345678.0, false, u"1.23456789012346E+17"},
    {"1e20", 1e20, false, u"1E+20"},
    {"1e100", 1e100, false, u"1E+100"},
    {"largest normal", std::numeric_limits<double>::max(), false, u"1.79769313486232E+308"},
    {"smallest normal", std::numeric_limits<double>::min(), false, u"2.2250738585072E-308"},
    {"largest subnormal", 2.2250738585072009e-308, false, u"2.2250738585072E-308"},
    {"smallest subnormal", std::numeric_limits<double>::denorm_min(), false,
     u"4.94065645841247E-324"},
    {"negative zero", -0.0, false, u"0"},
    {"ten thousandth", 1e-4, false, u"0.0001"},
    {"hundred thousandth", 1e-5, false, u"1E-05"},
    {"small with digits", 0.00012345, false, u"0.00012345"},
    {"small negative", -1.5e-7, false, u"-1.5E-07"},
    {"whole negative", -300.0, false, u"-300"},
    {"not a number", std::numeric_limits<double>::quiet_NaN(), false, u"nan"},
    {"infinite", kInf, false, u"inf"},
    {"minus infinite", -kInf, false, u"-inf"},
    {"single tenth", 0.1, true, u"0.1"},
    {"single 12.3", 12.3, true, u"12.3"},
    {"single third", 1.0 / 3.0, true, u"0.3333333"},
    {"single half", 2.5, true, u"2.5"},
    {"single half past seven digits, even", 1048576.5, true, u"1048577"},
    {"single half past seven digits, odd", 1048577.5, true, u"1048578"},
    {"single half past seven digits, negative", -8331420.5, true, u"-8331421"},
    {"single eighth past seven digits", -22841.125, true, u"-22841.13"},
    {"single 2^24", 16777216.0, true, u"1.677722E+07"},
    {"single last whole of seven digits", 9999999.0, true, u"9999999"},
    {"single 1e7", 1e7, true, u"1E+07"},
    {"single largest", std::numeric_limits<float>::max(), true, u"3.402823E+38"},
    {"single smallest normal", std::numeric_limits<float>::min(), true, u"1.175494E-38"},
    {"single smallest subnormal", std::numeric_limits<float>::denorm_min(), true, u"1.401298E-45"},
    {"single negative zero", -0.0, true, u"0"},
    {"single small", 1e-5, true, u"1E-05"},
};

// Doubles of every kind: any bit pattern, short decimals, dyadic fractions (where the halves are)
// and numbers on both sides of 1e15 and 1e16.
double RandomDouble(std::mt19937_64& random, int kind) {
    // Each call draws exactly one number, and kind, scale and value all come from its bits.
    const std::uint64_t bits = random();
    switch (kind) {
        case 0: {
            // Any bit pattern can also be an infinity or a NaN; those are replaced by 1.0.
            const double x = std::bit_cast<double>(bits);
            return std::isfinite(x) ? x : 1.0;
        }
        case 1:
            // The shift leaves 53 bits, so the whole number lies from -2^52 to 2^52 - 1 and a
            // double holds it exactly; it is then divided by 10^0 to 10^18.
            return static_cast<double>(static_cast<std::int64_t>(bits >> 11) - (1LL << 52)) /
                   std::pow(10.0, static_cast<double>(bits % 19));
        case 2:
            // The same whole numbers times 2^0 to 2^-39. Scaling by a power of two is exact, so
            // true halves at the rounding place do occur.
            return std::ldexp(
                static_cast<double>(static_cast<std::int64_t>(bits >> 11) - (1LL << 52)),
                -static_cast<int>(bits % 40));
        default: {
            // Halves to eighths below and above 1e15, whole numbers on to 2e16.
            const std::int64_t range =
                (bits >> 61 & 1) != 0 ? 20'000'000'000'000'000 : 2'000'000'000'000'000;
            // The remainder lies from 0 to 2 * range - 1, so the result covers -range to range -
            // 1.
            const auto whole = static_cast<std::int64_t>(bits % (2 * range)) - range;
            // The top two bits give a divisor of 1, 2, 4 or 8: 1999999999999999 / 2 is
            // 999999999999999.5, a half right at the change to the exponent form.
            return static_cast<double>(whole) / static_cast<double>(1 << (bits >> 62));
        }
    }
}

float RandomFloat(std::mt19937_64& random, int kind) {
    const std::uint64_t bits = random();
    switch (kind) {
        case 0: {
            const float x = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
            // A NaN equals nothing, not even itself, so it could never pass the read-back test.
            return std::isfinite(x) ? x : 1.0f;
        }
        case 1:
            // The shift leaves 24 bits, so the whole number lies from -2^23 to 2^23 - 1, which a
            // float holds exactly.
            return static_cast<float>(static_cast<std::int32_t>(bits >> 40) - (1 << 23)) /
                   std::pow(10.0f, static_cast<float>(bits % 9));
        default:
            return std::ldexp(static_cast<float>(static_cast<std::int32_t>(bits >> 40) - (1 << 23)),
                              -static_cast<int>(bits % 24));
    }
}

// Seventeen digits tell any two doubles apart, so a reported value can be typed in again exactly.
QString Describe(double x) { return QString::number(x, 'g', 17); }

}  // namespace

class TestNumberText : public QObject {
    Q_OBJECT

private slots:
    void init() { kor::SetDecimalSeparator(QLatin1Char('.')); }
    // A failed check returns from the test at once, so the point is restored here and not at the
    // end of each test.
    void cleanup() { kor::SetDecimalSeparator(QLatin1Char('.')); }

    void awkwardValues_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("single");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("expected");
        // Every table row runs twice, once with each separator.
        for (const QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
            for (const Awkward& a : kAwkward) {
                QString expected = QString::fromUtf16(a.expected);
                expected.replace(QLatin1Char('.'), separator);
                QTest::addRow("%s, '%c'", a.name, separator.toLatin1())
                    << a.value << a.single << separator << expected;
            }
        }
    }
    void awkwardValues() {
        QFETCH(double, value);
        QFETCH(bool, single);
        QFETCH(QChar, separator);
        QFETCH(QString, expected);
        kor::SetDecimalSeparator(separator);
        const float narrowed = static_cast<float>(value);
        const QString reference = single ? Reference(narrowed) : Reference(value);
        // The reference is checked first: a failure here lies in Reference or the table, one on
        // the next line in the writer.
        QCOMPARE(reference, expected);
        QCOMPARE(single ? kor::NumberTextSingle(narrowed) : kor::NumberText(value), expected);
    }

    // A separator that is not Latin-1 still takes the point's place.
    void arabicSeparator() {
        kor::SetDecimalSeparator(QChar(0x066B));
        QCOMPARE(kor::NumberText(-0.25), u"-0\u066B25"_s);
        QCOMPARE(kor::NumberTextSingle(1.5e-7f), u"1\u066B5E-07"_s);
    }

    void randomDoubles() {
        std::mt19937_64 random(20240513);
        for (int i = 0; i < 100'000; ++i) {
            const double x = RandomDouble(random, i % 4);
            // Changes every four values, so that each of the four kinds meets both separators;
            // changing with every value would tie each kind to one of them.
            kor::SetDecimalSeparator((i / 4) % 2 == 0 ? QLatin1Char('.') : QLatin1Char(','));
            const QString actual = kor::NumberText(x);
            if (actual != Reference(x)) {
                // QFAIL leaves the test, so only the first mismatch is reported.
                QFAIL(qPrintable(u"%1: %2, expected %3"_s.arg(Describe(x), actual, Reference(x))));
            }
        }
    }

    void randomFloats() {
        std::mt19937_64 random(20240514);
        for (int i = 0; i < 100'000; ++i) {
            const float x = RandomFloat(random, i % 3);
            // Changing with every value is enough here: with three kinds, every pairing comes up
            // within six values.
            kor::SetDecimalSeparator(i % 2 == 0 ? QLatin1Char('.') : QLatin1Char(','));
            const QString actual = kor::NumberTextSingle(x);
            if (actual != Reference(x)) {
                QFAIL(qPrintable(u"%1: %2, expected %3"_s.arg(Describe(x), actual, Reference(x))));
            }
        }
    }

    // A position is written with its 7 digits where they carry it, else with the fewest further
    // digits that do, and what is written reads back as the same single.
    void exactSinglesReadBack() {
        std::mt19937_64 random(20270101);
        for (int i = 0; i < 100'000; ++i) {
            const float x = RandomFloat(random, i % 3);
            const QChar separator = i % 2 == 0 ? QLatin1Char('.') : QLatin1Char(',');
            // The writer below gets the separator as an argument, but Reference and StrictNumber
            // use the shared setting, so the two must agree.
            kor::SetDecimalSeparator(separator);
            const auto readsBack = [x](const QString& text) {
                const std::optional<double> read = kor::StrictNumber(text);
                // The text is read as a double and then narrowed, as a reader of a single would
                // do. A negative zero written as 0 passes, since the two compare equal.
                return read && static_cast<float>(*read) == x;
            };
            // Nine digits identify any float, so the search can stop there. For 16777216 seven
            // digits give 1.677722E+07, which reads back as 16777220, so eight are needed.
            int digits = 7;
            while (digits < 9 && !readsBack(Reference(static_cast<double>(x), digits))) ++digits;
            const QString expected = Reference(static_cast<double>(x), digits);
            const QString actual = kor::ExactNumberTextSingle(x, separator);
            // Reading back is checked on its own too, since the search above accepts nine digits
            // without trying them.
            if (actual != expected || !readsBack(actual)) {
                QFAIL(qPrintable(u"%1: %2, expected %3"_s.arg(Describe(x), actual, expected)));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
