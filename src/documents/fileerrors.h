#pragma once

#include <QString>

#include <optional>

namespace kor::documents {

// The system's error number behind a file's errorString(); none for the texts Qt writes itself
// ("Existing file … is not writable"), which name no cause.
std::optional<int> SystemErrorOf(const QString& errorString);

// What the user reads when reading or writing a document failed with that error number: Russian
// words for every number, the number itself for one the tables do not know.
QString ReadErrorReason(int code);
QString WriteErrorReason(int code);

}  // namespace kor::documents
