#pragma once
// What every page of the hall shares: the escaping of the tournament's texts, the frame of a
// page with its links to the others, the stylesheet and the script that keeps a page fresh.
#include <QByteArray>
#include <QString>

// The site's escaping, the apostrophe too, and a control character as its visible picture:
// a name never becomes markup and never breaks the page.
QString HallText(const QString& text);
// Points with a decimal comma whatever the machine's locale: 3 gives "3", 2.5 gives "2,5".
QString HallPoints(double points);

struct THallFrame
{
    QString Title{};
    // Shown above the part that refreshes itself: a form whose typing a refresh must not lose.
    QString Fixed{};
    // The part the script replaces when the page changes.
    QString Live{};
    // Below it, and as fixed: the form a result is sent with.
    QString Tail{};
    // What the page's ETag is: the script asks whether the page changed since.
    QString ETag{};
    // The projector's page: no menu, and the next page after so many seconds (0: none).
    bool Screen = false;
    int RefreshSeconds = 0;
    QString RefreshUrl{};
};

QByteArray HallPage(const THallFrame& frame);

// The stylesheet and the script, served from the program: a venue has no internet.
QByteArray HallStyleSheet();
QByteArray HallScript();
