/*
 * Compares the help window with a table of 18 labels read from a text file, and checks how the
 * help command opens, reuses and reopens that window. The table is parsed anew on each use, and
 * both the per-label test and the whole-text comparisons draw on it. Windows are examined through
 * the live widget tree, so a closed window has to be really destroyed before its absence can be
 * checked.
 */
#include "shell/captions.h"
#include "base/widgets/fonts.h"
#include "shell/widgets/helpwindow.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;
using kor::shell::HelpCommand;
using kor::shell::HelpWindow;

namespace {

struct ExpectedLabel {
    int index = 0;
    QRect twips;
    QString style;
    QString text;
};

// The table of labels, one a line: number, Top, Left, Width, Height, style and the quoted text,
// whose \" stands for a quotation mark.
QList<ExpectedLabel> ExpectedLabels() {
    // KOR_TEST_DATA has to be a string literal, since it is joined to the file name at compile
    // time. A file that cannot be opened gives an empty list, which initTestCase() turns into a
    // failure.
    QFile file(QStringLiteral(KOR_TEST_DATA "/help_labels.txt"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    static const QRegularExpression kLine(
        uR"re(^(\d+) (\d+) (\d+) (\d+) (\d+) (\w+) "(.*)"$)re"_s);
    QList<ExpectedLabel> labels;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QRegularExpressionMatch m = kLine.match(line);
        // Lines of another shape, such as the empty one after a final newline, are passed over
        // without a message; the count in initTestCase() reveals a label lost this way.
        if (!m.hasMatch()) continue;
        // The file gives Top before Left but QRect wants x first, hence group 3 ahead of group 2.
        labels.append({m.captured(1).toInt(),
                       QRect(m.captured(3).toInt(), m.captured(2).toInt(),
                             m.captured(4).toInt(), m.captured(5).toInt()),
                       m.captured(6), m.captured(7).replace(u"\\\""_s, u"\""_s)});
    }
    return labels;
}

QStringList Texts(const QWidget* window) {
    QStringList texts;
    for (int i = 0; i < 18; ++i) {
        const auto* label = window->findChild<QLabel*>(u"Label1_%1"_s.arg(i));
        // The placeholder keeps later texts at their own index and makes a lost label differ from
        // an empty one.
        texts << (label ? label->text() : u"<missing>"_s);
    }
    return texts;
}

QStringList ExpectedTexts() {
    QStringList texts(18);
    // Indices must lie in 0 to 17, the size of the list; a number given twice keeps the later
    // text.
    for (const ExpectedLabel& label : ExpectedLabels()) texts[label.index] = label.text;
    return texts;
}

int HelpWindowCount() {
    int count = 0;
    // Hidden windows count too, so zero means destroyed and not merely closed.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<HelpWindow*>(widget)) ++count;
    }
    return count;
}

void CloseAndDestroy(QWidget* window) {
    window->close();
    // Closing a window with WA_DeleteOnClose only posts its deletion. Sending the posted
    // DeferredDelete events carries it out now, before the caller looks for the window again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

class TestHelpWindow : public QObject {
    Q_OBJECT

private slots:
    // When this fails Qt Test runs none of the other tests, so a missing table cannot pass as a
    // test without rows.
    void initTestCase() { QCOMPARE(ExpectedLabels().size(), 18); }

    void helpTwiceGivesOneWindowInFront() {
        HelpCommand help;
        help.ShowHelp();
        QPointer<HelpWindow> first = help.Window();
        QVERIFY(first);
        QWidget circuitWindow;
        circuitWindow.show();
        circuitWindow.activateWindow();
        QCoreApplication::processEvents();
        // Help must first have lost the activation, or the last check would prove nothing about
        // the second ShowHelp().
        QCOMPARE(QApplication::activeWindow(), &circuitWindow);

        help.ShowHelp();
        QCoreApplication::processEvents();
        QCOMPARE(help.Window(), first.data());
        QCOMPARE(HelpWindowCount(), 1);
        QVERIFY(first->isVisible());
        QVERIFY(first->isWindow());
        QVERIFY(!first->parentWidget());
        QCOMPARE(QApplication::activeWindow(), first.data());
    }

    void helpAfterCloseGivesTheSameTextsAgain() {
        HelpCommand help;
        help.ShowHelp();
        const QStringList texts = Texts(help.Window());
        const QSize size = help.Window()->size();
        CloseAndDestroy(help.Window());
        QVERIFY(!help.Window());
        QCOMPARE(HelpWindowCount(), 0);

        help.ShowHelp();
        QVERIFY(help.Window());
        QVERIFY(help.Window()->isVisible());
        QCOMPARE(Texts(help.Window()), texts);
        QCOMPARE(Texts(help.Window()), ExpectedTexts());
        QCOMPARE(help.Window()->size(), size);
    }

    void windowCaptionAndClientArea() {
        HelpWindow window;
        QCOMPARE(window.windowTitle(), u"Справка к программе KOR1"_s);
        // A twip is 1/1440 inch, so at 96 dpi 15 twips make a pixel and the client area is 794 x
        // 574.
        QCOMPARE(window.size(), QSize(kor::TwipsToPixels(11910, window.logicalDpiX()),
                                      kor::TwipsToPixels(8610, window.logicalDpiY())));
        QVERIFY(window.testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(window.findChildren<QLabel*>().size(), 18);
    }

    void labelsAsTabled_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("text");
        for (const ExpectedLabel& label : ExpectedLabels()) {
            QTest::addRow("label %d", label.index)
                << label.index << label.twips << label.style << label.text;
        }
    }
    void labelsAsTabled() {
        QFETCH(int, index);
        QFETCH(QRect, twips);
        QFETCH(QString, style);
        QFETCH(QString, text);
        HelpWindow window;
        const auto* label = window.findChild<QLabel*>(u"Label1_%1"_s.arg(index));
        QVERIFY(label);
        QCOMPARE(label->text(), text);
        const qreal dpiX = window.logicalDpiX();
        const qreal dpiY = window.logicalDpiY();
        using kor::TwipsToPixels;
        QCOMPARE(label->geometry(),
                 QRect(TwipsToPixels(twips.x(), dpiX), TwipsToPixels(twips.y(), dpiY),
                       TwipsToPixels(twips.width(), dpiX), TwipsToPixels(twips.height(), dpiY)));
        // Title and heading are bold, at 13.5 and 12 points; any other style name falls through to
        // 9.75.
        const qreal points = style == u"title"_s ? 13.5 : style == u"heading"_s ? 12 : 9.75;
        QCOMPARE(label->font().pointSizeF(), points);
        QCOMPARE(label->font().bold(), style != u"body"_s);
        QVERIFY(label->font().families().contains(u"MS Sans Serif"_s));
        QVERIFY(label->wordWrap());
        QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
    }

    void aboutLineStandsInFrontOfTheBoxAbove() {
        HelpWindow window;
        const int x = kor::TwipsToPixels(600, window.logicalDpiX());
        const int y = kor::TwipsToPixels(7700, window.logicalDpiY());
        // childAt() gives the topmost child at the point, so this checks stacking order where two
        // labels overlap.
        QCOMPARE(window.childAt(x, y)->objectName(), u"Label1_17"_s);
    }

    void captionSetsLeaveTheHelpAlone() {
        HelpCommand help;
        help.ShowHelp();
        kor::editor::Form1 form;
        // Three switches make one full round of the languages, so the help texts are compared
        // under each caption set.
        for (int click = 0; click < 3; ++click) {
            kor::shell::SwitchLanguage(form);
            QCOMPARE(Texts(help.Window()), ExpectedTexts());
            QCOMPARE(form.Command4.Caption, u"Help"_s);
        }
    }
};

QTEST_MAIN(TestHelpWindow)
#include "tst_helpwindow.moc"
