#include "htmlpage.h"

#include "model/textfile.h"

#include <QFile>
#include <algorithm>
#include <filesystem>
#include <system_error>

const QString THtmlPage::CharsetMeta =
    QStringLiteral("<meta http-equiv=\"content-type\" content=\"text/html;charset=windows-1251\" />");

void THtmlPage::Add(const QString& line)
{
    FText += line;
    FText += QLatin1String("\r\n");
}

QByteArray THtmlPage::Bytes() const
{
    // NUL and the other control characters a damaged file may carry in a name never reach a
    // page: a browser may stop at them or show them as boxes. A page without them, nearly
    // every page, is not copied: a ranking of a large event is tens of megabytes.
    const auto control = [](QChar c) {
        return (c.unicode() < 0x20 && c != '\r' && c != '\n' && c != '\t') || c.unicode() == 0x7F;
    };
    QString clean = FText;
    if (std::any_of(FText.cbegin(), FText.cend(), control))
        std::replace_if(clean.begin(), clean.end(), control, QLatin1Char(' '));
    QByteArray bytes = EncodeText(clean);
    if (!bytes.startsWith("\xEF\xBB\xBF"))
        return bytes;
    // Data is escaped, so its quotes cannot spell the declaration: the first one is the head's.
    QString text = clean;
    const int at = text.indexOf(CharsetMeta);
    if (at >= 0)
        text.replace(
            at, CharsetMeta.size(),
            QStringLiteral("<meta http-equiv=\"content-type\" content=\"text/html;charset=utf-8\" />"));
    return EncodeText(text);
}

bool WritePageFile(const QString& fileName, const QByteArray& bytes)
{
    const QString temporary = fileName + ".tmp~";
    QFile file(temporary);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    bool ok = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    if (ok && file.error() == QFileDevice::NoError) {
        std::error_code error;
        std::filesystem::rename(std::filesystem::path(temporary.toStdU16String()),
                                std::filesystem::path(fileName.toStdU16String()), error);
        ok = !error;
    } else {
        ok = false;
    }
    if (!ok)
        QFile::remove(temporary);
    return ok;
}
