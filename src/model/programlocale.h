#pragma once
#include <QLocale>

// The program speaks Russian: without a locale of the user's own (C or POSIX), numbers and
// dates take the Russian forms, as on the director's machines the files come from.
inline void UseProgramLocale()
{
    if (QLocale::system().language() == QLocale::C)
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}
