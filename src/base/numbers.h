#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

#include <optional>

namespace kor {

// Numbers live as texts in the boxes and are converted at each use by one of these rules.

// The leading decimal number of a text; blanks, tabs and line feeds anywhere are skipped.
// Never fails: 0 when no number starts the text. "," is not a decimal point here.
double LeadNumber(QStringView text);

// The whole text (surrounding blanks allowed) as a number in the system's number format.
std::optional<double> StrictNumber(QStringView text);

// Shortest decimal text: 15 significant digits for a double, 7 for a single.
QString NumberText(double x);
QString NumberTextSingle(float x);
// A single's NumberText when its 7 digits read back as the same single, else the fewest further
// digits (at most 9) that do: a position written this way reads back unchanged.
QString ExactNumberTextSingle(float x, QChar separator);

// Rounded to a 16-bit signed integer, halves to the even neighbour; nullopt when out of range.
std::optional<qint16> WholeNumber(double x);

// The system's decimal separator; "." until the program sets it from the locale.
QChar DecimalSeparator();
void SetDecimalSeparator(QChar separator);

}  // namespace kor
