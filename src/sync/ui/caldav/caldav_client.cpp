/*
 * Speaks CalDAV through Qt's network manager. Every request goes through send, which adds Basic
 * authorization, counts bytes, caps the answer's size and checks the certificate against the
 * pinned fingerprint; finished then turns the reply into a ServerError or a DavReply. multistatus
 * parses 207 answers on the thread pool and hands the result back through the event loop.
 * Discovery walks principal, calendar home and collection listing; changes tries sync-collection
 * and falls back to a ctag check and a full ETag listing; fetch multigets in batches, and put and
 * remove are conditional on ETags.
 */
#include "sync/ui/caldav/caldav_client.h"

#include "sync/ui/caldav/caldav_plugin.h"
#include "sync/ui/caldav/dav_xml.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QSslError>
#include <QThreadPool>

namespace qc {

namespace {

// Most hrefs asked for in one calendar-multiget.
constexpr int kBatch = 100;
// Property names set on a reply by send's handlers and read by transportError.
constexpr const char* kTooLarge = "qcTooLarge";
constexpr const char* kFingerprint = "qcFingerprint";

ServerError badAnswer(const QString& why) {
    return {ServerError::Kind::BadAnswer, why.toStdString()};
}

// Example: digest bytes 0xab, 0xcd give "AB:CD".
QString fingerprintText(const QByteArray& digest) {
    return QString::fromLatin1(digest.toHex(':').toUpper());
}

// 401 is a login failure, 404 and 410 a missing item, 412 a changed ETag, 5xx an unreachable
// server, and every other status, a 3xx that was not followed included, a bad answer; example: 503
// gives Unreachable "HTTP 503".
ServerError statusError(int status) {
    const QString code = QStringLiteral("HTTP %1").arg(status);
    switch (status) {
    case 401:
        return {ServerError::Kind::Unauthorized, code.toStdString()};
    case 404:
    case 410:
        return {ServerError::Kind::NotFound, code.toStdString()};
    case 412:
        return {ServerError::Kind::Conflict, code.toStdString()};
    default:
        break;
    }
    if (status >= 300 && status < 400)
        return badAnswer(QStringLiteral("服务器要求转到另一个地址（%1）").arg(code));
    if (status >= 500)
        return {ServerError::Kind::Unreachable, code.toStdString()};
    return badAnswer(code);
}

// The error of a reply that got no usable HTTP answer, or nothing.
std::optional<ServerError> transportError(QNetworkReply* reply) {
    // Checked before the reply's error: an abort for size or an untrusted certificate would
    // otherwise read as a timeout or a handshake failure.
    if (reply->property(kTooLarge).toBool())
        return badAnswer(QStringLiteral("回答过大"));
    const QString fingerprint = reply->property(kFingerprint).toString();
    if (!fingerprint.isEmpty())
        return ServerError{ServerError::Kind::Untrusted, fingerprint.toStdString()};
    switch (reply->error()) {
    case QNetworkReply::NoError:
        return std::nullopt;
    case QNetworkReply::OperationCanceledError:
    // Both are reported as a timeout.
    case QNetworkReply::TimeoutError:
        return ServerError{ServerError::Kind::Unreachable, "连接超时"};
    case QNetworkReply::InsecureRedirectError:
    case QNetworkReply::TooManyRedirectsError:
        return badAnswer(QStringLiteral("服务器要求转到另一个服务器"));
    case QNetworkReply::SslHandshakeFailedError:
        return ServerError{ServerError::Kind::Untrusted, reply->errorString().toStdString()};
    default:
        break;
    }
    // A reply with an HTTP status is left to finished, which judges it by statusError.
    if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        return std::nullopt; // an HTTP error status: judged by its code
    return ServerError{ServerError::Kind::Unreachable, reply->errorString().toStdString()};
}

QString propText(const DavResponse& response, const char* name) {
    auto it = response.props.find(QString::fromLatin1(name));
    return it == response.props.end() ? QString() : it->second.text.trimmed();
}

QStringList propHrefs(const DavResponse& response, const char* name) {
    auto it = response.props.find(QString::fromLatin1(name));
    return it == response.props.end() ? QStringList() : it->second.hrefs;
}

// Takes a collection whose resource type includes calendar and whose component set is absent,
// empty or lists VEVENT in any case.
bool takesEvents(const DavResponse& response) {
    auto type = response.props.find(QStringLiteral("resourcetype"));
    if (type == response.props.end() || !type->second.children.contains(QStringLiteral("calendar")))
        return false;
    auto set = response.props.find(QStringLiteral("supported-calendar-component-set"));
    // Without the property a calendar takes every component.
    return set == response.props.end() || set->second.compNames.isEmpty() ||
           set->second.compNames.contains(QStringLiteral("VEVENT"), Qt::CaseInsensitive);
}

// Errors a sync-collection report may give when the token is unknown or the report unsupported;
// login, network and certificate errors stop the sync instead.
bool mayFallBack(const ServerError& error) {
    return error.kind == ServerError::Kind::BadAnswer || error.kind == ServerError::Kind::Conflict ||
           error.kind == ServerError::Kind::NotFound;
}

} // namespace

// The Basic credentials are built once from user:password in UTF-8 and sent with every request.
CalDavClient::CalDavClient(const ServerAccount& account)
    : m_base(QUrl::fromUserInput(account.url.trimmed())),
      m_authorization("Basic " + (account.user + QLatin1Char(':') + account.password).toUtf8().toBase64()),
      m_pinned(account.pinnedSha256) {
    // Redirects are followed only within the same origin; others end in a redirect error or a 3xx
    // status.
    m_network.setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    m_network.setTransferTimeout(account.timeoutMs);
}

// Running totals, also published as the object's properties under the plugin's names.
void CalDavClient::count(qint64 requests, qint64 bytes) {
    m_requests += requests;
    m_bytes += bytes;
    setProperty(kRequestsProperty, m_requests);
    setProperty(kBytesProperty, m_bytes);
}

// Relative or absolute hrefs become the same encoded path, so hrefs from different answers compare
// equal.
QString CalDavClient::pathOf(const QString& href) const {
    return m_base.resolved(QUrl(href)).path(QUrl::FullyEncoded);
}

void CalDavClient::send(const QByteArray& verb, const QString& path, const QByteArray& body,
                        const Headers& headers, Answer answer) {
    QUrl url = m_base;
    // Only the path changes; scheme, host, port and query come from the base URL.
    url.setPath(path, QUrl::TolerantMode);
    QNetworkRequest request(url);
    // Sent at once: a server that asks first would cost every sync a second round trip.
    request.setRawHeader("Authorization", m_authorization);
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);
    QNetworkReply* reply = m_network.sendCustomRequest(request, verb, body);
    // A count of the request's parts, not its exact size on the wire.
    qint64 sent = body.size() + verb.size() + url.toEncoded().size() + m_authorization.size();
    for (const auto& [name, value] : headers)
        sent += name.size() + value.size();
    count(1, sent);
    // An answer growing past kMaxAnswerBytes is aborted and flagged, so transportError reports it
    // as too large.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > kMaxAnswerBytes) {
            reply->setProperty(kTooLarge, true);
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::sslErrors, reply, [this, reply](const QList<QSslError>& errors) {
        const QByteArray digest =
            reply->sslConfiguration().peerCertificate().digest(QCryptographicHash::Sha256);
        // Only a certificate matching the pinned digest is let through; any other leaves its
        // fingerprint on the reply, and the error carries it as Untrusted.
        if (!m_pinned.isEmpty() && digest == m_pinned)
            reply->ignoreSslErrors(errors);
        else
            reply->setProperty(kFingerprint, fingerprintText(digest));
    });
    // Connected with this client as context, so no answer is called after the client is gone.
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, answer = std::move(answer)] { finished(reply, answer); });
}

