#pragma once
// A caption as the user reads it: without the "&" that marks its Alt-letter.
#include <QString>

inline QString Caption(const QString& text)
{
    QString caption;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size())
            ++i; // "&&" is one "&"
        caption += text[i];
    }
    return caption;
}
