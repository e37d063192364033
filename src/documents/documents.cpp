/*
 * Carries out saving and loading by joining the document format, the file access and the messages.
 * Saving builds all bytes before touching the file, and LoadDocument parses everything before
 * ApplyDocument changes the circuit; the caption follows only after success.
 */
#include "documents/documents.h"

#include "documents/documentfile.h"
#include "documents/documentformat.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace kor::documents {

QString DocumentPath(const QString& folder, const QString& name) { return folder + u"/"_s + name; }

bool SaveDocument(editor::Form1& form, Prompter& prompter, const QString& folder,
                  const QString& name) {
    const QString path = DocumentPath(folder, name);
    const QByteArray bytes = WriteDocument(form);
    // Empty bytes mean a failed encoding; writing them would replace the existing document with an
    // empty file.
    const std::optional<QString> failure =
        bytes.isEmpty() ? u"кодировка Windows-1251 недоступна"_s : WriteDocumentFile(path, bytes);
    if (failure) {
        prompter.Tell(u"Не удалось записать документ «%1»: %2."_s.arg(path, *failure));
        return false;
    }
    form.Caption = name;
    return true;
}

bool AskLoad(editor::Form1& form, Prompter& prompter) {
    if (!prompter.AskOkCancel(u"Вы хотите загрузить новую схему ?"_s)) return false;
    // The circuit is emptied before any file is read; LoadDocument does not rely on this, since
    // ApplyDocument clears again.
    editor::ClearCircuit(form.store);
    return true;
}

bool LoadDocument(editor::Form1& form, Prompter& prompter, const QString& folder,
                  const QString& name) {
    const QString path = DocumentPath(folder, name);
    const FileContents file = ReadDocumentFile(path);
    if (file.Error) {
        prompter.Tell(u"Не удалось открыть документ «%1»: %2."_s.arg(path, *file.Error));
        return false;
    }
    ReadResult read = ReadDocument(file.Bytes, form.Catalog);
    if (!read.Document) {
        const QString line =
            read.Error.Line > 0 ? u"строка %1: "_s.arg(read.Error.Line) : QString();
        // A single arg call fills all places in one pass, so a %2 inside the path stays as typed.
        prompter.Tell(u"Документ «%1» не загружен: %2%3."_s.arg(path, line, read.Error.Reason));
        return false;
    }
    ApplyDocument(form, std::move(*read.Document));
    form.Caption = name;
    return true;
}

}  // namespace kor::documents
