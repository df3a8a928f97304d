#pragma once
// WebDAV multistatus answers read into plain values, and the bodies of the requests that ask for
// them (PROPFIND, sync-collection, calendar-multiget).
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

namespace qc {

struct DavProp {
    QString text;          // the element's text, children's included
    QStringList hrefs;     // <href> children (current-user-principal, calendar-home-set)
    QStringList children;  // local names of child elements (resourcetype)
    QStringList compNames; // name="" of <comp> children (supported-calendar-component-set)
};

struct DavResponse {
    QString href;
    int status = 200;                 // the response's own status, else that of its props found
    std::map<QString, DavProp> props; // by local name, only those with status 200
};

struct Multistatus {
    std::vector<DavResponse> responses;
    QString syncToken;
};

// Nothing when the text is no multistatus document.
std::optional<Multistatus> parseMultistatus(const QByteArray& xml);

QByteArray propfindBody(const QStringList& davProps, const QStringList& calDavProps,
                        const QStringList& serverProps);
QByteArray syncCollectionBody(const QString& token);
QByteArray multigetBody(const QStringList& hrefs);

} // namespace qc
