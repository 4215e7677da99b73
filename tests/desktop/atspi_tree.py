#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the program's accessibility tree over AT-SPI, as a screen reader
reads it, and checks what it announces.

  atspi_tree.py APP-NAME [--press BUTTON-NAME --expect-description NAME TEXT]

Waits (polling, up to QUENDRIX_DESKTOP_TIMEOUT seconds, default 30) for the
application to appear on the accessibility bus, prints every element as
"role | name | description" and checks the expected names and roles given on
standard input, one "role<TAB>name" a line. With --press it performs the
press action of the named push button and waits for the named element's
description to read TEXT. Exit status 0 when every check passed.
"""
import argparse
import os
import sys
import time

import pyatspi

TIMEOUT = float(os.environ.get("QUENDRIX_DESKTOP_TIMEOUT", "30"))


def wait_for(what, condition):
    deadline = time.monotonic() + TIMEOUT
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            sys.exit(f"atspi: waited {TIMEOUT:.0f}s for {what}")
        time.sleep(0.1)


def find_app(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == name:
            return app
    return None


def walk(node, depth=0):
    yield node, depth
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def elements(app):
    """(role, name, description, node) of every element below the windows."""
    found = []
    for node, depth in walk(app):
        try:
            found.append((node.getRoleName(), node.name, node.description, node))
        except Exception:  # an element that went away while read
            pass
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("app")
    parser.add_argument("--press")
    parser.add_argument("--expect-description", nargs=2, metavar=("NAME", "TEXT"))
    args = parser.parse_args()

    expected = [tuple(line.rstrip("\n").split("\t", 1)) for line in sys.stdin if line.strip()]

    app = wait_for(f"the application {args.app!r} on the accessibility bus",
                   lambda: find_app(args.app))
    # The tree is complete once the last expected element is there.
    wait_for("the main window's elements",
             lambda: len([e for e in elements(app) if e[0] != "application"]) > 20
             and all(any(r == role and n == name for r, n, _, _ in elements(app))
                     for role, name in expected[-1:]))
    tree = elements(app)
    for role, name, description, node in tree:
        print(f"  {role} | {name} | {description}")

    failures = 0
    for role, name in expected:
        if any(r == role and n == name for r, n, _, _ in tree):
            print(f"atspi: ok: {role} {name!r}")
        else:
            same = [r for r, n, _, _ in tree if n == name]
            print(f"atspi: FAIL: no {role} named {name!r}"
                  + (f" (there is a {', '.join(same)})" if same else ""), file=sys.stderr)
            failures += 1

    if args.press:
        buttons = [node for r, n, _, node in tree if r == "push button" and n == args.press]
        if not buttons:
            print(f"atspi: FAIL: no push button {args.press!r}", file=sys.stderr)
            return 1
        action = buttons[0].queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        action.doAction(names.index("Press") if "Press" in names else 0)
        target, text = args.expect_description
        nodes = [node for r, n, _, node in tree if n == target]
        if not nodes:
            print(f"atspi: FAIL: no element {target!r}", file=sys.stderr)
            return 1
        description = wait_for(f"the description of {target!r} to read {text!r}",
                               lambda: nodes[0].description == text and nodes[0].description)
        print(f"atspi: ok: after pressing {args.press!r}, {target!r} says {description!r}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
