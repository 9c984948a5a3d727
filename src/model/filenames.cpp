#include "filenames.h"

QString FileNameSafe(const QString& name)
{
    QString result = name;
    for (QChar& c : result)
        if (c.unicode() < 0x20 || QStringLiteral("\\/:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    return result;
}
