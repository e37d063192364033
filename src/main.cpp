/*
 * Sets up the Qt application and its locale before App builds windows, then runs the event loop.
 */
#include "shell/widgets/app.h"
#include "shell/widgets/startup.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korwerk"));
    kor::shell::FollowSystemLocale();

    kor::shell::App app;
    app.Start();
    return QApplication::exec();
}
