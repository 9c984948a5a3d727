#pragma once
// Text files as the program stores them: Windows-1251 when every character fits, else
// UTF-8 with a byte-order mark, so that no name is lost. Saves never destroy the old file.
#include <QByteArray>
#include <QDateTime>
#include <QFileInfoList>
#include <QString>
#include <functional>

class QIODevice;

// Byte-order marks (UTF-8, UTF-16) are honoured; without one the bytes are Windows-1251.
QString DecodeText(const QByteArray& bytes);
QByteArray EncodeText(const QString& text);
// Characters outside the code page become "?" (the log only).
QByteArray EncodeWindows1251(const QString& text);

// No file the program writes comes near this size; reading a larger one would take minutes
// and gigabytes, so it is refused before it is read. Tests lower it.
extern qint64 MaxReadSize;
bool FileTooLarge(const QString& fileName);
// "Файл … больше 64 МБ и не загружается".
QString TooLargeMessage(const QString& fileName);

// False for anything but a readable regular file of at most MaxReadSize bytes.
bool ReadFileBytes(const QString& fileName, QByteArray& bytes);
bool ReadTextFile(const QString& fileName, QString& text);

// What tells one version of a file from another: its size, its time and a hash of its bytes.
struct TFileStamp
{
    qint64 Size = -1; // -1: no file
    QDateTime Modified;
    QByteArray Hash;
    bool operator==(const TFileStamp&) const = default;
};
// The stamp of the bytes just read from or written to the file.
TFileStamp StampOf(const QString& fileName, const QByteArray& bytes);
// The stamp of the file as it is on the disk now.
TFileStamp ReadStamp(const QString& fileName);
// Writes a temporary file beside the target, flushes it to the disk and renames it over the
// target only when all of that succeeded. Leftovers of earlier saves of the target that were
// cut off go first.
bool WriteFileAtomically(const QString& fileName, const QByteArray& bytes);
// The same for a file too large to hold in memory: write puts its bytes into the temporary
// file, and false from it keeps the old file.
bool WriteFileAtomically(const QString& fileName, const std::function<bool(QIODevice&)>& write);
// The temporary files that cut-off saves of fileName left beside it: Qt's "<name>.XXXXXX" and
// the HTML pages' "<name>.tmp~".
QFileInfoList SaveLeftovers(const QString& fileName);
// Removes them once older than SaveLeftoverAge seconds, but not one newer than the file: it
// may hold a whole version whose rename was cut off.
void RemoveSaveLeftovers(const QString& fileName);
constexpr int SaveLeftoverAge = 60;
// The flush to the disk (fdatasync); tests replace it to make it fail.
extern int (*DataSync)(int fd);
bool WriteTextFile(const QString& fileName, const QString& text);
