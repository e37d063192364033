/*
 * Runs the quit command against a prompter with one scripted answer, which has to come back as the
 * result after exactly one question. No widget is involved, so the application without a GUI is
 * enough.
 */
#include "shell/quit.h"

#include "../support/scriptedprompter.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestQuit : public QObject {
    Q_OBJECT

private slots:
    void asksAndFollowsTheAnswer_data() {
        QTest::addColumn<bool>("answer");
        QTest::newRow("OK ends") << true;
        QTest::newRow("Cancel stays") << false;
    }
    void asksAndFollowsTheAnswer() {
        QFETCH(bool, answer);
        kor::test::ScriptedPrompter prompter;
        prompter.answers = {answer};
        QCOMPARE(kor::shell::QuitCommand(prompter), answer);
        QCOMPARE(prompter.asked, QStringList{u"Вы желаете завершить работу с программой?"_s});
    }
};

QTEST_GUILESS_MAIN(TestQuit)
#include "tst_quit.moc"
