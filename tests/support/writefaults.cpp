/*
 * Runs a piece of test work in a forked child process after making writes fail one of three ways,
 * and brings the work's lines back through a pipe. The parent opens the path to the folder for
 * others and makes the folder read-only when that fault is chosen. It then forks, reads the
 * child's whole reply until the pipe closes, waits for the child and puts the folder's mode back.
 * The child sets up the fault with MakeFault, sends a first line saying whether it ran, then sends
 * the work's lines joined by NUL characters, and leaves with _exit. FolderContents gives a
 * snapshot that tests compare before and after a save.
 */
#include "writefaults.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr uid_t NobodyId = 65534;
constexpr rlim_t FullDiskBytes = 16;

// Every folder from the root to folder becomes searchable by others, so that an
// unprivileged child reaches it (temporary folders are made for their owner only).
void OpenPathForOthers(const QString& folder)
{
    QDir dir(folder);
    do {
        const QByteArray path = QFile::encodeName(dir.absolutePath());
        struct stat info
        {
        };
        // Only folders that lack execute-for-others are changed; each gains read and execute for
        // others and keeps its other mode bits. The loop ends when cdUp fails at the root, after
        // the root itself has been checked.
        if (stat(path.constData(), &info) == 0 && (info.st_mode & S_IXOTH) == 0)
            chmod(path.constData(), info.st_mode | S_IROTH | S_IXOTH);
    } while (dir.cdUp());
}

// In the child: sets up the fault; returns why it could not.
QString MakeFault(TWriteFault fault, const QString& folder)
{
    switch (fault) {
    case TWriteFault::ReadOnlyFolder: {
        // Root writes into read-only folders, so it first drops its supplementary groups, then its
        // group, then its user. setgid must come before setuid, because once root is given up the
        // group can no longer be changed.
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(NobodyId) != 0 || setuid(NobodyId) != 0))
            return "running as root and cannot become an unprivileged user";
        // A probe file checks that the fault holds: if the probe can be created, the run is
        // skipped with a reason instead of testing nothing.
        QFile probe(QDir(folder).filePath("probe"));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            return "the read-only folder still takes new files";
        }
        return QString();
    }
    case TWriteFault::FullDisk: {
        std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead of killing
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit is lowered, to FullDiskBytes; the hard limit read by getrlimit is
        // kept.
        limit.rlim_cur = FullDiskBytes;
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return "cannot limit the file size";
        return QString();
    }
    case TWriteFault::TargetIsDirectory:
        return QString();
    }
    return "unknown fault";
}

void WriteAll(int fd, const QByteArray& bytes)
{
    // write may take only part of the buffer, so the loop goes on from where it stopped and gives
    // up on an error or on a write of zero bytes.
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n <= 0)
            return;
        done += n;
    }
}

QByteArray ReadAll(int fd)
{
    QByteArray bytes;
    char buffer[4096];
    ssize_t n = 0;
    // Reads until end of file, which comes only when every write end of the pipe is closed.
    while ((n = read(fd, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, n);
    return bytes;
}

} // namespace

QString FaultName(TWriteFault fault)
{
    switch (fault) {
    case TWriteFault::ReadOnlyFolder:
        return "ReadOnlyFolder";
    case TWriteFault::FullDisk:
        return "FullDisk";
    case TWriteFault::TargetIsDirectory:
        return "TargetIsDirectory";
    }
    return "Unknown";
}

QStringList FolderContents(const QString& folder)
{
    QStringList contents;
    const QDir root(folder);
    // Hidden entries are included and subfolders are walked; names are made relative to folder.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString name = root.relativeFilePath(info.filePath());
        if (info.isDir()) {
            contents << name + "/";
        } else {
            QFile file(info.filePath());
            // A file that cannot be opened stays in the list as "unreadable" rather than being
            // dropped.
            contents << name + ": " +
                            (file.open(QIODevice::ReadOnly) ? file.readAll().toHex() : "unreadable");
        }
    }
    // Sorting makes the result independent of the order the iterator walks in.
    contents.sort();
    return contents;
}

TChildRun RunWithFault(TWriteFault fault, const QString& folder, const std::function<QStringList()>& work)
{
    const QByteArray folderPath = QFile::encodeName(folder);
    if (fault == TWriteFault::ReadOnlyFolder) {
        OpenPathForOthers(folder);
        // 0555 gives everybody read and search but nobody write.
        chmod(folderPath.constData(), 0555);
    }
    int fds[2];
    if (pipe(fds) != 0)
        return {"no pipe to the child", {}};
    const pid_t pid = fork();
    if (pid == 0) {
        // The child closes the read end, which it never uses.
        close(fds[0]);
        const QString skip = MakeFault(fault, folder);
        // The first line says whether the fault was made; the work's lines follow. Lines are
        // cut at NUL, since messages hold line breaks.
        QStringList lines{skip.isEmpty() ? "ran" : "skip: " + skip};
        if (skip.isEmpty())
            lines += work();
        WriteAll(fds[1], lines.join(QChar(0)).toUtf8());
        close(fds[1]);
        _exit(0); // no exit handlers: the parent's objects belong to the parent
    }
    // The parent closes its write end before reading; while that end is still open, ReadAll would
    // never see end of file.
    close(fds[1]);
    const QByteArray reply = pid > 0 ? ReadAll(fds[0]) : QByteArray();
    close(fds[0]);
    int status = 0;
    if (pid > 0)
        waitpid(pid, &status, 0);
    // The folder's mode is put back to 0755 whatever happened in the child, so later steps of the
    // test can write there again.
    if (fault == TWriteFault::ReadOnlyFolder)
        chmod(folderPath.constData(), 0755);
    if (pid < 0)
        return {"cannot fork", {}};
    // A child that crashed, exited with a nonzero code or sent nothing comes back as one line
    // saying so, with no skip reason.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || reply.isEmpty())
        return {QString(), {"the child failed"}};
    QStringList lines = QString::fromUtf8(reply).split(QChar(0));
    const QString first = lines.takeFirst();
    // 6 is the length of "skip: ", so only the reason is kept.
    if (first.startsWith("skip: "))
        return {first.mid(6), {}};
    return {QString(), lines};
}
