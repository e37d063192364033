/*
 * Both prompts go through one helper that blocks in exec() until the user answers, with Ok as the
 * default button.
 */
#include "shell/widgets/messageboxprompter.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace kor::shell {
namespace {

int Show(QWidget* parent, const QString& text, QMessageBox::StandardButtons buttons) {
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), text, buttons, parent);
    box.setDefaultButton(QMessageBox::Ok);
    return box.exec();
}

}  // namespace

bool MessageBoxPrompter::AskOkCancel(const QString& text) {
    // Escape or closing the box counts as Cancel, so both return false.
    return Show(m_parent, text, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

void MessageBoxPrompter::Tell(const QString& text) { Show(m_parent, text, QMessageBox::Ok); }

}  // namespace kor::shell
