#pragma once
// The round tabs on the left of the pairs: drawn by the program, the selected tab larger.
#include <QTabBar>

class TRoundTabBar : public QTabBar
{
    Q_OBJECT
public:
    explicit TRoundTabBar(QWidget* parent = nullptr);

    // 18 points for the selected tab, 10 for the others.
    QFont TabFont(bool selected) const;
    static QColor TabTextColor() { return Qt::blue; }
    // Where a tab's text starts: 10 pixels right of and 4 pixels below its top-left corner.
    static QPoint TextOrigin(const QRect& tab) { return tab.topLeft() + QPoint(10, 4); }

protected:
    QSize tabSizeHint(int index) const override;
    void paintEvent(QPaintEvent* event) override;
};
