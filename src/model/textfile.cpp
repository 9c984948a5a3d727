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
#include <array>
#include <fcntl.h>
#include <optional>
#include <unistd.h>
#include <vector>

namespace {

QTextCodec* Cp1251()
{
    static QTextCodec* codec = QTextCodec::codecForName("Windows-1251");
    return codec;
}

// Windows-1251 one byte a character, both ways, as tables read off the codec once: the
// codec takes each text through a general converter, and checking that a text fits was a
// second whole conversion, for every save and every page of a site of a hundred megabytes.
class TCp1251Tables
{
public:
    static const TCp1251Tables& Get()
    {
        static const TCp1251Tables tables;
        return tables;
    }

    QString Decode(const char* data, qsizetype size) const
    {
        QString text(size, Qt::Uninitialized);
        QChar* out = text.data();
        for (qsizetype i = 0; i < size; ++i)
            out[i] = FCharOf[static_cast<unsigned char>(data[i])];
        return text;
    }

    // Nothing when a character has no byte of its own.
    std::optional<QByteArray> Encode(const QString& text) const
    {
        QByteArray bytes(text.size(), Qt::Uninitialized);
        char* out = bytes.data();
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            if (u < 0x80)
                *out++ = char(u);
            else if (const char byte = FByteOf[u])
                *out++ = byte;
            else
                return std::nullopt;
        }
        return bytes;
    }

private:
    TCp1251Tables() : FByteOf(0x10000, 0)
    {
        for (int b = 0; b < 0x100; ++b) {
            const char byte = char(b);
            const QString c = Cp1251()->toUnicode(&byte, 1);
            FCharOf[std::size_t(b)] = c.size() == 1 ? c[0] : QChar(QChar::ReplacementCharacter);
            // Only the characters that come back as themselves: a byte the code page leaves
            // undefined reads as a replacement character, which must not be written as it.
            if (b >= 0x80 && c.size() == 1 && c[0] != QChar::ReplacementCharacter && c[0].unicode() >= 0x80)
                FByteOf[c[0].unicode()] = byte;
        }
    }

    std::array<QChar, 0x100> FCharOf;
    std::vector<char> FByteOf; // by character, 0 for none (NUL itself is below 0x80)
};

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
        return TCp1251Tables::Get().Decode(rest.data(), rest.size());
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
    return TCp1251Tables::Get().Decode(bytes.constData(), bytes.size());
}

QByteArray EncodeText(const QString& text)
{
    if (std::optional<QByteArray> bytes = TCp1251Tables::Get().Encode(text))
        return *bytes;
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

QByteArray EncodeWindows1251(const QString& text)
{
    return Cp1251()->fromUnicode(text);
}

qint64 MaxReadSize = qint64(64) << 20;

bool FileTooLarge(const QString& fileName)
{
    const QFileInfo info(fileName);
    return info.isFile() && info.size() > MaxReadSize;
}

QString TooLargeMessage(const QString& fileName)
{
    return QString("Файл %1 больше %2 МБ и не загружается").arg(fileName).arg(MaxReadSize >> 20);
}

bool ReadFileBytes(const QString& fileName, QByteArray& bytes)
{
    // A FIFO or a device would block the reader or never end: only regular files are read.
    if (!QFileInfo(fileName).isFile())
        return false;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxReadSize)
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

QFileInfoList SaveLeftovers(const QString& fileName)
{
    const QFileInfo target(fileName);
    const QString name = target.fileName();
    // Qt's six random letters and digits; six lower-case letters ("backup") are more likely
    // a name of the user's, and stay.
    static const QRegularExpression random("^[A-Za-z0-9]{6}$");
    static const QRegularExpression words("^[a-z]{6}$");
    QFileInfoList leftovers;
    const QFileInfoList candidates =
        target.absoluteDir().entryInfoList({name + ".*"}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& info : candidates) {
        if (!info.fileName().startsWith(name + '.'))
            continue;
        const QString tail = info.fileName().mid(name.size() + 1);
        if (tail == "tmp~" || (random.match(tail).hasMatch() && !words.match(tail).hasMatch()))
            leftovers.append(info);
    }
    return leftovers;
}

void RemoveSaveLeftovers(const QString& fileName)
{
    // A young one may be another program's save in progress; one newer than the file may be
    // a whole version whose save was cut off just before its rename, for the program to offer.
    const QDateTime old = QDateTime::currentDateTimeUtc().addSecs(-SaveLeftoverAge);
    const QDateTime target = QFileInfo(fileName).lastModified().toUTC();
    for (const QFileInfo& info : SaveLeftovers(fileName)) {
        const QDateTime time = info.lastModified().toUTC();
        if (time < old && !(target.isValid() && time > target))
            QFile::remove(info.absoluteFilePath());
    }
}

bool WriteFileAtomically(const QString& fileName, const QByteArray& bytes)
{
    return WriteFileAtomically(fileName,
                               [&bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); });
}

bool WriteFileAtomically(const QString& fileName, const std::function<bool(QIODevice&)>& write)
{
    RemoveSaveLeftovers(fileName);
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A write that the disk cut short can surface only when the buffer is flushed, and
    // commit would still rename the cut file over the target: flush and check first. Commit
    // syncs too, but ignores a failure, after which the renamed file may hold nothing.
    if (!write(file) || !file.flush() || DataSync(int(file.handle())) != 0) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        return false;
    // The rename reaches the disk only with its folder: a power cut could bring back the old
    // file, or none.
    const QByteArray folder = QFile::encodeName(QFileInfo(fileName).absolutePath());
    if (const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY); fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    return true;
}

bool WriteTextFile(const QString& fileName, const QString& text)
{
    return WriteFileAtomically(fileName, EncodeText(text));
}
