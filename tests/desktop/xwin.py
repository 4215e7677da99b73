#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Finds, waits for and talks to the windows of one program on an X display
without a window manager (Xvfb), for the desktop tests (desktop.sh).

Windows that vanish while they are looked at (a menu closing, a tool tip
hiding) are skipped: X errors about them are ignored, never mistaken for
"nothing found". Waits poll until their condition holds or their deadline
passes; they then name what they waited for and exit 1, or exit 3 when the
program ended first.

  xwin.py find   --pid PID [--name REGEX] [--popup | --all] [--exclude ID ...]
  xwin.py wait   --pid PID [--name REGEX] [--popup] [--exclude ID ...] [--timeout S]
  xwin.py gone   ID [--timeout S]          the window is closed or hidden
  xwin.py focus  ID [--timeout S]          the window has the keyboard focus
  xwin.py sync   ID [--timeout S]          the program has handled all input so far
                                           (ID: a window that stays, the main window)
  xwin.py close  ID                        asks the window to close
  xwin.py geometry ID                      prints X Y WIDTH HEIGHT (root coordinates)

`find` and `wait` consider viewable top-level windows of the process PID
(_NET_WM_PID), ordinary ones (dialogs, message boxes, main windows) or, with
--popup, override-redirect ones (menus, tool tips), with --all both; `wait`
prints the topmost match, `find` all of them, bottom to top. A window ID is
decimal or 0x hex; windows are printed in decimal.
"""

import argparse
import ctypes
import ctypes.util
import os
import re
import select
import sys
import time

POLL = 0.05  # seconds between two looks

# -- Xlib through ctypes --------------------------------------------------------
Window = ctypes.c_ulong
Atom = ctypes.c_ulong


class XWindowAttributes(ctypes.Structure):
    _fields_ = [
        ("x", ctypes.c_int), ("y", ctypes.c_int),
        ("width", ctypes.c_int), ("height", ctypes.c_int),
        ("border_width", ctypes.c_int), ("depth", ctypes.c_int),
        ("visual", ctypes.c_void_p), ("root", Window),
        ("c_class", ctypes.c_int), ("bit_gravity", ctypes.c_int),
        ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
        ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
        ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
        ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int),
        ("all_event_masks", ctypes.c_long), ("your_event_mask", ctypes.c_long),
        ("do_not_propagate_mask", ctypes.c_long),
        ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p),
    ]


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int), ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
        ("window", Window), ("message_type", Atom),
        ("format", ctypes.c_int), ("data", ctypes.c_long * 5),
    ]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xclient", XClientMessageEvent),
                ("pad", ctypes.c_long * 24)]


class XErrorEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int), ("display", ctypes.c_void_p),
        ("resourceid", ctypes.c_ulong), ("serial", ctypes.c_ulong),
        ("error_code", ctypes.c_ubyte), ("request_code", ctypes.c_ubyte),
        ("minor_code", ctypes.c_ubyte),
    ]


ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.POINTER(XErrorEvent))

IS_VIEWABLE = 2
CLIENT_MESSAGE = 33
# The answer to a ping goes to the root window for the clients that select
# its structure or its substructure events: which of them varies by version.
STRUCTURE_NOTIFY_MASK = 1 << 17
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
ANY_PROPERTY_TYPE = 0
POINTER_ROOT = 1


def load_x11():
    name = ctypes.util.find_library("X11")
    if not name:
        sys.exit("xwin: libX11 not found (scripts/bootstrap)")
    x = ctypes.CDLL(name)
    dpy = ctypes.c_void_p
    signatures = {
        "XOpenDisplay": (dpy, [ctypes.c_char_p]),
        "XCloseDisplay": (ctypes.c_int, [dpy]),
        "XDefaultRootWindow": (Window, [dpy]),
        "XConnectionNumber": (ctypes.c_int, [dpy]),
        "XSetErrorHandler": (ctypes.c_void_p, [ERROR_HANDLER]),
        "XInternAtom": (Atom, [dpy, ctypes.c_char_p, ctypes.c_int]),
        "XQueryTree": (ctypes.c_int, [dpy, Window, ctypes.POINTER(Window), ctypes.POINTER(Window),
                                      ctypes.POINTER(ctypes.POINTER(Window)),
                                      ctypes.POINTER(ctypes.c_uint)]),
        "XGetWindowAttributes": (ctypes.c_int, [dpy, Window, ctypes.POINTER(XWindowAttributes)]),
        "XGetWindowProperty": (ctypes.c_int, [dpy, Window, Atom, ctypes.c_long, ctypes.c_long,
                                              ctypes.c_int, Atom, ctypes.POINTER(Atom),
                                              ctypes.POINTER(ctypes.c_int),
                                              ctypes.POINTER(ctypes.c_ulong),
                                              ctypes.POINTER(ctypes.c_ulong),
                                              ctypes.POINTER(ctypes.c_void_p)]),
        "XTranslateCoordinates": (ctypes.c_int, [dpy, Window, Window, ctypes.c_int, ctypes.c_int,
                                                 ctypes.POINTER(ctypes.c_int),
                                                 ctypes.POINTER(ctypes.c_int),
                                                 ctypes.POINTER(Window)]),
        "XGetInputFocus": (ctypes.c_int, [dpy, ctypes.POINTER(Window), ctypes.POINTER(ctypes.c_int)]),
        "XSelectInput": (ctypes.c_int, [dpy, Window, ctypes.c_long]),
        "XSendEvent": (ctypes.c_int, [dpy, Window, ctypes.c_int, ctypes.c_long,
                                      ctypes.POINTER(XEvent)]),
        "XPending": (ctypes.c_int, [dpy]),
        "XNextEvent": (ctypes.c_int, [dpy, ctypes.POINTER(XEvent)]),
        "XSync": (ctypes.c_int, [dpy, ctypes.c_int]),
        "XFlush": (ctypes.c_int, [dpy]),
        "XFree": (ctypes.c_int, [ctypes.c_void_p]),
    }
    for function, (restype, argtypes) in signatures.items():
        getattr(x, function).restype = restype
        getattr(x, function).argtypes = argtypes
    return x


class Display:
    """One connection; requests about windows that no longer exist fail
    quietly (None or False) instead of ending the program."""

    def __init__(self):
        self.x = load_x11()
        self.errors = 0

        def ignore(_display, _event):
            self.errors += 1
            return 0

        self._handler = ERROR_HANDLER(ignore)  # kept alive as long as the display
        self.x.XSetErrorHandler(self._handler)
        self.dpy = self.x.XOpenDisplay(None)
        if not self.dpy:
            sys.exit("xwin: cannot open the display %s" % os.environ.get("DISPLAY", "(unset)"))
        self.root = self.x.XDefaultRootWindow(self.dpy)
        self._atoms = {}

    def atom(self, name):
        if name not in self._atoms:
            self._atoms[name] = self.x.XInternAtom(self.dpy, name.encode(), 0)
        return self._atoms[name]

    def children(self, window):
        root, parent = Window(), Window()
        children, count = ctypes.POINTER(Window)(), ctypes.c_uint()
        if not self.x.XQueryTree(self.dpy, window, ctypes.byref(root), ctypes.byref(parent),
                                 ctypes.byref(children), ctypes.byref(count)):
            return [], None
        found = [children[i] for i in range(count.value)]
        if children:
            self.x.XFree(children)
        return found, parent.value

    def attributes(self, window):
        attributes = XWindowAttributes()
        if not self.x.XGetWindowAttributes(self.dpy, window, ctypes.byref(attributes)):
            return None
        return attributes

    def property(self, window, name):
        """The property's items: ints for format 32, else bytes; None when unset."""
        actual_type, actual_format = Atom(), ctypes.c_int()
        count, after, data = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
        status = self.x.XGetWindowProperty(self.dpy, window, self.atom(name), 0, 1 << 16, 0,
                                           ANY_PROPERTY_TYPE, ctypes.byref(actual_type),
                                           ctypes.byref(actual_format), ctypes.byref(count),
                                           ctypes.byref(after), ctypes.byref(data))
        if status != 0 or not actual_type.value:
            return None
        try:
            if actual_format.value == 32:  # Xlib hands out longs for 32-bit items
                return list(ctypes.cast(data, ctypes.POINTER(ctypes.c_ulong))[:count.value])
            size = count.value * actual_format.value // 8
            return ctypes.string_at(data, size)
        finally:
            if data:
                self.x.XFree(data)

    def name(self, window):
        for property_name in ("_NET_WM_NAME", "WM_NAME"):
            value = self.property(window, property_name)
            if isinstance(value, bytes):
                return value.decode("utf-8", "replace")
        return None

    def pid(self, window):
        value = self.property(window, "_NET_WM_PID")
        return value[0] if value else None

    def origin(self, window):
        x, y, child = ctypes.c_int(), ctypes.c_int(), Window()
        if not self.x.XTranslateCoordinates(self.dpy, window, self.root, 0, 0, ctypes.byref(x),
                                            ctypes.byref(y), ctypes.byref(child)):
            return None
        return x.value, y.value

    def focus(self):
        """The top-level window that holds the keyboard focus, or None."""
        window, revert = Window(), ctypes.c_int()
        self.x.XGetInputFocus(self.dpy, ctypes.byref(window), ctypes.byref(revert))
        window = window.value
        while window not in (0, POINTER_ROOT, self.root):
            _, parent = self.children(window)
            if parent in (None, 0):
                return None
            if parent == self.root:
                return window
            window = parent
        return None

    def send(self, window, message_type, data, mask=0):
        event = XEvent()
        event.xclient.type = CLIENT_MESSAGE
        event.xclient.window = window
        event.xclient.message_type = self.atom(message_type)
        event.xclient.format = 32
        for i, value in enumerate(data):
            event.xclient.data[i] = value
        status = self.x.XSendEvent(self.dpy, window, 0, mask, ctypes.byref(event))
        self.x.XFlush(self.dpy)
        return status != 0

    def windows(self, pid, name=None, popup=False, exclude=()):
        """Viewable top-level windows of the process, bottom to top: popups
        (override-redirect), other windows, or both when popup is None."""
        found = []
        children, _ = self.children(self.root)
        for window in children:
            if window in exclude:
                continue
            attributes = self.attributes(window)
            if attributes is None or attributes.map_state != IS_VIEWABLE:
                continue
            if popup is not None and bool(attributes.override_redirect) != popup:
                continue
            if self.pid(window) != pid:
                continue
            if name is not None:
                title = self.name(window)
                if title is None or not re.search(name, title):
                    continue
            found.append(window)
        return found

    def viewable(self, window):
        attributes = self.attributes(window)
        return attributes is not None and attributes.map_state == IS_VIEWABLE


