#pragma once
// Text files as the program stores them: Windows-1251 when every character fits, else
// UTF-8 with a byte-order mark, so that no name is lost. Saves never destroy the old file.
#include <QByteArray>
#include <QString>

// Byte-order marks (UTF-8, UTF-16) are honoured; without one the bytes are Windows-1251.
QString DecodeText(const QByteArray& bytes);
QByteArray EncodeText(const QString& text);
// Characters outside the code page become "?" (the log only).
QByteArray EncodeWindows1251(const QString& text);

bool ReadTextFile(const QString& fileName, QString& text);
// Writes a temporary file beside the target and renames it over the target only when the
// whole write succeeded.
bool WriteFileAtomically(const QString& fileName, const QByteArray& bytes);
bool WriteTextFile(const QString& fileName, const QString& text);
