#pragma once
// Something other than a regular file that another user of a shared folder can leave under the
// name of a file the program writes or reads: a link to one of their files, a link to a file that
// does not exist yet, a FIFO, a folder, a socket. A test plants it, runs the write or the read, and
// checks it is as it was.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <thread>

enum class Planted { LinkToFile, DanglingLink, Fifo, Folder, Socket };

struct PlantedCase {
    const char *what;
    Planted kind;
};

inline constexpr PlantedCase kPlantedCases[] = {
    {"a link to a file", Planted::LinkToFile},
    {"a dangling link", Planted::DanglingLink},
    {"a FIFO", Planted::Fifo},
    {"a folder", Planted::Folder},
    {"a socket", Planted::Socket},
};

// What stands under the outputs' names through their windows: the two links and the FIFO.
inline constexpr PlantedCase kPlantedLinksAndFifo[] = {kPlantedCases[0], kPlantedCases[1], kPlantedCases[2]};

// What stands under an archive's name and is no file to read records from: the FIFO, the socket
// and the folder.
inline constexpr PlantedCase kPlantedNoFile[] = {kPlantedCases[2], kPlantedCases[4], kPlantedCases[3]};

class PlantedName {
public:
    // Plants kind under name; a link points into a folder of its own, where a write through the
    // link would also leave its temporary file; a link to a file points to one holding theirs.
    // valid() tells whether it could be planted.
    PlantedName(const QString &name, Planted kind, const QByteArray &theirs = "a file of another user\n");
    ~PlantedName();
    PlantedName(const PlantedName &) = delete;
    PlantedName &operator=(const PlantedName &) = delete;

    bool valid() const { return m_valid; }
    // Empty when the name, what a link points to and the link's folder are as planted, and
    // nobody waited on the FIFO; otherwise what changed.
    std::string changes() const;

private:
    QString m_name;
    Planted m_kind;
    QTemporaryDir m_theirs; // the other user's folder, where the links point
    QString m_target;
    QByteArray m_theirBytes;
    ino_t m_inode = 0;
    bool m_valid = false;
    int m_socket = -1; // the socket planted, listening, until the end

    // A FIFO opened for reading or writing waits for the other end for ever: after a while a
    // watch opens both ends, so that a test which would hang fails instead.
    std::thread m_watch;
    std::mutex m_mutex;
    std::condition_variable m_stop;
    bool m_stopping = false;
    std::atomic<bool> m_waitedOn{false};
};