void CalDavClient::finished(QNetworkReply* reply, const Answer& answer) {
    // Deleted only once control is back in the event loop, so the reads below stay valid.
    reply->deleteLater();
    DavReply got;
    // An aborted reply is closed and gives no body.
    got.body = reply->isOpen() ? reply->readAll() : QByteArray();
    got.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    got.etag = reply->rawHeader("ETag");
    got.contentType = reply->rawHeader("Content-Type").toLower();
    qint64 received = got.body.size();
    for (const auto& [name, value] : reply->rawHeaderPairs())
        received += name.size() + value.size();
    count(0, received);
    if (std::optional<ServerError> error = transportError(reply))
        return answer(*error, {});
    if (got.status < 200 || got.status >= 300)
        return answer(statusError(got.status), {});
    // A 2xx HTML page, such as a login page, is not calendar data.
    if (got.contentType.startsWith("text/html"))
        return answer(badAnswer(QStringLiteral("收到的是网页，不是日历数据")), {});
    answer({}, std::move(got));
}

void CalDavClient::multistatus(const QByteArray& verb, const QString& path, const QByteArray& body, int depth,
                               std::function<void(ServerError, Multistatus)> done) {
    const Headers headers{{"Depth", QByteArray::number(depth)},
                          {"Content-Type", "application/xml; charset=utf-8"}};
    send(verb, path, body, headers, [this, done](ServerError error, DavReply reply) {
        if (!error.ok())
            return done(error, {});
        // Any other success status cannot be parsed as a multistatus.
        if (reply.status != 207)
            return done(badAnswer(QStringLiteral("HTTP %1").arg(reply.status)), {});
        // A long answer is read on another core; the result comes back through the event loop.
        QPointer<CalDavClient> self(this);
        QThreadPool::globalInstance()->start([self, done, body = std::move(reply.body)] {
            std::optional<Multistatus> parsed = parseMultistatus(body);
            // Runs on the application object's thread, where done's callers live.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self, done, parsed = std::move(parsed)]() mutable {
                    if (!self)
                        return;
                    if (!parsed)
                        return done(badAnswer(QStringLiteral("回答不是有效的 XML")), {});
                    done({}, std::move(*parsed));
                },
                Qt::QueuedConnection);
        });
    });
}

