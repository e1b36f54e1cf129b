#!/usr/bin/env python3
"""The program as a screen reader meets it, through AT-SPI only.

Started by tests/atspi/run inside a private X server and session bus. Starts
the accessibility bus, then the program, and works by accessible names, roles,
states and actions alone, as assistive technology does:
  - the tab strip is a page tab list of ten page tabs; each tab's action selects
    it, and shows its page (and only that page) or opens its window;
  - Tab from start visits only controls that are showing, on the page in view;
  - each page's title is read once: nothing inside a page is named after it;
  - every window opened from the main window opens with the focus in its first
    input box and without an owner window (WM_TRANSIENT_FOR), and the name
    suggestions of the symbol search are in the tree;
  - the practice window opens from its menu, and a question is answered and
    its mark read through AT-SPI alone; Qt's print support is not loaded;
  - the View menu's "Colour by" views describe each element's value on its
    button, and the family view takes the values away again;
  - the windows of the nucleus (isotopes, the chart of the nuclides, decay)
    open from the View menu and are read and driven (nuclides_walk.py);
  - the plot window is walked with the keys (plots_walk.py);
  - SIGTERM while an error message box is open ends the program with status 0.
Every check is printed; any failure (a missing bus included) fails the run.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

import nuclides_walk
import plots_walk

PROGRAM = os.path.abspath(sys.argv[1])
WAIT = 20  # seconds for anything to appear
KEY_TAB = 0xFF09  # X keysym

PAGE_TABS = {  # tab caption -> title of the page it shows
    "Periodic Table": "Periodic Table",
    "Aromatic Hydrocarbons": "Aromatic Hydrocarbons",
    "Chem Equation Solvers": "Chemical Equation Solvers",
    "Chemistry Tutorials": "Chemistry Tutorials",
    "Chemical Study Sheets": "Chemical Study Sheets",
    "Molar Mass Calculator": "Molar Mass Calculator",
    "Calculating Molar Weight": "Calculating Molar Weight",
}
WINDOW_TABS = {  # tab caption -> (window caption, first input box or None)
    "Compound Name Searcher": ("Compound Name Database Search ", "Enter Search Here"),
    "Compound Symbol Searcher": ("Compound Symbol Search", "Enter Search Here"),
    "Measurement Conversion": ("Vorelle| Measurement Conversions = Distances", None),
}
SOLVERS = {  # button on the solvers page -> (window caption, first input box)
    "Speed of Light to Wavelength and Frequency Relationship": ("Speed of Light to Wavelength and Frequency Relationship ", "λ (wavelength)"),
    "Linear Momentum": ("Linear Momentum", "m (mass)"),
    "Charles' Law": ("Charles' Law", "V (volume)"),
    "Number of Moles": ("Number of Moles", "m (mass)"),
    "Electric Current": ("Electric Current", "q (charge)"),
    "Temperature in Kelvin from Degrees Celsius Conversion": ("Temperature in Kelvin from Degrees Celsius Conversion ", "degrees Celsius"),
}

failures = []
focus_events = []


def check(condition, what):
    print(("ok:   " if condition else "FAIL: ") + what, flush=True)
    if not condition:
        failures.append(what)
    return condition


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(probe, seconds=WAIT):
    """The first true value of probe() within the time; objects that vanish
    while windows change count as not there yet."""
    deadline = time.monotonic() + seconds
    while True:
        pump()
        try:
            value = probe()
        except Exception:  # a stale object while the tree changes
            value = None
        if value or time.monotonic() > deadline:
            return value
        time.sleep(0.05)


def children(node):
    result = []
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            result.append(child)
    return result


def has(node, state):
    return node.getState().contains(state)


def descendants(node, showing_only=False):
    for child in children(node):
        if showing_only and not has(child, pyatspi.STATE_SHOWING):
            continue
        yield child
        yield from descendants(child, showing_only)


def find(root, name, role=None, showing_only=False):
    for node in descendants(root, showing_only):
        if node.name == name and (role is None or node.getRole() == role):
            return node
    return None


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    check("Press" in names, f'"{node.name}" offers the Press action (has {names})')
    if "Press" in names:
        action.doAction(names.index("Press"))


def window(app, caption):
    for node in children(app):
        if node.name == caption and has(node, pyatspi.STATE_SHOWING):
            return node
    return None


def window_of(node):
    while node is not None and node.getRole() not in (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW, pyatspi.ROLE_DIALOG):
        node = node.parent
    return node


def on_focus(event):
    if event.detail1:
        focus_events.append(event.source)


def next_focus(after):
    """The next object that gains the focus after `after` events were seen."""
    if wait_for(lambda: len(focus_events) > after, 5):
        return focus_events[-1]
    return None


def start_bus():
    """The accessibility bus on the private session bus, retried: the launcher
    sometimes needs a second start on a loaded machine."""
    for attempt in range(3):
        launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        for _ in range(100):
            reply = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                                    "org.a11y.Bus.GetAddress"], capture_output=True, text=True, timeout=10)
            if reply.returncode == 0 and "unix:" in reply.stdout:
                return launcher
            time.sleep(0.1)
        launcher.kill()
        print(f"accessibility bus not up, attempt {attempt + 1}", flush=True)
    return None


def start_program(path):
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    process = subprocess.Popen([path], env=env)
    desktop = pyatspi.Registry.getDesktop(0)

    def application():
        for app in children(desktop):
            if app.get_process_id() == process.pid and window(app, "Vorelle"):
                return app
        return None

    app = wait_for(application)
    return process, app


def stop(process):
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
        try:
            return process.wait(15)
        except subprocess.TimeoutExpired:
            process.kill()
            return None
    return process.returncode


def is_page(node):
    """A page: a panel titled like a page, standing in the window's client area."""
    return node.name in PAGE_TABS.values() and node.getRole() == pyatspi.ROLE_PANEL \
        and node.parent.getRole() != pyatspi.ROLE_PANEL


