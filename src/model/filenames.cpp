#include "filenames.h"

QString FileNameSafe(const QString& name)
{
    QString result = name;
    for (QChar& c : result)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || QStringLiteral("\\/:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    return result;
}
