#pragma once
// One page of the HTML site, built line by line in memory and written in one piece.
#include <QByteArray>
#include <QString>

class THtmlPage
{
public:
    // The line and CR LF.
    void Add(const QString& line);
    void AddEmpty() { Add(QString()); }
    const QString& Text() const { return FText; }
    // Windows-1251 when every character fits; otherwise UTF-8 with a byte-order mark, and the
    // page's charset declaration says so.
    QByteArray Bytes() const;

    static const QString CharsetMeta;

private:
    QString FText;
};

// Writes a temporary file beside the target and renames it over the target only when the
// whole write succeeded, as every save does, but without forcing each file to the disk: a
// site has hundreds of pages, each costs milliseconds to sync, and the site is made again
// with one command.
bool WritePageFile(const QString& fileName, const QByteArray& bytes);