def page_in_view(main):
    return [node.name for node in descendants(main, True) if is_page(node)]


def check_tab_walk(main):
    """Tab from start: every control that takes the focus is showing, inside the
    main window, and on the page in view."""
    strip = find(main, "Pages", pyatspi.ROLE_PAGE_TAB_LIST)
    first = None
    visited = 0
    for _ in range(400):
        seen = len(focus_events)
        pyatspi.Registry.generateKeyboardEvent(KEY_TAB, None, pyatspi.KEY_SYM)
        focused = next_focus(seen)
        if not check(focused is not None, f"Tab press {visited + 1} moves the focus"):
            return
        key = (focused.name, focused.getRole(), focused.getIndexInParent(), focused.parent.name if focused.parent else "")
        if key == first:
            break
        first = first or key
        visited += 1
        showing = has(focused, pyatspi.STATE_SHOWING) and has(focused, pyatspi.STATE_VISIBLE)
        inside = window_of(focused) is not None and window_of(focused).name == "Vorelle"
        pages = [a for a in ancestors(focused) if is_page(a)]
        on_page_in_view = all(has(page, pyatspi.STATE_SHOWING) for page in pages) and \
            all(page.name in page_in_view(main) for page in pages)
        if not (showing and inside and on_page_in_view):
            check(False, f'Tab stop {visited} "{focused.name}" ({focused.getRoleName()}) is showing on the page in view')
    check(visited > 0, f"Tab walked {visited} stops round the main window, each showing on the page in view")
    check(strip is not None, "the tab strip is found for the walk")


def ancestors(node):
    node = node.parent
    while node is not None and node.getRole() != pyatspi.ROLE_APPLICATION:
        yield node
        node = node.parent


def check_focus_on_open(app, caption, box, opened_from):
    """The window with this caption is showing and its first input box has the focus."""
    win = wait_for(lambda: window(app, caption))
    if not check(win is not None, f'"{opened_from}" opens "{caption}"'):
        return None
    if box is None:
        return win
    focused = wait_for(lambda: next((n for n in descendants(win, True) if has(n, pyatspi.STATE_FOCUSED)), None))
    check(focused is not None and focused.name == box and has(focused, pyatspi.STATE_EDITABLE),
          f'"{caption}" opens with the focus in "{box}" (found "{focused.name if focused else None}")')
    return win


