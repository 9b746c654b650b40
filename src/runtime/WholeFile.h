#pragma once
// Files replaced whole or not at all: written to a temporary file beside the target and renamed
// over it only once every byte is on the disk.
#include <QByteArray>
#include <QString>

class QSaveFile;

namespace rt {

// Commits file (opened for writing, everything written) only when all of its bytes reached
// the disk: buffers flushed, no write error, synced. Otherwise the temporary file is dropped
// and the target keeps its old content. QSaveFile::commit() alone can report success after a
// short write on a full disk, because it ignores a failed flush of its last buffer.
bool CommitWhole(QSaveFile &file);

// Replaces the file at path with data through CommitWhole; false when it could not.
bool WriteFileWhole(const QString &path, const QByteArray &data);

} // namespace rt