void CalDavClient::discover(std::function<void(ServerError, std::vector<FoundCalendar>)> done) {
    // An empty base path starts discovery at the root.
    const QString start =
        m_base.path(QUrl::FullyEncoded).isEmpty() ? QStringLiteral("/") : m_base.path(QUrl::FullyEncoded);
    multistatus("PROPFIND", start, propfindBody({QStringLiteral("current-user-principal")}, {}, {}), 0,
                [this, start, done](ServerError error, Multistatus answer) {
                    if (!error.ok())
                        return done(error, {});
                    // Without the property the principal is the start path; with several hrefs the
                    // last wins.
                    QString principal = start;
                    for (const DavResponse& response : answer.responses)
                        for (const QString& href : propHrefs(response, "current-user-principal"))
                            principal = pathOf(href);
                    propfindHome(principal, done);
                });
}

void CalDavClient::propfindHome(const QString& principal,
                                std::function<void(ServerError, std::vector<FoundCalendar>)> done) {
    multistatus("PROPFIND", principal, propfindBody({}, {QStringLiteral("calendar-home-set")}, {}), 0,
                [this, principal, done](ServerError error, Multistatus answer) {
                    if (!error.ok())
                        return done(error, {});
                    // Without a calendar-home-set the principal itself is searched for calendars.
                    QString home = principal;
                    for (const DavResponse& response : answer.responses)
                        for (const QString& href : propHrefs(response, "calendar-home-set"))
                            home = pathOf(href);
                    listCalendars(home, done);
                });
}