def check_tabs(app, main):
    strip = find(main, "Pages", pyatspi.ROLE_PAGE_TAB_LIST)
    if not check(strip is not None, 'the tab strip is a page tab list named "Pages"'):
        return
    tabs = children(strip)
    check([t.getRole() for t in tabs] == [pyatspi.ROLE_PAGE_TAB] * 10, "it holds ten page tabs")
    check([has(t, pyatspi.STATE_SELECTED) for t in tabs] == [True] + [False] * 9, "the first tab is selected at start")
    check(page_in_view(main) == ["Periodic Table"], f"only the periodic table is showing at start ({page_in_view(main)})")
    for tab in tabs:
        caption = tab.name
        press(tab)
        check(wait_for(lambda: has(tab, pyatspi.STATE_SELECTED)) or False, f'"{caption}" is selected by its action')
        check(sum(has(t, pyatspi.STATE_SELECTED) for t in tabs) == 1, f'after "{caption}" one tab is selected')
        if caption in PAGE_TABS:
            title = PAGE_TABS[caption]
            shown = wait_for(lambda: page_in_view(main) == [title])
            check(bool(shown), f'"{caption}" shows the page "{title}" and no other ({page_in_view(main)})')
            check_title_read_once(main, title)
        else:
            before = page_in_view(main)
            win_caption, box = WINDOW_TABS[caption]
            win = check_focus_on_open(app, win_caption, box, caption)
            check(page_in_view(main) == before, f'"{caption}" leaves the page in view ({before})')
            check_no_owner(win_caption)
            if win is not None and caption == "Compound Symbol Searcher":
                check_suggestions(win)
            if win is not None:
                ok = find(win, "Press OK")
                if check(ok is not None, f'"{win_caption}" has "Press OK"'):
                    press(ok)
                    check(wait_for(lambda: window(app, win_caption) is None) is not None or window(app, win_caption) is None,
                          f'"Press OK" closes "{win_caption}"')


def check_title_read_once(main, title):
    """A screen reader reads the page's title once, with the page: nothing
    inside it (a picture, a rule) is named after it."""
    page = next((node for node in descendants(main, True) if is_page(node) and node.name == title), None)
    if page is None:
        return
    again = [f"{node.getRoleName()} {node.getIndexInParent()}" for node in descendants(page, True) if node.name == title]
    check(not again, f'the page "{title}" is named once, by itself (again: {again})')


def check_no_owner(caption):
    """The X window with this caption has no WM_TRANSIENT_FOR: it floats over nothing."""
    tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True).stdout
    ids = [line.split()[0] for line in tree.splitlines() if f'"{caption}"' in line]
    if not check(bool(ids), f'the X window "{caption}" is found'):
        return
    for window_id in ids:
        owner = subprocess.run(["xprop", "-id", window_id, "WM_TRANSIENT_FOR"], capture_output=True, text=True).stdout
        check("not found" in owner, f'"{caption}" has no owner window ({owner.strip()})')


def check_suggestions(win):
    """Typed letters bring the name suggestions into the tree, with names in it."""
    pyatspi.Registry.generateKeyboardEvent(0, "Sodium", pyatspi.KEY_STRING)
    found = wait_for(lambda: find(win, "Name suggestions", pyatspi.ROLE_LIST, showing_only=True))
    if check(found is not None, 'typing "Sodium" shows "Name suggestions" in the search window\'s tree'):
        names = [c.name for c in children(found)]
        check(any(n.startswith("Sodium") for n in names), f"the suggestions read as names ({names[:3]}...)")
    pyatspi.Registry.generateKeyboardEvent(0xFF1B, None, pyatspi.KEY_SYM)  # Escape closes the list


def check_solvers(app, main):
    strip = find(main, "Pages", pyatspi.ROLE_PAGE_TAB_LIST)
    press(next(t for t in children(strip) if t.name == "Chem Equation Solvers"))
    wait_for(lambda: page_in_view(main) == ["Chemical Equation Solvers"])
    for button_name, (caption, box) in SOLVERS.items():
        button = wait_for(lambda: find(main, button_name, pyatspi.ROLE_PUSH_BUTTON, showing_only=True))
        if not check(button is not None, f'the solvers page shows "{button_name}"'):
            continue
        press(button)
        win = check_focus_on_open(app, caption, box, button_name)
        check_no_owner(caption)
        close = find(win, "Close", pyatspi.ROLE_PUSH_BUTTON) if win else None
        if close is not None:
            press(close)
            wait_for(lambda: window(app, caption) is None)


