#!/usr/bin/python3
"""The student's phone: an independent CalDAV client (python3-caldav) on the test server.

phone.py URL USER PASSWORD COMMAND [ARGS]
  make-calendar NAME [todo]      a calendar (todo: one that takes tasks only)
  add CALENDAR UID YYYYMMDDTHHMMSS SUMMARY
  move CALENDAR UID YYYYMMDDTHHMMSS
  delete CALENDAR UID
  list CALENDAR                  prints UID, start and summary, a line each, sorted
"""
import sys
from datetime import datetime

import caldav


def calendar(principal, name):
    for c in principal.calendars():
        if c.name == name:
            return c
    raise SystemExit("no calendar " + name)


def event_text(uid, start, summary):
    return ("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//phone//EN\r\nBEGIN:VEVENT\r\n"
            f"UID:{uid}\r\nDTSTAMP:20260101T000000Z\r\nDTSTART:{start}\r\nSUMMARY:{summary}\r\n"
            "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:PT0S\r\nDESCRIPTION:x\r\nEND:VALARM\r\n"
            "END:VEVENT\r\nEND:VCALENDAR\r\n")


def main():
    url, user, password, command, *args = sys.argv[1:]
    # The test server may serve a self-signed certificate: the phone takes it as it is.
    principal = caldav.DAVClient(url, username=user, password=password, ssl_verify_cert=False).principal()
    if command == "make-calendar":
        comps = ["VTODO"] if args[1:] == ["todo"] else ["VEVENT"]
        principal.make_calendar(name=args[0], supported_calendar_component_set=comps)
    elif command == "add":
        calendar(principal, args[0]).save_event(event_text(args[1], args[2], args[3]))
    elif command == "move":
        event = calendar(principal, args[0]).event_by_uid(args[1])
        event.icalendar_component["dtstart"].dt = datetime.strptime(args[2], "%Y%m%dT%H%M%S")
        event.save()
    elif command == "delete":
        calendar(principal, args[0]).event_by_uid(args[1]).delete()
    elif command == "list":
        lines = []
        for event in calendar(principal, args[0]).events():
            component = event.icalendar_component
            start = component["dtstart"].dt
            lines.append(f"{component['uid']}\t{start.strftime('%Y%m%dT%H%M%S')}\t{component['summary']}")
        print("\n".join(sorted(lines)))


if __name__ == "__main__":
    main()