void CalDavClient::listCalendars(const QString& home,
                                 std::function<void(ServerError, std::vector<FoundCalendar>)> done) {
    const QByteArray body = propfindBody({QStringLiteral("resourcetype"), QStringLiteral("displayname")},
                                         {QStringLiteral("supported-calendar-component-set")}, {});
    // Depth 1 lists the home and its children; only those taking events are kept, each path ending
    // in a slash and named by its display name or, lacking one, its path.
    multistatus("PROPFIND", home, body, 1, [this, done](ServerError error, Multistatus answer) {
        if (!error.ok())
            return done(error, {});
        std::vector<FoundCalendar> found;
        for (const DavResponse& response : answer.responses) {
            if (!takesEvents(response))
                continue;
            QString path = pathOf(response.href);
            if (!path.endsWith(QLatin1Char('/')))
                path += QLatin1Char('/');
            const QString name = propText(response, "displayname");
            found.push_back({path.toStdString(), (name.isEmpty() ? path : name).toStdString()});
        }
        done({}, std::move(found));
    });
}

void CalDavClient::changes(const std::string& collection, const std::string& syncToken,
                           const std::string& ctag, std::function<void(ServerError, ChangesAnswer)> done) {
    const QString path = QString::fromStdString(collection);
    multistatus("REPORT", path, syncCollectionBody(QString::fromStdString(syncToken)), 0,
                [this, collection, syncToken, ctag, done](ServerError error, Multistatus answer) {
                    // Example: a rejected token answered with 403 becomes a BadAnswer, so the
                    // report is asked again with no token; if that fails too, propfindListing
                    // takes over.
                    if (!error.ok()) {
                        // A token the server forgot, or no sync-collection at all: list everything.
                        if (!mayFallBack(error))
                            return done(error, {});
                        if (syncToken.empty())
                            return propfindListing(collection, ctag, done);
                        return changes(collection, {}, ctag, done);
                    }
                    ChangesAnswer changes;
                    // A report from an empty token lists every event, so the answer is complete.
                    changes.complete = syncToken.empty();
                    changes.syncToken = answer.syncToken.toStdString();
                    for (const DavResponse& response : answer.responses) {
                        const QString href = pathOf(response.href);
                        // The collection's own entry is not an event.
                        if (href == pathOf(QString::fromStdString(collection)))
                            continue;
                        // A 404 entry in a sync report names an event removed since the token.
                        if (response.status == 404)
                            changes.removed.push_back(href.toStdString());
                        else if (!propText(response, "getetag").isEmpty())
                            changes.entries.push_back(
                                {href.toStdString(), propText(response, "getetag").toStdString()});
                    }
                    done({}, std::move(changes));
                });
}

void CalDavClient::propfindListing(const std::string& collection, const std::string& ctag,
                                   std::function<void(ServerError, ChangesAnswer)> done) {
    // With no ctag to compare, everything is listed at once.
    if (ctag.empty())
        return propfindEtags(collection, done);
    // A ctag still the same: nothing changed, and the listing is not asked for.
    const QString path = QString::fromStdString(collection);
    multistatus("PROPFIND", path, propfindBody({}, {}, {QStringLiteral("getctag")}), 0,
                [this, collection, ctag, done](ServerError error, Multistatus answer) {
                    if (!error.ok())
                        return done(error, {});
                    for (const DavResponse& response : answer.responses)
                        if (propText(response, "getctag").toStdString() == ctag)
                            return done({}, ChangesAnswer{false, {}, {}, {}, ctag});
                    propfindEtags(collection, done);
                });
}

