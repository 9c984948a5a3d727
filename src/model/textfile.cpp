#include "textfile.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTextCodec>
#include <unistd.h>

namespace {

QTextCodec* Cp1251()
{
    static QTextCodec* codec = QTextCodec::codecForName("Windows-1251");
    return codec;
}

// The text after a byte-order mark; when it is not valid in the mark's encoding the mark was
// a stray one (or the file was edited by hand), and the bytes are read as Windows-1251 rather
// than as replacement characters that would empty every name and value. A character cut at
// the end of a cut file is dropped, not taken for a wrong encoding.
QString DecodeAfterMark(const QByteArray& bytes, int mark, QStringConverter::Encoding encoding)
{
    const QByteArrayView rest(bytes.constData() + mark, bytes.size() - mark);
    QStringDecoder decoder(encoding);
    QString text = decoder(rest);
    // 8-bit text behind a UTF-16 mark pairs its bytes into other characters, line ends too.
    const bool lineEndsLost = encoding != QStringConverter::Utf8 && !text.contains('\n') &&
                              !text.contains('\r') &&
                              (bytes.indexOf('\n', mark) >= 0 || bytes.indexOf('\r', mark) >= 0);
    if (decoder.hasError() || lineEndsLost)
        return Cp1251()->toUnicode(rest.data(), int(rest.size()));
    return text;
}

} // namespace

QString DecodeText(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return DecodeAfterMark(bytes, 3, QStringConverter::Utf8);
    if (bytes.startsWith("\xFF\xFE"))
        return DecodeAfterMark(bytes, 2, QStringConverter::Utf16LE);
    if (bytes.startsWith("\xFE\xFF"))
        return DecodeAfterMark(bytes, 2, QStringConverter::Utf16BE);
    return Cp1251()->toUnicode(bytes);
}

QByteArray EncodeText(const QString& text)
{
    if (Cp1251()->canEncode(text))
        return Cp1251()->fromUnicode(text);
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

QByteArray EncodeWindows1251(const QString& text)
{
    return Cp1251()->fromUnicode(text);
}

bool ReadFileBytes(const QString& fileName, QByteArray& bytes)
{
    // A FIFO or a device would block the reader or never end: only regular files are read.
    if (!QFileInfo(fileName).isFile())
        return false;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
}

bool ReadTextFile(const QString& fileName, QString& text)
{
    QByteArray bytes;
    if (!ReadFileBytes(fileName, bytes))
        return false;
    text = DecodeText(bytes);
    return true;
}

TFileStamp StampOf(const QString& fileName, const QByteArray& bytes)
{
    return {bytes.size(), QFileInfo(fileName).lastModified().toUTC(),
            QCryptographicHash::hash(bytes, QCryptographicHash::Sha256)};
}

TFileStamp ReadStamp(const QString& fileName)
{
    QByteArray bytes;
    if (!ReadFileBytes(fileName, bytes))
        return {};
    return StampOf(fileName, bytes);
}

int (*DataSync)(int fd) = ::fdatasync;

void RemoveSaveLeftovers(const QString& fileName)
{
    const QFileInfo target(fileName);
    const QString name = target.fileName();
    // Qt's six random letters and digits; six lower-case letters ("backup") are more likely
    // a name of the user's, and stay.
    static const QRegularExpression random("^[A-Za-z0-9]{6}$");
    static const QRegularExpression words("^[a-z]{6}$");
    // A young one may be another program's save in progress.
    const QDateTime old = QDateTime::currentDateTimeUtc().addSecs(-SaveLeftoverAge);
    const QFileInfoList candidates =
        target.absoluteDir().entryInfoList({name + ".*"}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& info : candidates) {
        if (!info.fileName().startsWith(name + '.') || info.lastModified().toUTC() >= old)
            continue;
        const QString tail = info.fileName().mid(name.size() + 1);
        if (tail == "tmp~" || (random.match(tail).hasMatch() && !words.match(tail).hasMatch()))
            QFile::remove(info.absoluteFilePath());
    }
}

bool WriteFileAtomically(const QString& fileName, const QByteArray& bytes)
{
    RemoveSaveLeftovers(fileName);
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A write that the disk cut short can surface only when the buffer is flushed, and
    // commit would still rename the cut file over the target: flush and check first. Commit
    // syncs too, but ignores a failure, after which the renamed file may hold nothing.
    if (file.write(bytes) != bytes.size() || !file.flush() || DataSync(int(file.handle())) != 0) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool WriteTextFile(const QString& fileName, const QString& text)
{
    return WriteFileAtomically(fileName, EncodeText(text));
}
