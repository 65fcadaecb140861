"""The screens as a screen reader reads them.

The program runs on an X server of its own with a D-Bus session and an accessibility bus of their
own, driven by a script on its standard input, and the accessibility bus is read as a screen
reader reads it, through pyatspi's library. Usage: screen_reader_test.py PROGRAM; CTest runs it
through in_own_environment, out of the caller's session, and it sets the rest.

Skipped (exit code 77) where a tool is missing, except where CI is set; fails where a server does
not come up, with what it said.
"""

import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import warnings

SKIPPED = 77
STARTUP_SECONDS = 120  # minutes, for a loaded machine
ANSWER_SECONDS = 30

MAIN_TITLE = "Velmora 'Tavimar 5' Lottery Analyzer"
MAIN_BUTTONS = [
    "Frequency Analyses", "Regression Analyses", "Conjunction Analyses", "'OVERDUE' Chart",
    "Frequency Chart", "Patterns", "Skipping Habit Table", "Archives + Trend Analyses",
    "Enter or Change Data", "Random Generator", "Exit Program",
]
# The span buttons of the Frequency Analyzer and how many draws each counts.
SPANS = [(718, 104), (719, 52), (720, 24), (721, 12), (717, 208)]
OCTOBER_1991 = [
    "Friday October 4, 1991", "Tuesday October 8, 1991", "Friday October 11, 1991",
    "Tuesday October 15, 1991", "Friday October 18, 1991", "Tuesday October 22, 1991",
    "Friday October 25, 1991", "Tuesday October 29, 1991",
]


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def check_equal(actual, expected, what):
    check(actual == expected, f"{what}:\n  expected {expected!r}\n  but read {actual!r}")


def skip_without(what):
    if os.environ.get("CI"):
        print(f"FAIL: needs {what}", file=sys.stderr)
        sys.exit(1)
    print(f"skipped: needs {what}", file=sys.stderr)
    sys.exit(SKIPPED)


def find_tool(name, folders=()):
    found = shutil.which(name)
    if found:
        return found
    for folder in folders:
        path = os.path.join(folder, name)
        if os.access(path, os.X_OK):
            return path
    skip_without(name)
    return None


def read_line_from(fd, deadline, what):
    """One line written to the pipe `fd`, waiting until `deadline` for it."""
    data = b""
    while not data.endswith(b"\n"):
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([fd], [], [], left)[0]:
            raise Failure(f"{what} said nothing in time")
        chunk = os.read(fd, 1)
        if not chunk:
            raise Failure(f"{what} ended without saying it was ready")
        data += chunk
    return data.decode().strip()


class Servers:
    """The processes the test starts, each in a process group of its own that ends with it."""

    def __init__(self, work):
        self.work = work
        self.processes = []

    def start(self, what, command, env, **options):
        log = open(os.path.join(self.work, what + ".log"), "wb")
        process = subprocess.Popen(command, env=env, stdout=options.pop("stdout", log), stderr=log,
                                   start_new_session=True, **options)
        self.processes.append((what, process, log))
        return process

    def said(self, what):
        with open(os.path.join(self.work, what + ".log"), "rb") as log:
            return log.read().decode(errors="replace")

    def stop(self):
        for what, process, log in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    os.killpg(process.pid, signal.SIGKILL)
                    process.wait()
            # Whatever the server started in its group goes with it.
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            log.close()


def start_x_server(servers, env):
    xvfb = find_tool("Xvfb")
    read_end, write_end = os.pipe()
    servers.start("xvfb", [xvfb, "-displayfd", str(write_end), "-noreset", "-nolisten", "tcp",
                           "-screen", "0", "1280x1024x24"], env, pass_fds=(write_end,))
    os.close(write_end)
    try:
        display = read_line_from(read_end, time.monotonic() + STARTUP_SECONDS, "Xvfb")
    except Failure as failure:
        raise Failure(f"{failure}: {servers.said('xvfb')}")
    finally:
        os.close(read_end)
    return ":" + display


def start_session_bus(servers, env, work):
    # A bus that starts no services of its own: every server on it is the test's.
    config = os.path.join(work, "session.conf")
    with open(config, "w") as out:
        out.write(f"""<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir={work}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
""")
    daemon = find_tool("dbus-daemon")
    read_end, write_end = os.pipe()
    servers.start("dbus", [daemon, "--config-file", config, "--nofork", "--nopidfile",
                           f"--print-address={write_end}"], env, pass_fds=(write_end,))
    os.close(write_end)
    try:
        return read_line_from(read_end, time.monotonic() + STARTUP_SECONDS, "dbus-daemon")
    except Failure as failure:
        raise Failure(f"{failure}: {servers.said('dbus')}")
    finally:
        os.close(read_end)


