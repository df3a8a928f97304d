/*
 * CalDavClient implements the five CalendarServer operations over one QNetworkAccessManager and
 * one base URL, each answered through a `done` callback. The private helpers share the
 * `send`/`finished` pair, which turns a QNetworkReply into a DavReply, and `multistatus` serves
 * the calls whose answer is a WebDAV multistatus document. The authorization header, the pinned
 * digest and the running counters are member state shared by every request the client makes.
 */
#pragma once
// The CalDAV client on Qt Network: every request asynchronous, answers capped in size, redirects
// kept to the same server, certificates checked against the system's store or the one pinned.
#include "sync/calendar_server.h"
#include "sync/ui/caldav_backend.h"

#include <QNetworkAccessManager>
#include <QPointer>
#include <QUrl>

#include <functional>

class QNetworkReply;

namespace qc {

// The parts of one HTTP answer that the CalendarServer calls read back: status code, body, ETag
// and content type.
struct DavReply {
    int status = 0;
    QByteArray body;
    QByteArray etag;
    QByteArray contentType;
};

class CalDavClient final : public QObject, public CalendarServer {
public:
    // 64 * 1024 * 1024 = 67,108,864 bytes, the cap on one answer's size.
    static constexpr qint64 kMaxAnswerBytes = 64 * 1024 * 1024;

    explicit CalDavClient(const ServerAccount& account);

    void discover(std::function<void(ServerError, std::vector<FoundCalendar>)> done) override;
    void changes(const std::string& collection, const std::string& syncToken, const std::string& ctag,
                 std::function<void(ServerError, ChangesAnswer)> done) override;
    void fetch(const std::string& collection, const std::vector<std::string>& hrefs,
               std::function<void(ServerError, std::vector<RemoteEvent>)> done) override;
    void put(const std::string& href, const std::string& body, const std::string& ifMatch,
             std::function<void(ServerError, std::string)> done) override;
    void remove(const std::string& href, const std::string& ifMatch,
                std::function<void(ServerError)> done) override;

private:
    using Answer = std::function<void(ServerError, DavReply)>;
    using Headers = std::vector<std::pair<QByteArray, QByteArray>>;

    void send(const QByteArray& verb, const QString& path, const QByteArray& body, const Headers& headers,
              Answer answer);
    void finished(QNetworkReply* reply, const Answer& answer);
    // A multistatus answer read off the window's thread; `done` comes back on it.
    void multistatus(const QByteArray& verb, const QString& path, const QByteArray& body, int depth,
                     std::function<void(ServerError, struct Multistatus)> done);
    void propfindHome(const QString& principal,
                      std::function<void(ServerError, std::vector<FoundCalendar>)> done);
    void listCalendars(const QString& home,
                       std::function<void(ServerError, std::vector<FoundCalendar>)> done);
    // Servers without sync-collection: the ctag, then every event's ETag when it changed.
    void propfindListing(const std::string& collection, const std::string& ctag,
                         std::function<void(ServerError, ChangesAnswer)> done);
    void propfindEtags(const std::string& collection, std::function<void(ServerError, ChangesAnswer)> done);
    // The hrefs and the results gathered so far are shared pointers, so one batch's callback can
    // hold them while `from` marks where the next batch starts.
    void fetchBatch(std::shared_ptr<std::vector<std::string>> hrefs, std::size_t from,
                    std::shared_ptr<std::vector<RemoteEvent>> found,
                    std::function<void(ServerError, std::vector<RemoteEvent>)> done);
    QString pathOf(const QString& href) const;

    QNetworkAccessManager m_network;
    QUrl m_base;
    QByteArray m_authorization;
    QByteArray m_pinned;
    // Running totals behind the client's requests and bytes properties; `count` adds to both.
    qint64 m_requests = 0;
    qint64 m_bytes = 0;
    void count(qint64 requests, qint64 bytes);
};

} // namespace qc