# -- commands ---------------------------------------------------------------------
def window_id(text):
    return int(text, 0)


def alive(pid):
    if pid is None:
        return True
    try:
        os.kill(pid, 0)
    except ProcessLookupError:
        return False
    except PermissionError:
        return True
    # A child that has ended but is not yet reaped is a zombie: ended too.
    try:
        with open("/proc/%d/stat" % pid) as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except OSError:
        return True


def poll(what, condition, timeout, pid=None, interval=POLL):
    """Calls condition until it returns a true value, which it returns."""
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if not alive(pid):
            print("xwin: the program ended while waiting for %s" % what, file=sys.stderr)
            sys.exit(3)
        if time.monotonic() >= deadline:
            print("xwin: waited %gs for %s" % (timeout, what), file=sys.stderr)
            sys.exit(1)
        time.sleep(interval)


def describe(args):
    parts = ["a popup" if args.popup else "a window"]
    if args.name is not None:
        parts.append("titled /%s/" % args.name)
    parts.append("of process %d" % args.pid)
    if args.exclude:
        parts.append("other than %s" % ", ".join(str(w) for w in args.exclude))
    return " ".join(parts)


def command_find(display, args):
    popup = None if args.all else args.popup
    for window in display.windows(args.pid, args.name, popup, set(args.exclude)):
        print(window)
    return 0


