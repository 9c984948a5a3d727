#pragma once
// Readable Qt strings in test failure messages (included in every test file by the build).
#include <QString>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
