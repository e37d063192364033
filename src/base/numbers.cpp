#include "base/numbers.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kor {
namespace {

QChar g_separator = QLatin1Char('.');

bool IsSkipped(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
}

bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Parses sign, digits, one separator and an exponent from chars[pos]; returns the ASCII form
// for strtod and advances pos past what was taken. `skip` drops blanks between characters.
std::string ScanNumber(QStringView text, qsizetype& pos, QChar separator, bool skip) {
    std::string out;
    auto peek = [&]() -> QChar {
        if (skip) {
            while (pos < text.size() && IsSkipped(text[pos])) ++pos;
        }
        return pos < text.size() ? text[pos] : QChar();
    };
    QChar c = peek();
    if (c == QLatin1Char('+') || c == QLatin1Char('-')) {
        out += char(c.unicode());
        ++pos;
    }
    bool digits = false;
    bool point = false;
    for (c = peek(); !c.isNull(); c = peek()) {
        if (IsDigit(c)) {
            out += char(c.unicode());
            digits = true;
        } else if (c == separator && !point) {
            out += '.';
            point = true;
        } else {
            break;
        }
        ++pos;
    }
    if (!digits) return {};
    const qsizetype beforeExponent = pos;
    c = peek();
    if (c == QLatin1Char('e') || c == QLatin1Char('E')) {
        std::string exponent = "e";
        ++pos;
        c = peek();
        if (c == QLatin1Char('+') || c == QLatin1Char('-')) {
            exponent += char(c.unicode());
            ++pos;
        }
        bool expDigits = false;
        for (c = peek(); IsDigit(c); c = peek()) {
            exponent += char(c.unicode());
            expDigits = true;
            ++pos;
        }
        if (expDigits) {
            out += exponent;
        } else {
            pos = beforeExponent;
        }
    }
    return out;
}

// The decimal exponent of a scanned number's leading digit: 2 for "+123.4e0", -4 for "0.0001".
// Saturates far beyond any double's range; zero counts as far below it.
long long LeadingExponent(const std::string& ascii) {
    constexpr long long kFar = 1'000'000'000'000LL;
    const auto e = ascii.find('e');
    long long exponent = 0;
    if (e != std::string::npos) {
        for (auto i = e + 1; i < ascii.size(); ++i) {
            if (IsDigit(QLatin1Char(ascii[i]))) {
                exponent = std::min(kFar, exponent * 10 + (ascii[i] - '0'));
            }
        }
        if (ascii[e + 1] == '-') exponent = -exponent;
    }
    const std::string mantissa = ascii.substr(0, e);
    const auto point = mantissa.find('.');
    const auto wholeEnd =
        static_cast<long long>(point == std::string::npos ? mantissa.size() : point);
    const auto first = mantissa.find_first_of("123456789");
    if (first == std::string::npos) return -kFar;
    const auto lead = static_cast<long long>(first);
    return (lead < wholeEnd ? wholeEnd - lead - 1 : wholeEnd - lead) + exponent;
}

// Positions, counts and flags are mostly plain whole numbers between blanks (" 1600 ", "-300",
// "1"); both rules read those alike, and up to 15 digits they are exact as doubles. False for
// any other text, which takes the general path.
bool PlainWhole(QStringView text, double& whole) {
    constexpr qsizetype kMaxDigits = 15;
    const char16_t* first = text.utf16();
    const char16_t* last = first + text.size();
    while (first != last && *first == u' ') ++first;
    while (last != first && last[-1] == u' ') --last;
    const bool negative = first != last && *first == u'-';
    if (first != last && (negative || *first == u'+')) ++first;
    if (first == last || last - first > kMaxDigits) return false;
    std::int64_t value = 0;
    for (; first != last; ++first) {
        if (*first < u'0' || *first > u'9') return false;
        value = value * 10 + (*first - u'0');
    }
    whole = negative ? -static_cast<double>(value) : static_cast<double>(value);
    return true;
}

// from_chars ignores the C locale, which QCoreApplication sets from the environment.
double ToDouble(const std::string& ascii) {
    const char* first = ascii.data();
    if (*first == '+') ++first;
    double value = 0;
    const auto result = std::from_chars(first, ascii.data() + ascii.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: the value tells, not the sign of the written
        // exponent ("1" and 400 zeros "e-10" is far too large).
        if (LeadingExponent(ascii) < 0) return 0.0;
        return (*first == '-' ? -1.0 : 1.0) * HUGE_VAL;
    }
    return value;
}

// A number text read as the document reader reads it: a double, kept as a single.
float ToSingle(std::string_view ascii) {
    double value = 0;
    std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    return static_cast<float>(value);
}

constexpr std::array<std::uint64_t, 17> kPowersOfTen = [] {
    std::array<std::uint64_t, 17> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
    return powers;
}();

// Whether |x| lies exactly halfway between two numbers of `digits` significant digits, as 0.125
// does for two. With x = m·2^e and m odd, its exact decimal digits are m·5^-e (e < 0) or
// m / 5^e (e >= 0, when whole); a tie is digits + 1 of them ending in 5.
bool IsDecimalTie(double x, int digits) {
    int e = 0;
    auto m = static_cast<std::uint64_t>(std::ldexp(std::frexp(std::fabs(x), &e), 53));
    e -= 53;
    const int zeros = std::countr_zero(m);
    m >>= zeros;
    e += zeros;
    const std::uint64_t limit = kPowersOfTen[digits + 1];
    for (; e < 0 && m < limit; ++e) m *= 5;
    for (; e > 0 && m % 5 == 0; --e) m /= 5;
    return e == 0 && m >= kPowersOfTen[digits] && m < limit && m % 10 == 5;
}

// The characters with the exponent written as the editor always showed it (1E+20, 1E-05) and
// the separator given.
QString Latin(std::string_view ascii, QChar separator) {
    QString text(static_cast<qsizetype>(ascii.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : ascii) {
        *out++ = c == '.' ? separator : c == 'e' ? QLatin1Char('E') : QLatin1Char(c);
    }
    return text;
}

// "-1.23456789012345e-308" is the longest text of up to 17 digits.
using DigitBuffer = std::array<char, 32>;

// 'g' formatting of `digits` significant digits of a finite x, trailing zeros dropped, with "."
// and "e" as to_chars writes them.
std::string_view ShortestAscii(double x, int digits, DigitBuffer& buffer) {
    char* const first = buffer.data();
    char* const last = first + buffer.size();
    if (x == 0) return {"0"};
    // Positions and counts are whole numbers: the common case needs no floating-point digits.
    if (std::fabs(x) < static_cast<double>(kPowersOfTen[digits]) && std::trunc(x) == x) {
        return {first, std::to_chars(first, last, static_cast<long long>(x)).ptr};
    }
    // The texts have always rounded an exact half away from zero, where to_chars rounds it to
    // even. One step away from zero passes the half and stays short of the next rounding.
    if (IsDecimalTie(x, digits)) x = std::nextafter(x, std::copysign(HUGE_VAL, x));
    return {first, std::to_chars(first, last, x, std::chars_format::general, digits).ptr};
}

std::optional<QString> NotFinite(double x) {
    if (std::isnan(x)) return QStringLiteral("nan");
    if (std::isinf(x)) return x > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    return std::nullopt;
}

QString Shortest(double x, int digits) {
    if (std::optional<QString> text = NotFinite(x)) return *text;
    DigitBuffer buffer{};
    return Latin(ShortestAscii(x, digits, buffer), g_separator);
}

}  // namespace

double LeadNumber(QStringView text) {
    if (double whole = 0; PlainWhole(text, whole)) return whole;
    qsizetype pos = 0;
    const std::string ascii = ScanNumber(text, pos, QLatin1Char('.'), true);
    return ascii.empty() ? 0.0 : ToDouble(ascii);
}

std::optional<double> StrictNumber(QStringView text) {
    if (double whole = 0; PlainWhole(text, whole)) return whole;
    const QStringView trimmed = text.trimmed();
    qsizetype pos = 0;
    const std::string ascii = ScanNumber(trimmed, pos, g_separator, false);
    if (ascii.empty() || pos != trimmed.size()) return std::nullopt;
    const double value = ToDouble(ascii);
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

QString NumberText(double x) { return Shortest(x, 15); }

QString NumberTextSingle(float x) { return Shortest(static_cast<double>(x), 7); }

QString ExactNumberTextSingle(float x, QChar separator) {
    if (std::optional<QString> text = NotFinite(x)) return *text;
    DigitBuffer buffer{};
    constexpr int kAlwaysExact = 9;  // digits that tell every single from its neighbours
    for (int digits = 7;; ++digits) {
        const std::string_view ascii = ShortestAscii(static_cast<double>(x), digits, buffer);
        if (digits == kAlwaysExact || ToSingle(ascii) == x) return Latin(ascii, separator);
    }
}

std::optional<qint16> WholeNumber(double x) {
    if (!std::isfinite(x)) return std::nullopt;
    const double rounded = std::nearbyint(x);  // default rounding mode: halves to even
    if (rounded < -32768.0 || rounded > 32767.0) return std::nullopt;
    return static_cast<qint16>(rounded);
}

QChar DecimalSeparator() { return g_separator; }

void SetDecimalSeparator(QChar separator) { g_separator = separator; }

}  // namespace kor
