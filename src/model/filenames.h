#pragma once
#include <QString>

// A name made from data (a tournament's name, a report's title) as one file name: path
// separators, control characters and the characters file systems refuse become "_".
QString FileNameSafe(const QString& name);