void CalDavClient::propfindEtags(const std::string& collection,
                                 std::function<void(ServerError, ChangesAnswer)> done) {
    // The listing also asks for the ctag, which the collection's own entry carries and the next
    // sync compares.
    const QByteArray body = propfindBody({QStringLiteral("getetag"), QStringLiteral("resourcetype")}, {},
                                         {QStringLiteral("getctag")});
    const QString path = QString::fromStdString(collection);
    multistatus("PROPFIND", path, body, 1, [this, path, done](ServerError error, Multistatus answer) {
        if (!error.ok())
            return done(error, {});
        ChangesAnswer changes;
        changes.complete = true;
        for (const DavResponse& response : answer.responses) {
            const QString href = pathOf(response.href);
            if (href == pathOf(path)) {
                changes.ctag = propText(response, "getctag").toStdString();
                continue;
            }
            if (!propText(response, "getetag").isEmpty())
                changes.entries.push_back({href.toStdString(), propText(response, "getetag").toStdString()});
        }
        done({}, std::move(changes));
    });
}

void CalDavClient::fetch(const std::string& collection, const std::vector<std::string>& hrefs,
                         std::function<void(ServerError, std::vector<RemoteEvent>)> done) {
    (void)collection;
    // Shared so each batch's callback can go on from where the last ended and add to one result.
    fetchBatch(std::make_shared<std::vector<std::string>>(hrefs), 0,
               std::make_shared<std::vector<RemoteEvent>>(), std::move(done));
}

void CalDavClient::fetchBatch(std::shared_ptr<std::vector<std::string>> hrefs, std::size_t from,
                              std::shared_ptr<std::vector<RemoteEvent>> found,
                              std::function<void(ServerError, std::vector<RemoteEvent>)> done) {
    // All batches done, or no hrefs at all.
    if (from >= hrefs->size())
        return done({}, std::move(*found));
    QStringList batch;
    for (std::size_t i = from; i < hrefs->size() && batch.size() < kBatch; ++i)
        batch << QString::fromStdString((*hrefs)[i]);
    // The multiget goes to the collection of the first: every href here is of one collection.
    const QString collection = batch.front().left(batch.front().lastIndexOf(QLatin1Char('/')) + 1);
    multistatus("REPORT", collection, multigetBody(batch), 1,
                [this, hrefs, from, found, done, n = batch.size()](ServerError error, Multistatus answer) {
                    if (!error.ok())
                        return done(error, {});
                    for (const DavResponse& response : answer.responses) {
                        const QString data = propText(response, "calendar-data");
                        // Events not answered with 200 and data are left out; the session sees
                        // fewer fetched and keeps its token.
                        if (response.status == 200 && !data.isEmpty())
                            found->push_back({pathOf(response.href).toStdString(),
                                              propText(response, "getetag").toStdString(),
                                              data.toStdString()});
                    }
                    // Moves on by the number asked for, not the number received.
                    fetchBatch(hrefs, from + static_cast<std::size_t>(n), found, done);
                });
}

void CalDavClient::put(const std::string& href, const std::string& body, const std::string& ifMatch,
                       std::function<void(ServerError, std::string)> done) {
    Headers headers{{"Content-Type", "text/calendar; charset=utf-8"}};
    // With no ETag the put only creates: an existing event makes the server answer 412, read as
    // Conflict.
    if (ifMatch.empty())
        headers.push_back({"If-None-Match", "*"});
    else
        headers.push_back({"If-Match", QByteArray::fromStdString(ifMatch)});
    send("PUT", QString::fromStdString(href), QByteArray::fromStdString(body), headers,
         [done](ServerError error, DavReply reply) { done(error, reply.etag.toStdString()); });
}

void CalDavClient::remove(const std::string& href, const std::string& ifMatch,
                          std::function<void(ServerError)> done) {
    Headers headers;
    // With no ETag the delete is unconditional.
    if (!ifMatch.empty())
        headers.push_back({"If-Match", QByteArray::fromStdString(ifMatch)});
    send("DELETE", QString::fromStdString(href), {}, headers,
         [done](ServerError error, DavReply) { done(error); });
}

} // namespace qc

namespace qc {

// Each call makes a new client for the given account.
std::unique_ptr<CalendarServer> CalDavPlugin::server(const ServerAccount& account) {
    return std::make_unique<CalDavClient>(account);
}

} // namespace qc
