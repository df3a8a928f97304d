#include "chrome/ui/first_frame.h"

#include <QEvent>
#include <QTimer>

namespace qc {

namespace {

class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget* window, std::function<void()> then) : QObject(window), m_then(std::move(then)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // Queued: the frame is painted and sent out before the queue is served.
            QTimer::singleShot(0, watched, std::move(m_then));
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_then;
};

} // namespace

void afterFirstFrame(QWidget* window, std::function<void()> then) {
    new FirstPaintWatch(window, std::move(then));
}

} // namespace qc