def text_of(node):
    return node.queryText().getText(0, -1) if node is not None else None


def check_amounts_and_calculators(app, main):
    """The amounts below the balanced equation and the gas law and solutions
    calculators: opened from the solvers page, typed into and read through
    AT-SPI alone."""
    cases = (
        ("Balance a Chemical Equation", "Balance a Chemical Equation", "Unbalanced equation",
         [("Unbalanced equation", "C8H18 + O2 -> CO2 + H2O"), ("Balance", None), ("Amount of C8H18", "10.0")],
         [("Product CO2", "theoretical yield 30.8 g (0.700 mol)"), ("Limiting reagent", "C8H18")]),
        ("Ideal Gas Law", "Ideal Gas Law", "P (pressure)",
         [("P (pressure)", "100."), ("n (amount of gas)", "1.00"), ("T (temperature)", "273."), ("Calculate Ideal gas law", None)],
         [("V (volume)", "22.7")]),
        ("Solutions: Molarity and Dilution", "Solutions: Molarity and Dilution", "Formula of the solute",
         [("Formula of the solute", "NaCl"), ("V (volume of solution)", "250."), ("c (molarity)", "0.100"), ("Calculate Molarity", None)],
         [("m (mass of solute)", "1.46")]),
    )
    strip = find(main, "Pages", pyatspi.ROLE_PAGE_TAB_LIST)
    press(next(t for t in children(strip) if t.name == "Chem Equation Solvers"))
    wait_for(lambda: page_in_view(main) == ["Chemical Equation Solvers"])
    for button_name, caption, first_box, steps, answers in cases:
        button = wait_for(lambda: find(main, button_name, pyatspi.ROLE_PUSH_BUTTON, showing_only=True))
        if not check(button is not None, f'the solvers page shows "{button_name}"'):
            continue
        press(button)
        win = check_focus_on_open(app, caption, first_box, button_name)
        if win is None:
            continue
        check_no_owner(caption)
        for name, value in steps:
            if value is None:
                target = wait_for(lambda: find(win, name, pyatspi.ROLE_PUSH_BUTTON, showing_only=True))
                if check(target is not None, f'"{caption}" has the button "{name}"'):
                    press(target)
            else:
                target = wait_for(lambda: find(win, name, pyatspi.ROLE_TEXT, showing_only=True))
                if check(target is not None, f'"{caption}" has the box "{name}"'):
                    target.queryEditableText().setTextContents(value)
        for name, expected in answers:
            found = wait_for(lambda: text_of(find(win, name, pyatspi.ROLE_TEXT)) == expected and expected)
            box = find(win, name, pyatspi.ROLE_TEXT)
            check(bool(found), f'"{caption}" reads "{expected}" in "{name}" (found {text_of(box)!r})')
        close = find(win, "Close", pyatspi.ROLE_PUSH_BUTTON)
        if close is not None:
            press(close)
            wait_for(lambda: window(app, caption) is None)


def check_tutorials(app, main):
    strip = find(main, "Pages", pyatspi.ROLE_PAGE_TAB_LIST)
    press(next(t for t in children(strip) if t.name == "Chemistry Tutorials"))
    for button_name, caption in (("Phases / States of Matter", "Vorelle Tutorials| Matter Phases"),
                                 ("How to balance Chemical Equations", "Vorelle Tutorials| Balancing Chemical Equations")):
        button = wait_for(lambda: find(main, button_name, pyatspi.ROLE_PUSH_BUTTON, showing_only=True))
        if check(button is not None, f'the tutorials page shows "{button_name}"'):
            press(button)
            check(wait_for(lambda: window(app, caption)) is not None, f'"{button_name}" opens "{caption}"')
            check_no_owner(caption)