def command_wait(display, args):
    found = poll(describe(args),
                 lambda: display.windows(args.pid, args.name, args.popup, set(args.exclude)),
                 args.timeout, args.pid)
    print(found[-1])
    return 0


def command_gone(display, args):
    poll("window %d to close" % args.window, lambda: not display.viewable(args.window),
         args.timeout)
    return 0


def command_focus(display, args):
    poll("window %d to get the keyboard focus" % args.window,
         lambda: display.focus() == args.window, args.timeout, display.pid(args.window))
    return 0


def command_sync(display, args):
    """Pings the window's program (_NET_WM_PING) and waits for the answer,
    a few times in a row. The answer travels through the program's event
    queue behind the input sent before it, and each further round takes at
    least one more turn of its event loop, so once the last answer is in,
    the program has handled that input and sent what it drew in response.
    The window must outlive the input: a destroyed window answers nothing."""
    display.x.XSelectInput(display.dpy, display.root,
                           STRUCTURE_NOTIFY_MASK | SUBSTRUCTURE_NOTIFY_MASK)
    protocols, ping = display.atom("WM_PROTOCOLS"), display.atom("_NET_WM_PING")
    pid = display.pid(args.window)
    event = XEvent()
    for token in range(1, args.rounds + 1):
        if not display.send(args.window, "WM_PROTOCOLS", [ping, token, args.window]):
            print("xwin: cannot ping window %d" % args.window, file=sys.stderr)
            return 1

        def answered():
            if display.attributes(args.window) is None:
                print("xwin: window %d was destroyed before it answered" % args.window,
                      file=sys.stderr)
                sys.exit(1)
            while display.x.XPending(display.dpy):
                display.x.XNextEvent(display.dpy, ctypes.byref(event))
                message = event.xclient
                if (event.type == CLIENT_MESSAGE and message.window == display.root
                        and message.message_type == protocols and message.data[0] == ping
                        and message.data[1] == token and message.data[2] == args.window):
                    return True
            select.select([display.x.XConnectionNumber(display.dpy)], [], [], POLL)
            return False

        poll("the program of window %d to answer a ping" % args.window, answered,
             args.timeout, pid, interval=0)
    return 0


