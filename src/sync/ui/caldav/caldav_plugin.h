#pragma once
// caldav.so: the network client behind calendar sync, loaded only when sync is on. Its moc sees no
// logic header.
#include "sync/ui/caldav_backend.h"

namespace qc {

class CalDavPlugin final : public QObject, public CalDavClients {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "cn.qingchuang.CalDavClients/1")
    Q_INTERFACES(qc::CalDavClients)

public:
    std::unique_ptr<CalendarServer> server(const ServerAccount& account) override;
    void readPassword(const QString& account,
                      std::function<void(QString password, QString error)> done) override;
    void writePassword(const QString& account, const QString& password,
                       std::function<void(QString error)> done) override;
};

} // namespace qc