def check_colour_by(app, main):
    """The View menu's "Colour by" recolours the periodic table: a reader learns
    each element's value from its button's description, and "Family (as
    designed)" takes the values away again."""
    strip = find(main, "Pages", pyatspi.ROLE_PAGE_TAB_LIST)
    press(next(t for t in children(strip) if t.name == "Periodic Table"))
    fluorine = wait_for(lambda: find(main, "Fluorine", pyatspi.ROLE_PUSH_BUTTON, showing_only=True))
    if not check(fluorine is not None, 'the periodic table shows the button "Fluorine"'):
        return

    def open_menu(node):
        """A menu opens by its "ShowMenu" action (a menu item by "Press")."""
        action = node.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        for name in ("ShowMenu", "Press"):
            if name in names:
                action.doAction(names.index(name))
                return True
        return check(False, f'"{node.name}" opens by an action (has {names})')

    def choose(caption):
        view = find(main, "View")
        if not check(view is not None and view.parent.getRole() == pyatspi.ROLE_MENU_BAR, 'the menu bar has "View"'):
            return
        open_menu(view)
        colour_by = wait_for(lambda: find(view, "Colour by"))
        if not check(colour_by is not None, '"View" holds "Colour by"'):
            return
        open_menu(colour_by)
        item = wait_for(lambda: find(colour_by, caption))
        if check(item is not None, f'"Colour by" offers "{caption}"'):
            press(item)
        pyatspi.Registry.generateKeyboardEvent(0xFF1B, None, pyatspi.KEY_SYM)  # Escape any menu left open
        pyatspi.Registry.generateKeyboardEvent(0xFF1B, None, pyatspi.KEY_SYM)

    choose("Electronegativity (Pauling)")
    told = wait_for(lambda: fluorine.description == "Electronegativity (Pauling): 3.98")
    check(bool(told), f'"Fluorine" is described by its electronegativity ("{fluorine.description}")')
    choose("States at a temperature")
    slider = wait_for(lambda: find(main, "Temperature in kelvin", pyatspi.ROLE_SLIDER, showing_only=True))
    check(slider is not None, 'the states view shows the slider "Temperature in kelvin"')
    mercury = find(main, "Mercury", pyatspi.ROLE_PUSH_BUTTON)
    told = wait_for(lambda: mercury.description == "Phase at 298 K: liquid")
    check(bool(told), f'"Mercury" is described as liquid at 298 K ("{mercury.description}")')
    choose("Family (as designed)")
    told = wait_for(lambda: fluorine.description == "")
    check(bool(told), f'"Family (as designed)" leaves "Fluorine" without a value ("{fluorine.description}")')


