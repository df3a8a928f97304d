/*
 * Keeps calendar events in memory and answers each CalendarServer call before returning. One
 * counter, m_version, orders every store and removal across all collections. Each event and each
 * entry of gone carries the counter value of its last change, the ETag and the sync token are made
 * from it, and changes lists what is newer than the token it is given. Every call first asks
 * failing, so answersLeft and isDown can cut a sync at any request.
 */
#pragma once
// A CalDAV server in memory that answers at once: events by href with ETags, a sync token that
// counts changes, and a phone's hand on it (`phonePut`, `phoneRemove`). It can be down, or go down
// after a number of requests, as a server that stops answering mid-sync.
#include "sync/calendar_server.h"

#include <map>
#include <optional>
#include <string>

namespace qc::test {

class FakeCalendarServer final : public CalendarServer {
public:
    struct Stored {
        std::string body;
        std::string etag;
        long long version = 0;
    };

    void discover(std::function<void(ServerError, std::vector<FoundCalendar>)> done) override {
        if (failing())
            return done(down(), {});
        done({}, {{"/u/reminders/", "提醒"}, {"/u/plan/", "计划"}});
    }

    void changes(const std::string& collection, const std::string& syncToken, const std::string&,
                 std::function<void(ServerError, ChangesAnswer)> done) override {
        if (failing())
            return done(down(), {});
        ChangesAnswer answer;
        // A token "t5" means version 5, and only changes after it are listed. An empty token, or a
        // server without tokens, gives -1 and a complete listing, in which removals are never
        // reported.
        const long long since = syncToken.empty() || !offersTokens ? -1 : std::stoll(syncToken.substr(1));
        answer.complete = since < 0;
        for (const auto& [href, stored] : events)
            if (href.starts_with(collection) && stored.version > since)
                answer.entries.push_back({href, stored.etag});
        for (const auto& [href, version] : gone)
            if (href.starts_with(collection) && version > since && since >= 0)
                answer.removed.push_back(href);
        answer.syncToken = offersTokens ? "t" + std::to_string(m_version) : "";
        // requests counts only answered listing, fetch, put and remove calls; discover and the
        // down answers are not counted.
        ++requests;
        done({}, std::move(answer));
    }

    void fetch(const std::string&, const std::vector<std::string>& hrefs,
               std::function<void(ServerError, std::vector<RemoteEvent>)> done) override {
        if (failing())
            return done(down(), {});
        std::vector<RemoteEvent> found;
        for (const std::string& href : hrefs)
            if (auto it = events.find(href); it != events.end())
                found.push_back({href, it->second.etag, it->second.body});
        ++requests;
        done({}, std::move(found));
    }

    void put(const std::string& href, const std::string& body, const std::string& ifMatch,
             std::function<void(ServerError, std::string)> done) override {
        if (failing())
            return done(down(), {});
        ++requests;
        auto it = events.find(href);
        // An empty ifMatch only creates, so it conflicts when the href exists; otherwise the
        // stored ETag must match.
        if (ifMatch.empty() ? it != events.end() : (it == events.end() || it->second.etag != ifMatch))
            return done({ServerError::Kind::Conflict, "412"}, {});
        done({}, store(href, body));
    }

    void remove(const std::string& href, const std::string& ifMatch,
                std::function<void(ServerError)> done) override {
        if (failing())
            return done(down());
        ++requests;
        auto it = events.find(href);
        if (it == events.end())
            return done({ServerError::Kind::NotFound, "404"});
        if (!ifMatch.empty() && it->second.etag != ifMatch)
            return done({ServerError::Kind::Conflict, "412"});
        phoneRemove(href);
        done({});
    }

    // What another client does.
    std::string store(const std::string& href, const std::string& body) {
        const std::string etag = "\"e" + std::to_string(++m_version) + "\"";
        events[href] = {body, etag, m_version};
        // A href stored again after a removal is no longer reported as removed.
        gone.erase(href);
        return etag;
    }
    void phoneRemove(const std::string& href) {
        events.erase(href);
        gone[href] = ++m_version;
    }

    std::map<std::string, Stored> events;
    std::map<std::string, long long> gone;
    bool offersTokens = true;
    bool isDown = false;
    std::optional<int> answersLeft; // then down
    int requests = 0;

private:
    // answersLeft counts down on each call, answered or not. With 2, two calls are answered, and
    // the third and all later ones find the server down, since isDown stays set until the test
    // clears it.
    bool failing() {
        if (answersLeft && (*answersLeft)-- <= 0)
            isDown = true;
        return isDown;
    }
    static ServerError down() { return {ServerError::Kind::Unreachable, "Connection refused"}; }

    long long m_version = 0;
};

} // namespace qc::test
