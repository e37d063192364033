/*
 * Keeps three fixed sets of captions and writes one of them into the form on a language switch. No
 * separate variable records the current language: the caption of Command7 is the state, read to
 * choose a set and then overwritten from that set. Only the model changes here, so the caller has
 * to refresh the window afterwards.
 */
#include "shell/captions.h"

using namespace Qt::StringLiterals;

namespace kor::shell {
namespace {

// One language's captions, written in this order.
struct CaptionSet {
    // Names the language of the next click, not the one this set is written in.
    QString Command7;
    QString Label2_3;  // palette title
    QString Label2_0;  // elements
    QString Label2_1;  // connectors
    QString Label2_2;  // instruments
    QString Label1;    // table header
    QString Check3;
    QString Check4;
    QString Command3;  // New
    QString Command1;  // Calculate
    QString Command5;  // Save
    QString Command6;  // Load
    QString Command2;  // Quit
};

// The blank runs line the header's words up with the table's columns.
QString Header(const QString (&words)[5], const int (&blanksBefore)[5]) {
    // Each count is the gap before its word, so a longer word pushes the later ones right. In
    // English, 3 blanks, "Part" and 13 blanks put "Size" at position 20.
    QString header;
    for (int i = 0; i < 5; ++i) header += QString(blanksBefore[i], QLatin1Char(' ')) + words[i];
    return header;
}

// Built on the first call and kept. The values are matched to CaptionSet by position and are all
// strings, so two swapped ones would still compile.
const CaptionSet& RussianSet() {
    static const CaptionSet set{
        u"Deu"_s, u"Касса"_s, u"Элементы"_s, u"Соединители"_s, u"Приборы"_s,
        Header({u"Элемент"_s, u"Значение"_s, u"Всё"_s, u"Параметр"_s, u"Единица"_s},
               {1, 10, 18, 21, 14}),
        u"Параметры R,L,C не показывать"_s, u"Параметры E,J не показывать"_s, u"Очистка"_s,
        u"Расчет"_s, u"Запись"_s, u"Чтение"_s, u"Стоп"_s};
    return set;
}

const CaptionSet& EnglishSet() {
    static const CaptionSet set{
        u"Рус"_s, u"Tools"_s, u"Parts"_s, u"Conectors"_s, u"Devices"_s,
        Header({u"Part"_s, u"Size"_s, u"All"_s, u"Parameter"_s, u"Unit"_s}, {3, 13, 20, 20, 16}),
        u"Parameters R, L, C to not show"_s, u"Parameters E, J to not show"_s, u"Clearing"_s,
        u"Calcu."_s, u"Save"_s, u"Load"_s, u"End"_s};
    return set;
}

const CaptionSet& GermanSet() {
    static const CaptionSet set{
        u"Eng"_s, u"Kasse"_s, u"Elementen"_s, u"Verbindern"_s, u"Messgeraete"_s,
        Header({u"Element"_s, u"Bedeutung"_s, u"Alles"_s, u"Parameter"_s, u"Einheit"_s},
               {2, 9, 16, 19, 15}),
        u"Parameter R, L, C nicht aufzuzeigen"_s, u"Parameter E, J nicht aufzuzeigen"_s,
        u"Reinigung"_s, u"Rechnung"_s, u"Sichern"_s, u"Beladen"_s, u"Enden"_s};
    return set;
}

void ApplyCaptionSet(editor::Form1& form, const CaptionSet& set) {
    form.Command7.Caption = set.Command7;
    form.Label2[3].Caption = set.Label2_3;
    form.Label2[0].Caption = set.Label2_0;
    form.Label2[1].Caption = set.Label2_1;
    form.Label2[2].Caption = set.Label2_2;
    form.Label1.Caption = set.Label1;
    form.Check3.Caption = set.Check3;
    form.Check4.Caption = set.Check4;
    form.Command3.Caption = set.Command3;
    form.Command1.Caption = set.Command1;
    form.Command5.Caption = set.Command5;
    form.Command6.Caption = set.Command6;
    form.Command2.Caption = set.Command2;
}

}  // namespace

void SwitchLanguage(editor::Form1& form) {
    // The caption must match a branch exactly. "Deu" applies the German set, which leaves "Eng"
    // for the next click, then "Рус", then "Deu" again.
    const QString next = form.Command7.Caption;
    if (next == u"Eng"_s) {
        ApplyCaptionSet(form, EnglishSet());
    } else if (next == u"Рус"_s) {
        ApplyCaptionSet(form, RussianSet());
    } else if (next == u"Deu"_s) {
        ApplyCaptionSet(form, GermanSet());
    }
}

}  // namespace kor::shell
