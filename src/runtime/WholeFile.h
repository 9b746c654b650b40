#pragma once
// Files replaced whole or not at all: written to a temporary file beside the target and renamed
// over it only once every byte is on the disk.
#include <QByteArray>
#include <QString>

class QSaveFile;

namespace rt {

// What stands under path, the name itself looked at, never followed or opened: nothing, a
// regular file, something else (a symbolic link, a folder, a FIFO, a socket, a device), or
// Unknown where the name cannot be looked at (a folder on the way that cannot be read or is none).
enum class NameHolds { Nothing, File, Other, Unknown };
NameHolds WhatNameHolds(const QString &path);

// Whether a file may be written whole under path: nothing stands there, or a regular file.
// QSaveFile writes through a symbolic link to its target (a link another user planted in a shared
// folder would have the program overwrite or create a file of the link's choosing), renames over
// a FIFO, a socket or a device, and opening a FIFO would wait for a writer.
bool IsFileOrNothing(const QString &path);

// Opens file (a QSaveFile on its target) for writing when IsFileOrNothing holds for its name.
bool OpenWhole(QSaveFile &file);

// Commits file (opened by OpenWhole, everything written) only when all of its bytes reached the
// disk: buffers flushed, no write error, synced; and only when its name is still a regular file
// or nothing, so that the rename replaces the name itself and nothing planted there meanwhile.
// Otherwise the temporary file is dropped and the target keeps its old content. QSaveFile::commit()
// alone can report success after a short write on a full disk, because it ignores a failed flush
// of its last buffer.
bool CommitWhole(QSaveFile &file);

// Replaces the file at path with data through OpenWhole and CommitWhole; false when it could not.
bool WriteFileWhole(const QString &path, const QByteArray &data);

} // namespace rt
