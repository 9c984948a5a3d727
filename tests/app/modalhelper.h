#pragma once
// Answers a modal window that a widget opens: once it shows, the given action runs on it.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

inline void WhenModalShows(std::function<void(QWidget*)> action)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            action(modal);
        }
    });
    timer->start();
}
