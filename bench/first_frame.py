#!/usr/bin/python3
"""Starts a program and waits for the first frame it draws into its top-level window of a given title.

Usage: first_frame.py TITLE PROGRAM [ARGUMENT...]
Prints "<milliseconds from launch to the first drawn frame> <pid> <window id>" and leaves the program
running; ends with status 1 when the program ends, or draws nothing within 30 s, before that.

The frame is seen through the X DAMAGE extension: every new top-level window is watched from its
creation, so the first drawing into it is reported, not merely its mapping.
"""
import select
import subprocess
import sys
import time

from Xlib import X, display
from Xlib.error import XError
from Xlib.ext import damage

TIMEOUT_S = 30


def title_of(disp, drawable):
    window = disp.create_resource_object("window", drawable.id)
    try:
        utf8 = window.get_full_property(disp.intern_atom("_NET_WM_NAME"), disp.intern_atom("UTF8_STRING"))
        if utf8 is not None:
            return utf8.value.decode("utf-8", "replace")
        return window.get_wm_name() or ""
    except XError:
        return ""  # gone in the meantime


def next_event(disp, deadline, child):
    while not disp.pending_events():
        if child.poll() is not None:
            sys.exit(f"{child.args[0]} ended (status {child.returncode}) before drawing its window")
        left = deadline - time.monotonic()
        if left <= 0:
            child.kill()
            sys.exit(f"{child.args[0]} drew no window titled as asked within {TIMEOUT_S} s")
        select.select([disp], [], [], min(left, 0.2))
    return disp.next_event()


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    title, command = sys.argv[1], sys.argv[2:]
    # A window destroyed between its creation and our request only raises an error we can ignore.
    disp = display.Display()
    disp.set_error_handler(lambda *_: None)
    if not disp.has_extension("DAMAGE"):
        sys.exit("the X server has no DAMAGE extension")
    disp.damage_query_version()
    damage_event = disp.extension_event.DamageNotify
    root = disp.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    disp.sync()

    start = time.monotonic()
    child = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    deadline = start + TIMEOUT_S
    mapped = set()
    while True:
        event = next_event(disp, deadline, child)
        if event.type == X.CreateNotify:
            event.window.damage_create(damage.DamageReportNonEmpty)
        elif event.type == X.MapNotify:
            mapped.add(event.window.id)
        elif event.type == damage_event and event.drawable.id in mapped:
            if title_of(disp, event.drawable) == title:
                elapsed_ms = (time.monotonic() - start) * 1000
                print(f"{elapsed_ms:.1f} {child.pid} {event.drawable.id}")
                return
            disp.damage_subtract(event.damage)


if __name__ == "__main__":
    main()
