#pragma once
// SIGTERM (a logout, a shutdown) and SIGHUP end the program as its own close does, so the day's
// counters and the lesson under way are stored: the handler only writes a byte, which the event
// loop turns into received().
#include <QObject>

class QSocketNotifier;

namespace qc {

class EndSignal final : public QObject {
    Q_OBJECT
public:
    explicit EndSignal(QObject* parent = nullptr);
    ~EndSignal() override;
    EndSignal(const EndSignal&) = delete;
    EndSignal& operator=(const EndSignal&) = delete;

signals:
    void received();

private:
    void drain();

    QSocketNotifier* m_notifier = nullptr;
};

} // namespace qc
