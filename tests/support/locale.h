#pragma once
// Pins the default locale for one test, so number and date texts do not depend on the machine.
#include <QLocale>

class TLocaleGuard
{
public:
    explicit TLocaleGuard(QLocale::Language language)
    {
        QLocale::setDefault(language == QLocale::Russian ? QLocale(QLocale::Russian, QLocale::Russia)
                                                          : QLocale(QLocale::English, QLocale::UnitedStates));
    }
    ~TLocaleGuard() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    TLocaleGuard(const TLocaleGuard&) = delete;
    TLocaleGuard& operator=(const TLocaleGuard&) = delete;
};
