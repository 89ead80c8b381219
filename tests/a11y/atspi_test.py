#!/usr/bin/python3
"""The main window as a screen reader finds it over AT-SPI.

Started by run_atspi_test.sh inside a session bus of its own: starts an X server and the
accessibility bus, starts the program in them, then reads the window's tree and checks that
every control that takes the focus has a name (not empty, no blanks around it, no other
control of the window by the same name) and a role that says what it does; that the controls
drawn by the program itself have their roles (a colour swatch is a push button, a shadow
picture a radio button, the preview an image); that the boxes are labelled by their labels;
and that the names and states follow the window: toggling another shadow picture checks it
alone, a longer caption renames the preview with the button's new size.

Usage: atspi_test.py TESSARO_BINARY AT_SPI_BUS_LAUNCHER
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

FAILURES = []


def fail(message):
    FAILURES.append(message)
    print("FAIL: " + message)


def start_x_server():
    """Starts Xvfb on a display it chooses itself (no race with other tests starting theirs);
    returns the process and the display number."""
    read_end, write_end = os.pipe()
    # -noreset: the server stays up when its first client (the accessibility bus launcher)
    # leaves, instead of resetting while the program is connecting.
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
                               "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as told:
        number = told.readline().strip()
    return server, int(number) if number.isdigit() else -1


def wait_for(what, test, seconds=20.0):
    """Polls test() until it gives a true value or the time is up; returns its last value."""
    end = time.time() + seconds
    value = test()
    while not value and time.time() < end:
        time.sleep(0.2)
        value = test()
    if not value:
        fail("timed out waiting for " + what)
    return value


def main():
    tessaro, launcher = sys.argv[1], sys.argv[2]
    work = tempfile.mkdtemp(prefix="tessaro-atspi-")
    started = []
    try:
        server, number = start_x_server()
        started.append(server)
        if number < 0:
            fail("the X server did not start")
            return 1
        display = ":%d" % number

        env = dict(os.environ)
        env.pop("QT_QPA_PLATFORM", None)
        env.update({"DISPLAY": display, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_ACCESSIBILITY": "1",
                    "TESSARO_HOME": os.path.join(work, "home"), "XDG_CONFIG_HOME": os.path.join(work, "config"),
                    "NO_AT_BRIDGE": "0"})
        # The accessibility bus, with its registry, before any program looks for it.
        started.append(subprocess.Popen([launcher, "--launch-immediately"], env=env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        os.environ["DISPLAY"] = display
        import pyatspi  # reads the buses from the environment, so only now

        log = open(os.path.join(work, "tessaro.log"), "w")
        app = subprocess.Popen([tessaro], env=env, stdout=log, stderr=subprocess.STDOUT)
        started.append(app)
        try:
            check_window(pyatspi)
        finally:
            if FAILURES:
                log.flush()
                with open(os.path.join(work, "tessaro.log")) as f:
                    sys.stdout.write("the program said:\n" + f.read())
    finally:
        for p in reversed(started):
            p.terminate()
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()
        shutil.rmtree(work, ignore_errors=True)
    if FAILURES:
        print("%d failure(s)" % len(FAILURES))
        return 1
    print("passed")
    return 0


def find_window(pyatspi):
    def look():
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is None or "tessaro" not in (app.name or "").lower():
                continue
            for j in range(app.childCount):
                window = app.getChildAtIndex(j)
                if window is not None and window.getRole() == pyatspi.ROLE_FRAME and \
                        window.name.startswith("Tessaro Version 1.0") and window.childCount > 0:
                    return window
        return None
    return wait_for("the main window on the accessibility bus", look, 30)


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def check_window(pyatspi):
    window = find_window(pyatspi)
    if not window:
        return
    nodes = list(descendants(window))
    role_of = {
        "push button": pyatspi.ROLE_PUSH_BUTTON, "radio button": pyatspi.ROLE_RADIO_BUTTON,
        "check box": pyatspi.ROLE_CHECK_BOX, "text": pyatspi.ROLE_TEXT, "list": pyatspi.ROLE_LIST,
        "image": pyatspi.ROLE_IMAGE, "scroll bar": pyatspi.ROLE_SCROLL_BAR, "panel": pyatspi.ROLE_PANEL,
    }
    # What a control that takes the focus may be: something one acts on, never a bare frame,
    # filler or label.
    acting = {role_of[r] for r in ("push button", "radio button", "check box", "text", "list", "scroll bar")}

    # The controls the window draws or labels itself, by name, with the role each must have.
    hex_colour = r", #[0-9A-F]{6}"
    expected = [
        ("Width", "text"), ("Height", "text"), ("Bevel Size", "text"), ("Increment Value", "text"),
        ("Drop Shadow Depth", "text"), ("Text to appear on the button", "text"),
        ("Bevel colour" + hex_colour, "push button"), ("Hi-light colour" + hex_colour, "push button"),
        ("Shadow colour" + hex_colour, "push button"), ("Backing colour" + hex_colour, "push button"),
        ("Inlay colour" + hex_colour, "push button"), ("Text colour" + hex_colour, "push button"),
        ("Text shadow colour" + hex_colour, "push button"),
        ("Shadow right and below", "radio button"), ("Shadow left and below", "radio button"),
        ("Shadow left and above", "radio button"), ("Shadow right and above", "radio button"),
        ("Nudge text up", "push button"), ("Nudge text down", "push button"),
        ("Nudge text left", "push button"), ("Nudge text right", "push button"),
        ("Text To Appear On The Button, script list", "list"), ("Button Save Name, script list", "list"),
        (r"Button preview, \d+ by \d+ pixels", "image"), ("Imported picture", "image"),
        # The preview's scrolling area: no scroll-pane role reaches the bridge, so its name says
        # what it shows, the button and its zoom.
        (r"Preview of the button, \d+ by \d+ pixels, at \d+ %", "panel"),
        ("Reverse Colours", "check box"), ("Auto Align Text", "check box"),
        # The colour-picking frame, by its title; its empty readouts are not named after it.
        ("Extract Colours From Image", "panel"),
        ("Save Current Button As BMP", "push button"), ("Rounded Ends", "radio button"),
    ]
    found = {}
    for pattern, role in expected:
        # A label says the name of the box it labels; the box is the one wanted here.
        matching = [n for n in nodes if re.fullmatch(pattern, n.name or "") and n.getRole() != pyatspi.ROLE_LABEL]
        if len(matching) != 1:
            fail("%d objects are named like %r, wanted one" % (len(matching), pattern))
            continue
        node = matching[0]
        found[pattern] = node
        if node.getRole() != role_of[role]:
            fail("%r is a %s, wanted a %s" % (node.name, node.getRoleName(), role))

    # A frame's title names the frame, not the empty labels inside it.
    titled = [n for n in nodes if n.name == "Extract Colours From Image"]
    if len(titled) != 1:
        fail("%d objects are named 'Extract Colours From Image' (%s), wanted the frame alone"
             % (len(titled), ", ".join(n.getRoleName() for n in titled)))

    # Every control that takes the focus.
    focusable = [n for n in nodes if n.getState().contains(pyatspi.STATE_FOCUSABLE)]
    if len(focusable) < 45:
        fail("only %d objects take the focus; the window has more controls" % len(focusable))
    names = {}
    for node in focusable:
        name = node.name or ""
        where = "a focusable %s" % node.getRoleName()
        if not name:
            fail(where + " has no name")
            continue
        if name != name.strip():
            fail("%s is named %r, with blanks around the name" % (where, name))
        names.setdefault(name.lower(), []).append(node)
        allowed = acting | {role_of[r] for p, r in expected if re.fullmatch(p, name)}
        if node.getRole() not in allowed:
            fail("%r takes the focus but is a %s" % (name, node.getRoleName()))
    for name, same in names.items():
        if len(same) > 1:
            fail("%d focusable objects are named %r" % (len(same), same[0].name))

    # The boxes are labelled by the labels beside them.
    for box in ("Width", "Height", "Bevel Size", "Increment Value", "Drop Shadow Depth"):
        node = found.get(box)
        if not node:
            continue
        labels = []
        for relation in node.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                labels += [relation.getTarget(i) for i in range(relation.getNTargets())]
        if not any(l is not None and l.getRole() == pyatspi.ROLE_LABEL and l.name == box for l in labels):
            fail("the %r box is not labelled by its label" % box)

    check_shadow_pictures(pyatspi, found)
    check_preview_name(pyatspi, found)
    check_export_dialog(pyatspi, nodes)
    print("checked %d focusable objects and %d named controls" % (len(focusable), len(found)))


def checked(pyatspi, node):
    return node.getState().contains(pyatspi.STATE_CHECKED)


def check_shadow_pictures(pyatspi, found):
    pictures = ["Shadow right and below", "Shadow left and below", "Shadow left and above", "Shadow right and above"]
    nodes = [found.get(p) for p in pictures]
    if None in nodes:
        return
    if [checked(pyatspi, n) for n in nodes] != [True, False, False, False]:
        fail("at start the checked shadow pictures are %s, wanted the first alone"
             % [checked(pyatspi, n) for n in nodes])
    # Toggling a picture through its action chooses it, as a click does.
    chosen = nodes[2]
    action = chosen.queryAction()
    toggle = [i for i in range(action.nActions) if action.getName(i).lower() == "toggle"]
    if not toggle:
        fail("%r offers no toggle action, as a radio button does" % chosen.name)
        return
    action.doAction(toggle[0])
    wait_for("the pressed shadow picture to be the one checked",
             lambda: [checked(pyatspi, n) for n in nodes] == [False, False, True, False])


def check_preview_name(pyatspi, found):
    preview, caption = found.get(r"Button preview, \d+ by \d+ pixels"), found.get("Text to appear on the button")
    if not preview or not caption:
        return
    before = re.fullmatch(r"Button preview, (\d+) by (\d+) pixels", preview.name)
    caption.queryEditableText().setTextContents("A much longer caption than before")

    def renamed():
        now = re.fullmatch(r"Button preview, (\d+) by (\d+) pixels", preview.name or "")
        return now and int(now.group(1)) > int(before.group(1))
    wait_for("the preview's name to give the wider button's size (it stayed %r)" % preview.name, renamed)


def check_export_dialog(pyatspi, nodes):
    """Opens Export for Web through its menu item and checks that every control of the dialog
    on screen that takes the focus has a name no other control of the dialog has."""
    items = [n for n in nodes if n.getRole() == pyatspi.ROLE_MENU_ITEM and (n.name or "").startswith("Export for Web")]
    if len(items) != 1:
        fail("%d menu items are named 'Export for Web...', wanted one" % len(items))
        return
    action = items[0].queryAction()
    if action.nActions < 1:
        fail("the Export for Web menu item offers no action")
        return
    # The dialog runs its own event loop from inside the action, so the action's answer comes
    # only once the dialog closes: the call is left to time out, the dialog being open by then.
    from gi.repository import Atspi
    Atspi.set_timeout(1500, 1500)
    try:
        action.doAction(0)
    except Exception:  # the call's time ran out while the dialog is open
        pass
    Atspi.set_timeout(-1, -1)

    def dialog():
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is None or "tessaro" not in (app.name or "").lower():
                continue
            for j in range(app.childCount):
                window = app.getChildAtIndex(j)
                if window is not None and window.name == "Export for Web" and window.childCount > 0:
                    return window
        return None
    window = wait_for("the Export for Web dialog on the accessibility bus", dialog)
    if not window:
        return
    # What is on screen: a choice box's list of choices, hidden until it opens, is left out.
    def shown(node):
        while node is not None and node != window:
            if not node.getState().contains(pyatspi.STATE_SHOWING):
                return False
            node = node.parent
        return True
    focusable = [n for n in descendants(window) if n.getState().contains(pyatspi.STATE_FOCUSABLE) and shown(n)]
    if len(focusable) < 20:
        fail("only %d objects of the export dialog take the focus" % len(focusable))
    names = {}
    for node in focusable:
        name = node.name or ""
        if not name:
            fail("a focusable %s of the export dialog has no name" % node.getRoleName())
            continue
        names.setdefault(name.lower(), []).append(node)
    for name, same in names.items():
        if len(same) > 1:
            fail("%d focusable objects of the export dialog are named %r" % (len(same), same[0].name))
    print("checked %d focusable objects of the export dialog" % len(focusable))
    # Closed again, so that the program ends without a dialog open.
    cancel = [n for n in focusable if n.name == "Cancel" and n.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    if cancel:
        cancel[0].queryAction().doAction(0)


if __name__ == "__main__":
    sys.exit(main())
