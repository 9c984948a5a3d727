/*
 * Draws the round tabs down the left side, the current one in a larger font. Every tab is sized
 * for the widest text, so switching rounds does not shift the tabs.
 */
#include "roundtabbar.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyleOptionTab>
#include <QStylePainter>

TRoundTabBar::TRoundTabBar(QWidget* parent) : QTabBar(parent)
{
    setShape(QTabBar::RoundedWest);
    setExpanding(false);
    setUsesScrollButtons(true);
}

QFont TRoundTabBar::TabFont(bool selected) const
{
    QFont f = font();
    // 18 points for the current tab, 10 for the others.
    f.setPointSize(selected ? 18 : 10);
    return f;
}

QSize TRoundTabBar::tabSizeHint(int index) const
{
    // Every tab is wide enough for its text in the large font, so selecting one moves nothing.
    const QFontMetrics large(TabFont(true));
    int width = 0;
    for (int i = 0; i < count(); ++i)
        width = std::max(width, large.horizontalAdvance(tabText(i)));
    Q_UNUSED(index);
    // Each tab is the widest text plus 24 across and the line height plus 12 high: texts 40 and 70
    // wide give every tab a width of 94.
    return {width + 24, large.height() + 12};
}

void TRoundTabBar::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    for (int i = 0; i < count(); ++i) {
        QStyleOptionTab option;
        initStyleOption(&option, i);
        // The style draws only the tab shape, without text; the text is drawn afterwards in the
        // current or normal font.
        option.text.clear();
        painter.drawControl(QStyle::CE_TabBarTabShape, option);
        const bool selected = i == currentIndex();
        painter.setFont(TabFont(selected));
        painter.setPen(TabTextColor());
        const QRect rect = tabRect(i);
        const QPoint origin = TextOrigin(rect);
        painter.drawText(QRect(origin, rect.bottomRight()), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                         tabText(i));
    }
}