def check_termination_with_message_box():
    """Without Elements.mdb the calculator's lookup reports in a message box;
    SIGTERM (log-off) while it is open ends the program cleanly."""
    folder = tempfile.mkdtemp()
    try:
        copy = os.path.join(folder, "vorelle")
        shutil.copy2(PROGRAM, copy)
        process, app = start_program(copy)
        if not check(app is not None, "a copy without Elements.mdb starts"):
            stop(process)
            return
        main = window(app, "Vorelle")
        strip = find(main, "Pages", pyatspi.ROLE_PAGE_TAB_LIST)
        press(next(t for t in children(strip) if t.name == "Molar Mass Calculator"))
        symbol = wait_for(lambda: find(main, "Enter Element Symbol", pyatspi.ROLE_TEXT, showing_only=True))
        quantity = find(main, "Enter Element Quantity", pyatspi.ROLE_TEXT, showing_only=True)
        calculate = find(main, "Calculate Molar Mass", pyatspi.ROLE_PUSH_BUTTON, showing_only=True)
        if not check(None not in (symbol, quantity, calculate), "the calculator page shows its boxes and button"):
            stop(process)
            return
        symbol.queryEditableText().setTextContents("Ca")
        quantity.queryEditableText().setTextContents("2")
        press(calculate)
        box = wait_for(lambda: next((n for n in children(app) if n.name.startswith("Error - Called from")
                                     and has(n, pyatspi.STATE_SHOWING)), None))
        check(box is not None, "the lookup failure shows its message box")
        status = stop(process)
        check(status == 0, f"SIGTERM with the message box open ends with status 0 (got {status})")
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def check_practice(app, main):
    """The practice window, opened from its menu: one element question answered
    wrongly, the key read from the mark, and the same seed answered rightly."""
    # A menu of the bar is a menu item holding its popup menu.
    menu = find(main, "Practice", pyatspi.ROLE_MENU_ITEM)
    if not check(menu is not None and menu.parent.getRole() == pyatspi.ROLE_MENU_BAR, 'the menu bar has the menu "Practice"'):
        return
    item = find(menu, "Practice and Worksheets…", pyatspi.ROLE_MENU_ITEM)
    if not check(item is not None, 'the "Practice" menu has "Practice and Worksheets…"'):
        return
    press(item)
    caption = "Vorelle - Practice"
    win = wait_for(lambda: window(app, caption))
    if not check(win is not None, f'"Practice and Worksheets…" opens "{caption}"'):
        return
    check_no_owner(caption)
    for name in ("Molar mass of a formula", "Balancing equations", "Compound names and formulas", "Name the compound / Give the formula"):
        box = find(win, name, pyatspi.ROLE_CHECK_BOX)
        if check(box is not None, f'the check box "{name}" is there'):
            if has(box, pyatspi.STATE_CHECKED):
                press_named(box, "Toggle")
    seed = find(win, "Seed", pyatspi.ROLE_TEXT)
    answer = find(win, "Your answer", pyatspi.ROLE_TEXT)
    new_round = find(win, "New round", pyatspi.ROLE_PUSH_BUTTON)
    if not check(None not in (seed, answer, new_round), "the seed, answer box and \"New round\" are named"):
        return

    def mark():
        return next((n.name for n in descendants(win, True) if n.getRole() == pyatspi.ROLE_LABEL
                     and (n.name.startswith("Right.") or n.name.startswith("Wrong."))), None)

    def answer_with(text):
        answer.queryEditableText().setTextContents(text)
        button = find(win, "Answer", pyatspi.ROLE_PUSH_BUTTON, showing_only=True)
        if check(button is not None, '"Answer" is there'):
            press(button)
        return wait_for(mark, 5)

    seed.queryEditableText().setTextContents("12345")
    press(new_round)
    check(wait_for(lambda: find(win, "Question 1 of 10 (seed 12345)", pyatspi.ROLE_LABEL)) is not None,
          "a new round starts with the typed seed")
    wrong = answer_with("Zz")
    check(wrong is not None and wrong.startswith("Wrong. The answer is "), f"a wrong answer is marked wrong with the answer ({wrong})")
    check(find(win, "Score: 0 of 1", pyatspi.ROLE_LABEL) is not None, 'the score reads "Score: 0 of 1"')
    key = wrong.split("\n")[0][len("Wrong. The answer is "):].rstrip(".") if wrong else ""
    press(new_round)  # the same seed: the same first question
    wait_for(lambda: mark() is None)
    right = answer_with(key)
    check(right == "Right.", f'the answer read from the mark, typed for the same seed, is marked "Right." ({right})')
    check(find(win, "Score: 1 of 1", pyatspi.ROLE_LABEL) is not None, 'the score reads "Score: 1 of 1"')
    close = find(win, "Close", pyatspi.ROLE_PUSH_BUTTON)
    if close is not None:
        press(close)


def press_named(node, action_name):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if check(action_name in names, f'"{node.name}" offers {action_name} (has {names})'):
        action.doAction(names.index(action_name))


def check_print_support_not_loaded(pid, when):
    """The print dialog's library is opened on the first print, never before."""
    with open(f"/proc/{pid}/maps") as maps:
        loaded = "libQt6PrintSupport" in maps.read()
    check(not loaded, f"Qt's print support is not loaded {when}")


def main():
    launcher = start_bus()
    if not check(launcher is not None, "the accessibility bus starts"):
        return 1
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    process, app = start_program(PROGRAM)
    try:
        if not check(app is not None, "the program appears on the accessibility bus with its main window"):
            return 1
        main_window = window(app, "Vorelle")
        check_print_support_not_loaded(process.pid, "at start")
        check_tab_walk(main_window)
        check_tabs(app, main_window)
        check_solvers(app, main_window)
        check_amounts_and_calculators(app, main_window)
        check_tutorials(app, main_window)
        check_practice(app, main_window)
        check_print_support_not_loaded(process.pid, "after a round of practice")
        check_colour_by(app, main_window)
        nuclides_walk.check(sys.modules[__name__], app, main_window)
        plots_walk.check_plot(sys.modules[__name__], app, main_window)
        __import__("naming_walk").check_name_and_draw(sys.modules[__name__], app, main_window, process.pid)
    finally:
        status = stop(process)
    check(status == 0, f"SIGTERM ends the program with status 0 (got {status})")
    check_termination_with_message_box()
    launcher.terminate()
    print(f"{len(failures)} failure(s)", flush=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
