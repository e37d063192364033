#pragma once

#include "editor/form1.h"
#include "base/prompter.h"

#include <QString>

namespace kor::documents {

// The dialog's folder and the name exactly as typed: nothing trimmed, no extension added.
QString DocumentPath(const QString& folder, const QString& name);

// "Запись": writes every placed, present part to folder/name and names the circuit window
// after the document. A failure is told with the path and the reason; the document that was
// there, the circuit and the caption then stay as they were.
bool SaveDocument(editor::Form1& form, Prompter& prompter, const QString& folder,
                  const QString& name);

// The Load command's question; on OK the circuit is cleared and the load dialog is to be shown.
bool AskLoad(editor::Form1& form, Prompter& prompter);

// "Загрузка": replaces the circuit by the document at folder/name and names the window after it.
// The document is read and checked whole first: one that cannot be opened or read is told with
// the file and the line at fault, and the circuit and the caption stay as they were.
bool LoadDocument(editor::Form1& form, Prompter& prompter, const QString& folder,
                  const QString& name);

}  // namespace kor::documents