def start_accessibility_bus(servers, env, launcher):
    """The accessibility bus and, on it, the registry, which it starts when first asked for."""
    from gi.repository import Gio, GLib
    servers.start("at-spi-bus-launcher", [launcher, "--launch-immediately"], env)
    session = Gio.DBusConnection.new_for_address_sync(
        env["DBUS_SESSION_BUS_ADDRESS"],
        Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
    deadline = time.monotonic() + STARTUP_SECONDS
    while time.monotonic() < deadline:
        try:
            address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                        GLib.VariantType("(s)"), Gio.DBusCallFlags.NO_AUTO_START, 1000, None)
            session.close_sync(None)
            return address.unpack()[0]
        except GLib.Error:
            time.sleep(0.05)
    raise Failure(f"the accessibility bus did not come up: {servers.said('at-spi-bus-launcher')}")


class Program:
    """The program under a script read from its standard input."""

    def __init__(self, servers, program, env, work):
        self.process = servers.start(
            "program", [program, "--data", os.path.join(work, "draws.dat"), "--script", "-"], env,
            stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        self.servers = servers

    def run(self, *commands):
        """Performs the commands and then `state`; the lines they printed, the state line last."""
        self.process.stdin.write("".join(c + "\n" for c in commands + ("state",)).encode())
        self.process.stdin.flush()
        lines = []
        deadline = time.monotonic() + ANSWER_SECONDS
        while not lines or not lines[-1].startswith("view="):
            try:
                lines.append(read_line_from(self.process.stdout.fileno(), deadline, "the program"))
            except Failure as failure:
                raise Failure(f"{failure} after {commands}: {self.servers.said('program')}")
        return lines

    def state(self, name):
        line = self.run()[-1]
        match = re.search(rf"(?:^| ){name}=(\S+)", line)
        check(match is not None, f"no {name} in {line!r}")
        return match.group(1)

    def end(self):
        self.process.stdin.close()
        try:
            code = self.process.wait(ANSWER_SECONDS)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end with its script")
        check(code == 0, f"the program ended with exit code {code}: {self.servers.said('program')}")


def parse_text_lines(lines):
    """The lines of `texts`, X Y COLOUR "TEXT", as (x, y, text)."""
    texts = []
    for line in lines:
        match = re.fullmatch(r'(\d+) (\d+) (\S+) "((?:[^"\\]|\\.)*)"', line)
        check(match is not None, f"not a line of texts: {line!r}")
        texts.append((int(match.group(1)), int(match.group(2)), re.sub(r"\\(.)", r"\1", match.group(4))))
    return texts


class Reader:
    """The accessibility bus as a screen reader reads it."""

    def __init__(self, pid):
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi, GLib
        self.Atspi = Atspi
        self.GLib = GLib
        self.events = []
        self.listener = Atspi.EventListener.new(lambda event: self.events.append(event))
        for kind in ("object:children-changed", "object:property-change:accessible-name",
                     "object:state-changed", "focus:"):
            self.listener.register(kind)
        deadline = time.monotonic() + STARTUP_SECONDS
        self.app = None
        while self.app is None:
            desktop = Atspi.get_desktop(0)
            for i in range(desktop.get_child_count()):
                app = desktop.get_child_at_index(i)
                if app is not None and app.get_process_id() == pid:
                    self.app = app
            check(self.app is not None or time.monotonic() < deadline, "the program is not on the accessibility bus")
            if self.app is None:
                time.sleep(0.05)

    def children(self, accessible):
        return [accessible.get_child_at_index(i) for i in range(accessible.get_child_count())]

    def window(self, title):
        self.app.clear_cache()
        for window in self.children(self.app):
            if window.get_name() == title:
                return window
        raise Failure(f"no window {title!r} among {[w.get_name() for w in self.children(self.app)]}")

    def drawing(self, title):
        drawings = [c for c in self.children(self.window(title)) if c.get_role() == self.Atspi.Role.CANVAS]
        check_equal(len(drawings), 1, f"the drawings of {title!r}")
        check_equal(drawings[0].get_name(), title, "the name of the drawing")
        return drawings[0]

    def of_role(self, accessible, role):
        return [c for c in self.children(accessible) if c.get_role() == role]

    def states(self, accessible):
        return {s.value_nick for s in accessible.get_state_set().get_states()}

    def offset(self, accessible, drawing):
        mine = accessible.get_extents(self.Atspi.CoordType.SCREEN)
        origin = drawing.get_extents(self.Atspi.CoordType.SCREEN)
        return (mine.x - origin.x, mine.y - origin.y, mine.width, mine.height)

    def action(self, accessible):
        # The name that does not depend on the locale; libatspi calls it deprecated, with nothing in its place.
        with warnings.catch_warnings():
            warnings.simplefilter("ignore", DeprecationWarning)
            return self.Atspi.Action.get_action_name(accessible, 0)

    def press(self, accessible, action):
        check_equal(self.action(accessible), action, f"the action of {accessible.get_name()!r}")
        check(accessible.do_action(0), f"the action of {accessible.get_name()!r} was refused")

    def wait_for_event(self, kind, source_in, what):
        """Until an event of that kind from an accessible that `source_in` accepts has come."""
        deadline = time.monotonic() + ANSWER_SECONDS
        while time.monotonic() < deadline:
            for event in self.events:
                if event.type.startswith(kind) and source_in(event.source):
                    return event
            self.GLib.MainContext.default().iteration(False) or time.sleep(0.01)
        raise Failure(f"no {kind} event for {what}; came: {sorted({e.type for e in self.events})}")


def read_main_window(reader):
    drawing = reader.drawing(MAIN_TITLE)
    buttons = [b.get_name() for b in reader.of_role(drawing, reader.Atspi.Role.PUSH_BUTTON)]
    check_equal(buttons, MAIN_BUTTONS, "the main window's buttons")


def read_frequency_analyzer(reader, program):
    program.run("button 1000")
    Role = reader.Atspi.Role
    for button, draws in SPANS:
        reader.events.clear()
        texts = parse_text_lines(program.run(f"button {button}", "texts")[:-1])
        drawing = reader.drawing("Frequency Analyzer")
        # A redraw tells the reader what changed: the title of the span is another text.
        reader.wait_for_event("object:property-change:accessible-name",
                              lambda source: source.get_role() == Role.LABEL, f"the span {draws}")
        drawing.clear_cache()
        labels = reader.of_role(drawing, Role.LABEL)
        check_equal([label.get_name() for label in labels], [text for _, _, text in texts],
                    f"the labels of the Frequency Analyzer over {draws} draws")
        for (x, y, text), label in zip(texts, labels):
            check_equal(reader.offset(label, drawing)[:2], (x, y), f"the place of {text!r}")
        # The bars, a list of 35: every draw of the span counted five times.
        charts = reader.of_role(drawing, Role.LIST)
        check_equal(len(charts), 1, "the lists of bars")
        counts = []
        for item in reader.children(charts[0]):
            match = re.fullmatch(r"number (\d+): (\d+) draws?", item.get_name())
            check(match is not None and item.get_role() == Role.LIST_ITEM, f"not a bar: {item.get_name()!r}")
            counts.append((int(match.group(1)), int(match.group(2))))
        check_equal([number for number, _ in counts], list(range(1, 36)), "the numbers of the bars")
        check_equal(sum(count for _, count in counts), 5 * draws, f"the counts of the bars over {draws} draws")
    program.run("button 1013")


def read_entry_grid(reader, program):
    # The next draw: five empty slots.
    program.run("button 1006", "button 1022", "button 1020")
    Role = reader.Atspi.Role
    drawing = reader.drawing("Enter New Data")
    numbers = reader.of_role(drawing, Role.PUSH_BUTTON)[:35]
    check_equal([n.get_name() for n in numbers], [str(n) for n in range(1, 36)], "the grid's numbers")
    # Toggles: their action toggles them; the bus of Qt 6.4 has no toggle role, nor a checkable state.
    check_equal([reader.action(n) for n in numbers], ["Toggle"] * 35, "the actions of the grid's numbers")
    check(not any("checked" in reader.states(n) for n in numbers), "a number is checked before any is picked")
    seventeen = numbers[16]
    reader.events.clear()
    reader.press(seventeen, "Toggle")
    check_equal(program.state("entry"), "0,0,0,0,17", "the entry after 17 was toggled")
    reader.wait_for_event("object:state-changed:checked", lambda source: source.get_name() == "17", "17")
    drawing.clear_cache()
    checked = [n.get_name() for n in reader.of_role(drawing, Role.PUSH_BUTTON) if "checked" in reader.states(n)]
    check_equal(checked, ["17"], "the numbers checked")
    # The slots and the validity line are labels; the grid's numbers, at their places in the boxes,
    # are the toggles' own.
    grid = {(41 * column + 72, 39 * row + 151) for column in range(5) for row in range(7)}
    texts = [t for x, y, t in parse_text_lines(program.run("texts")[:-1]) if (x, y) not in grid]
    check_equal([label.get_name() for label in reader.of_role(drawing, Role.LABEL)], texts,
                "the labels of Enter New Data")
    check("Data is INVALID and CAN'T be Saved" in texts and " 17 " in texts, f"the slots and the validity: {texts}")
    reader.press(seventeen, "Toggle")
    check_equal(program.state("entry"), "0,0,0,0,0", "the entry after 17 was toggled again")
    program.run("button 1017", "button 1013")


def read_calendar(reader, program):
    program.run("button 1007")  # the Trend Graph's calendar, on the first draw
    Role = reader.Atspi.Role
    title = "Archives - Trend Graph Select Date"

    def days():
        drawing = reader.drawing(title)
        drawing.clear_cache()
        return {d.get_name(): d for d in reader.of_role(drawing, Role.PUSH_BUTTON) if "selectable" in reader.states(d)}

    def chosen():
        return [name for name, day in days().items() if "selected" in reader.states(day)]

    check_equal(list(days()), OCTOBER_1991, "the days with a draw")
    check_equal(chosen(), ["Friday October 4, 1991"], "the day chosen")
    reader.events.clear()
    reader.press(days()["Tuesday October 22, 1991"], "Press")
    check_equal(program.state("selected"), "5", "the draw selected through the bus")
    reader.wait_for_event("focus:", lambda source: source.get_name() == "Tuesday October 22, 1991", "the day pressed")
    check_equal(chosen(), ["Tuesday October 22, 1991"], "the day chosen after the press")
    check("focused" in reader.states(days()["Tuesday October 22, 1991"]), "the day pressed has no focus")
    labels = [label.get_name() for label in reader.of_role(reader.drawing(title), Role.LABEL)]
    check(any(label.endswith("Tuesday October 22, 1991") for label in labels), f"no date line in {labels}")
    # A key moves the choice, and the focus with it, into the next month.
    reader.events.clear()
    program.run("key PgDown")
    check_equal(program.state("selected"), "13", "the draw after PgDown")
    reader.wait_for_event("focus:", lambda source: source.get_name() == "Tuesday November 19, 1991", "the next day")
    check_equal(chosen(), ["Tuesday November 19, 1991"], "the day chosen after PgDown")
    program.run("button 1013")


def main():
    if len(sys.argv) != 2:
        print("usage: screen_reader_test.py PROGRAM", file=sys.stderr)
        return 2
    program_path = sys.argv[1]
    launcher = find_tool("at-spi-bus-launcher", ("/usr/libexec", "/usr/lib/at-spi2-core", "/usr/lib/at-spi2"))
    try:
        import gi
        gi.require_version("Atspi", "2.0")
        import pyatspi  # noqa: F401  (the package that brings the reader's library)
    except (ImportError, ValueError):
        skip_without("pyatspi (python3-pyatspi)")

    work = tempfile.mkdtemp(prefix="tavimar5-a11y-")
    servers = Servers(work)
    try:
        env = dict(os.environ)
        runtime = os.path.join(work, "runtime")
        os.mkdir(runtime, 0o700)
        env.update(XDG_RUNTIME_DIR=runtime, HOME=work)
        env["DISPLAY"] = start_x_server(servers, env)
        env["DBUS_SESSION_BUS_ADDRESS"] = start_session_bus(servers, env, work)
        # The program finds the accessibility bus through the session, as on a desktop; the reader
        # is told where it is.
        os.environ.update({key: env[key] for key in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR")})
        os.environ["AT_SPI_BUS_ADDRESS"] = start_accessibility_bus(servers, env, launcher)
        program = Program(servers, program_path, dict(env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"),
                          work)
        program.run()  # the main window is up
        reader = Reader(program.process.pid)
        read_main_window(reader)
        read_frequency_analyzer(reader, program)
        read_entry_grid(reader, program)
        read_calendar(reader, program)
        program.end()
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    finally:
        servers.stop()
        shutil.rmtree(work, ignore_errors=True)
    print("the screens read as a screen reader reads them")
    return 0


if __name__ == "__main__":
    sys.exit(main())
