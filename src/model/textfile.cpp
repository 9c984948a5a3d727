#include "textfile.h"

#include <QFile>
#include <QSaveFile>
#include <QTextCodec>

namespace {

QTextCodec* Cp1251()
{
    static QTextCodec* codec = QTextCodec::codecForName("Windows-1251");
    return codec;
}

} // namespace

QString DecodeText(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return QTextCodec::codecForName("UTF-16")->toUnicode(bytes);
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

bool ReadTextFile(const QString& fileName, QString& text)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    text = DecodeText(bytes);
    return true;
}

bool WriteFileAtomically(const QString& fileName, const QByteArray& bytes)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A write that the disk cut short can surface only when the buffer is flushed, and
    // commit would still rename the cut file over the target: flush and check first.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool WriteTextFile(const QString& fileName, const QString& text)
{
    return WriteFileAtomically(fileName, EncodeText(text));
}
