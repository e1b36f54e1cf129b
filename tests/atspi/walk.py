#!/usr/bin/env python3
"""The program as a screen reader meets it, through AT-SPI only.

Started by tests/atspi/run inside a private X server and session bus, as
walk.py PROGRAM [LANGUAGE]. Starts the accessibility bus, then the program,
and works by accessible names, roles, states and actions alone, as assistive
technology does. The names are those of the program's language: English, or
with LANGUAGE (de, fr, es) the catalogue's translations (catalogue.py), so the
same walk proves every control named and operable in that language:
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

import catalogue

PROGRAM = os.path.abspath(sys.argv[1])
catalogue.use(sys.argv[2] if len(sys.argv) > 2 else "en")
from catalogue import tr, shown, element, number  # noqa: E402 (after the language is chosen)

import nuclides_walk
import plots_walk

WAIT = 20  # seconds for anything to appear
KEY_TAB = 0xFF09  # X keysym

# The texts below are English and turned into the language of the run by
# tr(context, english), from the program's catalogue (catalogue.py).
PAGE_TABS = {  # tab caption -> title of the page it shows
    tr("ChemistryMain", "Periodic Table"): tr("ChemistryMain", "Periodic Table"),
    tr("ChemistryMain", "Aromatic Hydrocarbons"): tr("ChemistryMain", "Aromatic Hydrocarbons"),
    tr("ChemistryMain", "Chem Equation Solvers"): tr("ChemistryMain", "Chemical Equation Solvers"),
    tr("ChemistryMain", "Chemistry Tutorials"): tr("ChemistryMain", "Chemistry Tutorials"),
    tr("ChemistryMain", "Chemical Study Sheets"): tr("ChemistryMain", "Chemical Study Sheets"),
    tr("ChemistryMain", "Molar Mass Calculator"): tr("ChemistryMain", "Molar Mass Calculator"),
    tr("ChemistryMain", "Calculating Molar Weight"): tr("ChemistryMain", "Calculating Molar Weight"),
}
WINDOW_TABS = {  # tab caption -> (window caption, first input box or None)
    tr("ChemistryMain", "Compound Name Searcher"): (tr("WindowTitle", "Compound Name Database Search "), tr("CompoundSearch", "Enter Search Here")),
    tr("ChemistryMain", "Compound Symbol Searcher"): (tr("WindowTitle", "Compound Symbol Search"), tr("CompoundSearch", "Enter Search Here")),
    tr("ChemistryMain", "Measurement Conversion"): (tr("WindowTitle", "Vorelle| Measurement Conversions = Distances"), None),
}
SOLVERS = {  # button on the solvers page -> (window caption, first input box)
    shown("MainPages", "Speed of Light to Wavelength and Frequency Relationship "):
        (tr("WindowTitle", "Speed of Light to Wavelength and Frequency Relationship "), tr("SolverWindow", "λ (wavelength)")),
    shown("MainPages", "Linear Momentum "): (tr("WindowTitle", "Linear Momentum"), tr("SolverWindow", "m (mass)")),
    shown("MainPages", "Charles' Law"): (tr("WindowTitle", "Charles' Law"), tr("SolverWindow", "V (volume)")),
    shown("MainPages", "Number of Moles"): (tr("WindowTitle", "Number of Moles"), tr("SolverWindow", "m (mass)")),
    shown("MainPages", "Electric Current "): (tr("WindowTitle", "Electric Current"), tr("SolverWindow", "q (charge)")),
    shown("MainPages", "Temperature in Kelvin from Degrees Celsius Conversion "):
        (tr("WindowTitle", "Temperature in Kelvin from Degrees Celsius Conversion "), tr("SolverWindow", "degrees Celsius")),
}
MAIN = tr("WindowTitle", "Vorelle")  # the main window's caption
PAGES = tr("ChemistryMain", "Pages")  # the tab strip
VIEW = tr("ChemistryMain", "&View")  # the menu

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
            if app.get_process_id() == process.pid and window(app, MAIN):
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
    strip = find(main, PAGES, pyatspi.ROLE_PAGE_TAB_LIST)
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
        inside = window_of(focused) is not None and window_of(focused).name == MAIN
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
    strip = find(main, PAGES, pyatspi.ROLE_PAGE_TAB_LIST)
    if not check(strip is not None, f'the tab strip is a page tab list named "{PAGES}"'):
        return
    tabs = children(strip)
    check([t.getRole() for t in tabs] == [pyatspi.ROLE_PAGE_TAB] * 10, "it holds ten page tabs")
    check([has(t, pyatspi.STATE_SELECTED) for t in tabs] == [True] + [False] * 9, "the first tab is selected at start")
    names = [t.name for t in tabs]
    check(sorted(names) == sorted(list(PAGE_TABS) + list(WINDOW_TABS)),
          f"the tabs read as the catalogue has them ({names})")
    first = tr("ChemistryMain", "Periodic Table")
    check(page_in_view(main) == [first], f"only the periodic table is showing at start ({page_in_view(main)})")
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
            if win is not None and caption == tr("ChemistryMain", "Compound Symbol Searcher"):
                check_suggestions(win)
            if win is not None:
                ok_name = tr("controls", "Press OK")
                ok = find(win, ok_name)
                if check(ok is not None, f'"{win_caption}" has "{ok_name}"'):
                    press(ok)
                    check(wait_for(lambda: window(app, win_caption) is None) is not None or window(app, win_caption) is None,
                          f'"{ok_name}" closes "{win_caption}"')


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
    # In a UTF-8 locale, so a caption such as "Lösungen" is printed as itself.
    utf8 = dict(os.environ, LC_ALL="C.UTF-8")
    tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True, env=utf8).stdout
    ids = [line.split()[0] for line in tree.splitlines() if f'"{caption}"' in line]
    if not check(bool(ids), f'the X window "{caption}" is found'):
        return
    for window_id in ids:
        owner = subprocess.run(["xprop", "-id", window_id, "WM_TRANSIENT_FOR"], capture_output=True, text=True).stdout
        check("not found" in owner, f'"{caption}" has no owner window ({owner.strip()})')


def check_suggestions(win):
    """Typed letters bring the name suggestions into the tree, with names in it."""
    pyatspi.Registry.generateKeyboardEvent(0, "Sodium", pyatspi.KEY_STRING)
    list_name = tr("CompoundSearch", "Name suggestions")
    found = wait_for(lambda: find(win, list_name, pyatspi.ROLE_LIST, showing_only=True))
    if check(found is not None, f'typing "Sodium" shows "{list_name}" in the search window\'s tree'):
        names = [c.name for c in children(found)]
        check(any(n.startswith("Sodium") for n in names), f"the suggestions read as names ({names[:3]}...)")
    pyatspi.Registry.generateKeyboardEvent(0xFF1B, None, pyatspi.KEY_SYM)  # Escape closes the list


def check_solvers(app, main):
    strip = find(main, PAGES, pyatspi.ROLE_PAGE_TAB_LIST)
    press(next(t for t in children(strip) if t.name == tr("ChemistryMain", "Chem Equation Solvers")))
    wait_for(lambda: page_in_view(main) == [tr("ChemistryMain", "Chemical Equation Solvers")])
    for button_name, (caption, box) in SOLVERS.items():
        button = wait_for(lambda: find(main, button_name, pyatspi.ROLE_PUSH_BUTTON, showing_only=True))
        if not check(button is not None, f'the solvers page shows "{button_name}"'):
            continue
        press(button)
        win = check_focus_on_open(app, caption, box, button_name)
        check_no_owner(caption)
        close = find(win, tr("SolverWindow", "Close"), pyatspi.ROLE_PUSH_BUTTON) if win else None
        if close is not None:
            press(close)
            wait_for(lambda: window(app, caption) is None)


def text_of(node):
    return node.queryText().getText(0, -1) if node is not None else None


def check_amounts_and_calculators(app, main):
    """The amounts below the balanced equation and the gas law and solutions
    calculators: opened from the solvers page, typed into and read through
    AT-SPI alone."""
    def quantity_box(symbol, quantity):
        return f'{symbol} ({tr("Relations", quantity)})'

    # Numbers are typed with the decimal sign of the language (a comma in
    # German, French and Spanish) and read back the same way.
    cases = (
        ("BalancerWindow", shown("MainPages", "Balance a Chemical Equation"), tr("WindowTitle", "Balance a Chemical Equation"),
         tr("BalancerWindow", "Unbalanced equation"),
         [(tr("BalancerWindow", "Unbalanced equation"), "C8H18 + O2 -> CO2 + H2O"), (tr("BalancerWindow", "Balance"), None),
          (tr("AmountsSection", "Amount of %1", "C8H18"), number("10.0"))],
         [(tr("AmountsSection", "Product %1", "CO2"), tr("Stoichiometry", "theoretical yield %1", number("30.8 g (0.700 mol)"))),
          (tr("AmountsSection", "Limiting reagent"), "C8H18")]),
        ("RelationWindow", shown("MainPages", "Ideal Gas Law"), tr("WindowTitle", "Ideal Gas Law"), quantity_box("P", "pressure"),
         [(quantity_box("P", "pressure"), number("100.")), (quantity_box("n", "amount of gas"), number("1.00")),
          (quantity_box("T", "temperature"), number("273.")),
          (tr("RelationWindow", "Calculate %1", tr("RelationWindow", "Ideal gas law")), None)],
         [(quantity_box("V", "volume"), number("22.7"))]),
        ("RelationWindow", shown("MainPages", "Solutions: Molarity and Dilution"), tr("WindowTitle", "Solutions: Molarity and Dilution"),
         tr("RelationWindow", "Formula of the solute"),
         [(tr("RelationWindow", "Formula of the solute"), "NaCl"), (quantity_box("V", "volume of solution"), number("250.")),
          (quantity_box("c", "molarity"), number("0.100")), (tr("RelationWindow", "Calculate %1", tr("RelationWindow", "Molarity")), None)],
         [(quantity_box("m", "mass of solute"), number("1.46"))]),
    )
    strip = find(main, PAGES, pyatspi.ROLE_PAGE_TAB_LIST)
    press(next(t for t in children(strip) if t.name == tr("ChemistryMain", "Chem Equation Solvers")))
    wait_for(lambda: page_in_view(main) == [tr("ChemistryMain", "Chemical Equation Solvers")])
    for context, button_name, caption, first_box, steps, answers in cases:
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
        close = find(win, tr(context, "Close"), pyatspi.ROLE_PUSH_BUTTON)
        if close is not None:
            press(close)
            wait_for(lambda: window(app, caption) is None)


def check_tutorials(app, main):
    strip = find(main, PAGES, pyatspi.ROLE_PAGE_TAB_LIST)
    press(next(t for t in children(strip) if t.name == tr("ChemistryMain", "Chemistry Tutorials")))
    for button_name, caption in ((shown("MainPages", "Phases / States of Matter"), tr("WindowTitle", "Vorelle Tutorials| Matter Phases")),
                                 (shown("MainPages", "How to balance Chemical Equations"),
                                  tr("WindowTitle", "Vorelle Tutorials| Balancing Chemical Equations"))):
        button = wait_for(lambda: find(main, button_name, pyatspi.ROLE_PUSH_BUTTON, showing_only=True))
        if check(button is not None, f'the tutorials page shows "{button_name}"'):
            press(button)
            check(wait_for(lambda: window(app, caption)) is not None, f'"{button_name}" opens "{caption}"')
            check_no_owner(caption)


def check_colour_by(app, main):
    """The View menu's "Colour by" recolours the periodic table: a reader learns
    each element's value from its button's description, and "Family (as
    designed)" takes the values away again."""
    strip = find(main, PAGES, pyatspi.ROLE_PAGE_TAB_LIST)
    press(next(t for t in children(strip) if t.name == tr("ChemistryMain", "Periodic Table")))
    fluorine_name = element("Fluorine")
    fluorine = wait_for(lambda: find(main, fluorine_name, pyatspi.ROLE_PUSH_BUTTON, showing_only=True))
    if not check(fluorine is not None, f'the periodic table shows the button "{fluorine_name}"'):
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
        view = find(main, VIEW)
        if not check(view is not None and view.parent.getRole() == pyatspi.ROLE_MENU_BAR, f'the menu bar has "{VIEW}"'):
            return
        open_menu(view)
        colour_by_name = tr("PeriodicPage", "&Colour by")
        colour_by = wait_for(lambda: find(view, colour_by_name))
        if not check(colour_by is not None, f'"{VIEW}" holds "{colour_by_name}"'):
            return
        open_menu(colour_by)
        item = wait_for(lambda: find(colour_by, caption))
        if check(item is not None, f'"{colour_by_name}" offers "{caption}"'):
            press(item)
        pyatspi.Registry.generateKeyboardEvent(0xFF1B, None, pyatspi.KEY_SYM)  # Escape any menu left open
        pyatspi.Registry.generateKeyboardEvent(0xFF1B, None, pyatspi.KEY_SYM)

    electronegativity = tr("ElementProperty", "Electronegativity (Pauling)")
    choose(electronegativity)
    # The value is the element table's figure, in the notation of the
    # language (a decimal comma in German), as the detail panel writes it.
    expected = f'{electronegativity}: {number("3.98")}'
    told = wait_for(lambda: fluorine.description == expected)
    check(bool(told), f'"{fluorine_name}" is described as "{expected}" ("{fluorine.description}")')
    choose(tr("PeriodicPage", "States at a temperature"))
    slider_name = tr("ColourViews", "Temperature in kelvin")
    slider = wait_for(lambda: find(main, slider_name, pyatspi.ROLE_SLIDER, showing_only=True))
    check(slider is not None, f'the states view shows the slider "{slider_name}"')
    mercury = find(main, element("Mercury"), pyatspi.ROLE_PUSH_BUTTON)
    expected = tr("ColourViews", "Phase at %1: ", "298 K") + tr("ElementValue", "liquid")
    told = wait_for(lambda: mercury.description == expected)
    check(bool(told), f'"{element("Mercury")}" is described as "{expected}" ("{mercury.description}")')
    family = tr("PeriodicPage", "Family (as designed)")
    choose(family)
    told = wait_for(lambda: fluorine.description == "")
    check(bool(told), f'"{family}" leaves "{fluorine_name}" without a value ("{fluorine.description}")')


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
        main = window(app, MAIN)
        strip = find(main, PAGES, pyatspi.ROLE_PAGE_TAB_LIST)
        press(next(t for t in children(strip) if t.name == tr("ChemistryMain", "Molar Mass Calculator")))
        symbol = wait_for(lambda: find(main, tr("MolarMassPage", "Enter Element Symbol"), pyatspi.ROLE_TEXT, showing_only=True))
        quantity = find(main, tr("MolarMassPage", "Enter Element Quantity"), pyatspi.ROLE_TEXT, showing_only=True)
        calculate = find(main, tr("MolarMassPage", "Calculate Molar Mass"), pyatspi.ROLE_PUSH_BUTTON, showing_only=True)
        if not check(None not in (symbol, quantity, calculate), "the calculator page shows its boxes and button"):
            stop(process)
            return
        symbol.queryEditableText().setTextContents("Ca")
        quantity.queryEditableText().setTextContents("2")
        press(calculate)
        title = tr("MolarMassPage", "Error - Called from %1 Function - Extract_Mass", "ChemistryMain")
        box = wait_for(lambda: next((n for n in children(app) if n.name == title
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
    menu_name = tr("ChemistryMain", "&Practice")
    menu = find(main, menu_name, pyatspi.ROLE_MENU_ITEM)
    if not check(menu is not None and menu.parent.getRole() == pyatspi.ROLE_MENU_BAR, f'the menu bar has the menu "{menu_name}"'):
        return
    item_name = tr("ChemistryMain", "Practice and Worksheets…")
    item = find(menu, item_name, pyatspi.ROLE_MENU_ITEM)
    if not check(item is not None, f'the "{menu_name}" menu has "{item_name}"'):
        return
    press(item)
    caption = tr("WindowTitle", "Vorelle - Practice")
    win = wait_for(lambda: window(app, caption))
    if not check(win is not None, f'"{item_name}" opens "{caption}"'):
        return
    check_no_owner(caption)
    for english in ("Molar mass of a formula", "Balancing equations", "Compound names and formulas", "Name the compound / Give the formula"):
        name = tr("Practice", english)
        box = find(win, name, pyatspi.ROLE_CHECK_BOX)
        if check(box is not None, f'the check box "{name}" is there'):
            if has(box, pyatspi.STATE_CHECKED):
                press_named(box, "Toggle")
    seed = find(win, tr("PracticeWindow", "Seed"), pyatspi.ROLE_TEXT)
    answer = find(win, tr("PracticeWindow", "Your answer"), pyatspi.ROLE_TEXT)
    new_round = find(win, tr("PracticeWindow", "New round"), pyatspi.ROLE_PUSH_BUTTON)
    if not check(None not in (seed, answer, new_round), "the seed, answer box and \"New round\" are named"):
        return
    right_mark = tr("Marking", "Right.")
    # "Wrong. The answer is %1.": the text before and after the answer.
    wrong_before, wrong_after = tr("Marking", "Wrong. The answer is %1.").split("%1")

    def mark():
        return next((n.name for n in descendants(win, True) if n.getRole() == pyatspi.ROLE_LABEL
                     and (n.name.startswith(right_mark) or n.name.startswith(wrong_before))), None)

    def answer_with(text):
        answer.queryEditableText().setTextContents(text)
        name = tr("PracticeWindow", "Answer")
        button = find(win, name, pyatspi.ROLE_PUSH_BUTTON, showing_only=True)
        if check(button is not None, f'"{name}" is there'):
            press(button)
        return wait_for(mark, 5)

    def score(right, asked):
        return tr("PracticeWindow", "Score: %1 of %2", right, asked)

    seed.queryEditableText().setTextContents("12345")
    press(new_round)
    question = tr("PracticeWindow", "Question %1 of %2 (seed %3)", 1, 10, 12345)
    check(wait_for(lambda: find(win, question, pyatspi.ROLE_LABEL)) is not None,
          f'a new round starts with the typed seed ("{question}")')
    wrong = answer_with("Zz")
    check(wrong is not None and wrong.startswith(wrong_before), f"a wrong answer is marked wrong with the answer ({wrong})")
    check(find(win, score(0, 1), pyatspi.ROLE_LABEL) is not None, f'the score reads "{score(0, 1)}"')
    first_line = wrong.split("\n")[0] if wrong else ""
    key = first_line[len(wrong_before):len(first_line) - len(wrong_after)] if first_line.endswith(wrong_after) else ""
    press(new_round)  # the same seed: the same first question
    wait_for(lambda: mark() is None)
    right = answer_with(key)
    check(right == right_mark, f'the answer "{key}" read from the mark, typed for the same seed, is marked "{right_mark}" ({right})')
    check(find(win, score(1, 1), pyatspi.ROLE_LABEL) is not None, f'the score reads "{score(1, 1)}"')
    close = find(win, tr("PracticeWindow", "Close"), pyatspi.ROLE_PUSH_BUTTON)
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
        main_window = window(app, MAIN)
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
    if catalogue.language != "en":
        # A text the catalogue lacks reaches a reader in English.
        for text in sorted(set(catalogue.missing)):
            check(False, f'the "{catalogue.language}" catalogue translates {text}')
    print(f"{len(failures)} failure(s)", flush=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
