/*
 * Reads WebDAV multistatus answers by nested descent over one QXmlStreamReader: parseMultistatus
 * hands each response to readResponse, which hands each propstat to readPropstat, which hands each
 * property to readProp. Every level leaves the reader at the end of the element it was given, so
 * the caller's readNextStartElement loop goes on at the next sibling. Elements are matched by
 * local name alone, whatever their namespace. The three request bodies are written through
 * `written`, which declares the d, c and cs prefixes for the DAV, CalDAV and calendarserver
 * namespaces before the body's elements.
 */
#include "sync/ui/caldav/dav_xml.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <functional>

namespace qc {

namespace {

const QString kDav = QStringLiteral("DAV:");
const QString kCalDav = QStringLiteral("urn:ietf:params:xml:ns:caldav");
const QString kCalendarServer = QStringLiteral("http://calendarserver.org/ns/");

// A line with fewer than two words, or whose second word is no number, gives 0.
int statusCode(const QString& line) {
    // "HTTP/1.1 404 Not Found"
    const QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return parts.size() >= 2 ? parts[1].toInt() : 0;
}

DavProp readProp(QXmlStreamReader& xml) {
    DavProp prop;
    // Entered just after the property's own start tag, so depth 1 is inside it; depth 2 marks its
    // direct children, and the loop ends at the matching end tag when depth returns to 0.
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (depth == 2)
                prop.children << xml.name().toString();
            if (xml.name() == QLatin1String("comp"))
                prop.compNames << xml.attributes().value(QLatin1String("name")).toString();
            if (xml.name() == QLatin1String("href")) {
                prop.hrefs << xml.readElementText().trimmed();
                // readElementText consumes everything through </href>, so no EndElement follows to
                // undo the ++depth above; this decrement does it instead.
                --depth;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        } else if (token == QXmlStreamReader::Characters) {
            // Text is gathered at every depth, including the whitespace between child tags.
            prop.text += xml.text();
        }
    }
    return prop;
}

void readPropstat(QXmlStreamReader& xml, DavResponse& response) {
    std::map<QString, DavProp> props;
    // A propstat without a status element counts as 200. The props are kept aside until the whole
    // propstat is read, because <status> may come after <prop>.
    int status = 200;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("status")) {
            status = statusCode(xml.readElementText());
        } else if (xml.name() == QLatin1String("prop")) {
            while (xml.readNextStartElement())
                props[xml.name().toString()] = readProp(xml);
        } else {
            xml.skipCurrentElement();
        }
    }
    // std::map::merge keeps existing keys, so when two successful propstats name the same
    // property, the first one's value stays.
    if (status == 200)
        response.props.merge(props);
}

DavResponse readResponse(QXmlStreamReader& xml) {
    DavResponse response;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("href"))
            response.href = xml.readElementText().trimmed();
        else if (xml.name() == QLatin1String("status"))
            response.status = statusCode(xml.readElementText());
        else if (xml.name() == QLatin1String("propstat"))
            readPropstat(xml, response);
        else
            xml.skipCurrentElement();
    }
    return response;
}

QByteArray written(const std::function<void(QXmlStreamWriter&)>& body) {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument();
    xml.writeNamespace(kDav, QStringLiteral("d"));
    xml.writeNamespace(kCalDav, QStringLiteral("c"));
    xml.writeNamespace(kCalendarServer, QStringLiteral("cs"));
    body(xml);
    xml.writeEndDocument();
    return bytes;
}

} // namespace

std::optional<Multistatus> parseMultistatus(const QByteArray& bytes) {
    QXmlStreamReader xml(bytes);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("multistatus"))
        return std::nullopt;
    Multistatus status;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("response"))
            status.responses.push_back(readResponse(xml));
        else if (xml.name() == QLatin1String("sync-token"))
            status.syncToken = xml.readElementText().trimmed();
        else
            xml.skipCurrentElement();
    }
    // A reader error anywhere, such as a truncated document, discards everything read so far.
    if (xml.hasError())
        return std::nullopt;
    return status;
}

QByteArray propfindBody(const QStringList& davProps, const QStringList& calDavProps,
                        const QStringList& serverProps) {
    return written([&](QXmlStreamWriter& xml) {
        xml.writeStartElement(kDav, QStringLiteral("propfind"));
        xml.writeStartElement(kDav, QStringLiteral("prop"));
        for (const QString& name : davProps)
            xml.writeEmptyElement(kDav, name);
        for (const QString& name : calDavProps)
            xml.writeEmptyElement(kCalDav, name);
        for (const QString& name : serverProps)
            xml.writeEmptyElement(kCalendarServer, name);
        xml.writeEndElement();
        xml.writeEndElement();
    });
}

QByteArray syncCollectionBody(const QString& token) {
    return written([&](QXmlStreamWriter& xml) {
        xml.writeStartElement(kDav, QStringLiteral("sync-collection"));
        xml.writeTextElement(kDav, QStringLiteral("sync-token"), token);
        xml.writeTextElement(kDav, QStringLiteral("sync-level"), QStringLiteral("1"));
        xml.writeStartElement(kDav, QStringLiteral("prop"));
        xml.writeEmptyElement(kDav, QStringLiteral("getetag"));
        xml.writeEndElement();
        xml.writeEndElement();
    });
}

QByteArray multigetBody(const QStringList& hrefs) {
    return written([&](QXmlStreamWriter& xml) {
        xml.writeStartElement(kCalDav, QStringLiteral("calendar-multiget"));
        xml.writeStartElement(kDav, QStringLiteral("prop"));
        xml.writeEmptyElement(kDav, QStringLiteral("getetag"));
        xml.writeEmptyElement(kCalDav, QStringLiteral("calendar-data"));
        xml.writeEndElement();
        for (const QString& href : hrefs)
            xml.writeTextElement(kDav, QStringLiteral("href"), href);
        xml.writeEndElement();
    });
}

} // namespace qc