def command_close(display, args):
    if not display.send(args.window, "WM_PROTOCOLS",
                        [display.atom("WM_DELETE_WINDOW"), 0]):
        print("xwin: cannot send the close message to window %d" % args.window, file=sys.stderr)
        return 1
    return 0


def command_geometry(display, args):
    attributes = display.attributes(args.window)
    origin = display.origin(args.window)
    if attributes is None or origin is None:
        print("xwin: window %d does not exist" % args.window, file=sys.stderr)
        return 1
    print(origin[0], origin[1], attributes.width, attributes.height)
    return 0


def main(argv):
    timeout = float(os.environ.get("QUENDRIX_DESKTOP_TIMEOUT", "30"))
    parser = argparse.ArgumentParser(prog="xwin.py", description=__doc__.split("\n\n")[0])
    commands = parser.add_subparsers(dest="command", required=True)
    for name in ("find", "wait"):
        sub = commands.add_parser(name)
        sub.add_argument("--pid", type=int, required=True)
        sub.add_argument("--name")
        sub.add_argument("--popup", action="store_true")
        if name == "find":
            sub.add_argument("--all", action="store_true")
        sub.add_argument("--exclude", type=window_id, nargs="*", default=[])
        sub.add_argument("--timeout", type=float, default=timeout)
    for name in ("gone", "focus", "sync", "close", "geometry"):
        sub = commands.add_parser(name)
        sub.add_argument("window", type=window_id)
        sub.add_argument("--timeout", type=float, default=timeout)
        sub.add_argument("--rounds", type=int, default=3)
    args = parser.parse_args(argv[1:])
    return globals()["command_" + args.command](Display(), args)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
