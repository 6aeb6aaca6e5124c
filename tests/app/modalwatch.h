#ifndef MODALWATCH_H
#define MODALWATCH_H

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

// Answers a modal window that a slot under test is about to open with
// exec(): polls the event loop until a visible modal widget of type T is
// active, then runs the action on it. If none shows up in time, any modal
// widget is rejected so that the test fails instead of hanging. The
// returned flag tells whether the action ran.
template<typename T>
std::shared_ptr<bool> whenModal(std::function<void(T *)> action, int timeoutMs = 20000)
{
    auto handled = std::make_shared<bool>(false);
    auto *timer = new QTimer(qApp);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [=]() {
        auto *modal = qobject_cast<T *>(QApplication::activeModalWidget());
        if (modal && modal->isVisible()) {
            timer->stop();
            timer->deleteLater();
            *handled = true;
            action(modal);
        } else if (clock->elapsed() > timeoutMs) {
            timer->stop();
            timer->deleteLater();
            if (QWidget *other = QApplication::activeModalWidget())
                other->close();
        }
    });
    timer->start();
    return handled;
}

#endif
