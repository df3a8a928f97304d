#pragma once
// The CalDAV server as the sync sees it: asynchronous requests whose answers come back through
// callbacks on the caller's thread. The network client (a plugin, loaded only with sync on)
// implements it; the tests put a fake or the real client against a local server behind it.
#include "sync/reconcile.h"

#include <functional>
#include <string>
#include <vector>

namespace qc {

struct ServerError {
    enum class Kind {
        None,
        Unreachable,  // no connection, a timeout, a refused or reset connection
        Unauthorized, // 401
        Untrusted,    // a certificate the system does not trust; `detail` is its SHA-256 fingerprint
        BadAnswer,    // an HTML page, broken XML or iCalendar, too large, a redirect to another host
        Conflict,     // 412: the event changed meanwhile
        NotFound,     // 404
    };
    Kind kind = Kind::None;
    std::string detail;
    bool ok() const { return kind == Kind::None; }
};

struct FoundCalendar {
    std::string path; // the collection's path on the server, ending in "/"
    std::string name; // its display name, else the path
};

struct ChangesAnswer {
    bool complete = false;            // a full listing: what is not in it is gone
    std::vector<RemoteEntry> entries; // changed (or, when complete, all)
    std::vector<std::string> removed;
    std::string syncToken; // to keep for the next time; empty where the server offers none
    std::string ctag;
};

class CalendarServer {
public:
    virtual ~CalendarServer() = default;
    // current-user-principal → calendar-home-set → the collections that take VEVENT.
    virtual void discover(std::function<void(ServerError, std::vector<FoundCalendar>)> done) = 0;
    // What changed since `syncToken` (sync-collection); a full listing when the token is empty, the
    // server refuses it or offers no sync-collection. `ctag`: the last one seen; when the server
    // still has it, nothing changed and the answer is empty.
    virtual void changes(const std::string& collection, const std::string& syncToken, const std::string& ctag,
                         std::function<void(ServerError, ChangesAnswer)> done) = 0;
    virtual void fetch(const std::string& collection, const std::vector<std::string>& hrefs,
                       std::function<void(ServerError, std::vector<RemoteEvent>)> done) = 0;
    // `ifMatch` empty: If-None-Match: *. The new ETag comes back (empty when the server gives none).
    virtual void put(const std::string& href, const std::string& body, const std::string& ifMatch,
                     std::function<void(ServerError, std::string)> done) = 0;
    // `ifMatch` empty: whatever is there.
    virtual void remove(const std::string& href, const std::string& ifMatch,
                        std::function<void(ServerError)> done) = 0;
};

} // namespace qc
