/*
 * Builds the hall's pages as UTF-8 HTML. HallText escapes tournament text, and HallPoints writes
 * scores. HallPage wraps a THallFrame's parts in a head, the menu (left out on the projector's
 * screen) and a main element whose data-etag the script reads. The stylesheet and the script are
 * fixed bytes, served under the paths the page links: /hall.css and /poll.js.
 */
#include "hallhtml.h"

#include "reports/htmltexts.h"

#include <cmath>

QString HallText(const QString& text)
{
    QString result = HtmlEscape(text);
    // Walks from the end, so replacing an apostrophe by five characters never shifts a character
    // not yet seen.
    for (qsizetype i = result.size() - 1; i >= 0; --i) {
        const char16_t c = result[i].unicode();
        // The apostrophe is replaced after HtmlEscape, so its entity never passes through it.
        // Controls below 0x20 become Unicode control pictures, so a tab (0x09) becomes U+2409. The
        // C1 controls 0x80 to 0x9F become U+FFFD.
        if (c == '\'')
            result.replace(i, 1, QStringLiteral("&#39;"));
        else if (c < 0x20)
            result[i] = QChar(char16_t(0x2400 + c));
        else if (c == 0x7F)
            result[i] = QChar(char16_t(0x2421));
        else if (c >= 0x80 && c < 0xA0)
            result[i] = QChar(char16_t(0xFFFD));
    }
    return result;
}

QString HallPoints(double points)
{
    // Within 0.01 of a whole number the value is written whole, so 2.996 gives 3. Otherwise it
    // gets one decimal, so 1.5 gives 1,5.
    if (std::fabs(points - std::round(points)) < 0.01)
        return QString::number(std::lround(points));
    return QString::number(points, 'f', 1).replace('.', ',');
}

namespace {

QString Menu()
{
    return QStringLiteral("<nav><a href=\"/\">Турнир</a> <a href=\"/pairs\">Пары тура</a> "
                          "<a href=\"/where\">Где играет</a> <a href=\"/standings\">Положение</a> "
                          "<a href=\"/crosstable\">Таблица</a></nav>");
}

} // namespace

QByteArray HallPage(const THallFrame& frame)
{
    QString page = QStringLiteral("<!DOCTYPE html>\n<html lang=\"ru\"><head><meta charset=\"utf-8\">"
                                  "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">");
    // At 0 no meta refresh is written.
    if (frame.RefreshSeconds > 0)
        page += QStringLiteral("<meta http-equiv=\"refresh\" content=\"%1; url=%2\">")
                    .arg(frame.RefreshSeconds)
                    .arg(HallText(frame.RefreshUrl));
    // Title, RefreshUrl and ETag are escaped here, but Fixed, Live and Tail go in as given, so the
    // caller must have escaped them. A screen page gets the class screen and no menu.
    page += "<title>" + HallText(frame.Title) + "</title>" +
            "<link rel=\"stylesheet\" href=\"/hall.css\"><script src=\"/poll.js\" defer></script></head>\n" +
            (frame.Screen ? QStringLiteral("<body class=\"screen\">") : "<body>" + Menu()) + "\n" +
            frame.Fixed + "<main id=\"live\" data-etag=\"" + HallText(frame.ETag) + "\">\n" + frame.Live +
            "</main>\n" + frame.Tail + "</body></html>\n";
    return page.toUtf8();
}

QByteArray HallStyleSheet()
{
    // The body.screen rules size the font to a 26th of the window height and hide overflow, so a
    // screen page is laid out to fit one window.
    return QByteArrayLiteral(
        R"(body { font-family: "DejaVu Sans", "Liberation Sans", Arial, sans-serif; margin: 0.5em; color: #111; background: #fff; font-size: 16px; }
nav { margin-bottom: 0.6em; line-height: 2; }
nav a { margin-right: 0.8em; white-space: nowrap; }
h1 { font-size: 1.3em; margin: 0.3em 0; }
h2 { font-size: 1.1em; margin: 0.6em 0 0.3em; }
table { border-collapse: collapse; width: 100%; }
th, td { border-bottom: 1px solid #ccc; padding: 0.3em 0.25em; text-align: left; vertical-align: top; }
th { background: #eee; font-weight: bold; }
td.n, th.n { text-align: right; white-space: nowrap; }
td.r { text-align: center; white-space: nowrap; font-weight: bold; }
.num { color: #555; font-size: 0.85em; }
.pts { color: #555; font-size: 0.85em; white-space: nowrap; }
.wide { overflow-x: auto; }
.wide table { width: auto; }
.wide td, .wide th { white-space: nowrap; }
.code { font-family: "DejaVu Sans Mono", monospace; letter-spacing: 0.1em; }
.msg { padding: 0.5em; border: 2px solid #888; margin: 0.5em 0; }
.bad { border-color: #c00; }
.good { border-color: #080; }
form p { margin: 0.5em 0; }
input, select, button { font-size: 1.1em; padding: 0.3em; max-width: 100%; }
ul.links { padding-left: 1.2em; line-height: 2.2; font-size: 1.15em; }
@media (min-width: 1200px) { body { font-size: 20px; margin: 1em 2em; } }
body.screen { font-size: calc(100vh / 26); overflow: hidden; margin: 0.3em 0.6em; height: 97vh; }
body.screen h1 { font-size: 1.2em; margin: 0 0 0.2em; }
body.screen th, body.screen td { padding: 0.08em 0.3em; }
body.screen .pts, body.screen .num { font-size: 0.8em; }
body.screen .page { float: right; font-size: 0.7em; color: #555; }
)");
}

// Each poll is scheduled 3000 ms after the previous one ends, so polls never overlap. An answer is
// shown only if its status is 200 and it is still for the current url, so a reply to an older
// search is dropped. A search asks without If-None-Match, so its answer always carries the page.
QByteArray HallScript()
{
    // The part of the page that changes is asked for again every few seconds; the server
    // answers 304 while nothing changed. The search answers while it is typed.
    return QByteArrayLiteral(R"((function () {
  var live = document.getElementById('live');
  if (!live || !window.fetch || !window.DOMParser) return;
  var etag = live.getAttribute('data-etag') || '';
  var url = location.pathname + location.search;
  function show(text) {
    var fresh = new DOMParser().parseFromString(text, 'text/html').getElementById('live');
    if (!fresh) return;
    live.innerHTML = fresh.innerHTML;
    etag = fresh.getAttribute('data-etag') || etag;
  }
  function ask(wanted, always) {
    var headers = always ? {} : {'If-None-Match': etag};
    return fetch(wanted, {headers: headers, cache: 'no-store'}).then(function (r) {
      return r.status === 200 && wanted === url ? r.text() : null;
    }).then(function (text) { if (text) show(text); }).catch(function () {});
  }
  function poll() { ask(url, false).then(function () { setTimeout(poll, 3000); }); }
  setTimeout(poll, 3000);
  var q = document.getElementById('q');
  if (q) q.addEventListener('input', function () {
    url = '/where?q=' + encodeURIComponent(q.value);
    if (history.replaceState) history.replaceState(null, '', url);
    ask(url, true);
  });
})();
)");
}
