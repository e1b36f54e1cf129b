"""The windows of the nucleus as a screen reader meets them, through AT-SPI only.

Called by walk.py with itself (for its helpers), the program and its main
window:
  - the View menu's "Isotopes…" opens the isotopes of the element the periodic
    table's panel shows, as a named table with readable cells, and works the
    relative atomic mass from the abundances;
  - "Chart of the Nuclides…" opens the chart with the focus on it; the arrow
    keys move its cursor cell by cell and its description reads the cell
    ("Carbon-14, β− decay, half-life 5,700 years"); Enter shows the details
    and the decay chain;
  - "Radioactive Decay…" takes a half-life from a nuclide, works a problem and
    lists the uranium-238 series.
"""

import pyatspi

KEY_RIGHT = 0xFF53
KEY_UP = 0xFF52
KEY_RETURN = 0xFF0D
KEY_ESCAPE = 0xFF1B


def open_from_view_menu(w, main, caption):
    view = w.find(main, "View")
    if not w.check(view is not None and view.parent.getRole() == pyatspi.ROLE_MENU_BAR, 'the menu bar has "View"'):
        return False
    action = view.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    for name in ("ShowMenu", "Press"):
        if name in names:
            action.doAction(names.index(name))
            break
    item = w.wait_for(lambda: w.find(view, caption, pyatspi.ROLE_MENU_ITEM))
    if w.check(item is not None, f'"View" offers "{caption}"'):
        w.press(item)
    pyatspi.Registry.generateKeyboardEvent(KEY_ESCAPE, None, pyatspi.KEY_SYM)  # any menu left open
    return item is not None


def labelled_by(node):
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY and relation.getNTargets() > 0:
            return relation.getTarget(0).name.replace("&", "").rstrip(":")
    return None


def names_under(w, node):
    return [n.name for n in w.descendants(node)]


def close(w, app, win, caption):
    button = w.find(win, "Close", pyatspi.ROLE_PUSH_BUTTON, showing_only=True)
    if w.check(button is not None, f'"{caption}" has "Close"'):
        w.press(button)
        w.wait_for(lambda: w.window(app, caption) is None)


def check_isotopes(w, app, main):
    strip = w.find(main, "Pages", pyatspi.ROLE_PAGE_TAB_LIST)
    w.press(next(t for t in w.children(strip) if t.name == "Periodic Table"))
    carbon = w.wait_for(lambda: w.find(main, "Carbon", pyatspi.ROLE_PUSH_BUTTON, showing_only=True))
    if not w.check(carbon is not None, 'the periodic table shows the button "Carbon"'):
        return
    w.press(carbon)
    if not open_from_view_menu(w, main, "Isotopes…"):
        return
    win = w.wait_for(lambda: w.window(app, "Isotopes"))
    if not w.check(win is not None, '"Isotopes…" opens "Isotopes"'):
        return
    w.check_no_owner("Isotopes")
    table = w.wait_for(lambda: w.find(win, "Isotopes of Carbon", pyatspi.ROLE_TABLE))
    if w.check(table is not None, 'the window shows the table "Isotopes of Carbon" (the element the panel shows)'):
        cells = w.wait_for(lambda: names_under(w, table) if "C-14" in names_under(w, table) else None) or []
        for text in ("Half-life", "C-12", "C-14", "5,700 years", "stable", "β− 100 %"):
            w.check(text in cells, f'the isotopes table reads "{text}"')
    for name in ("Descending", "Copy"):
        w.check(w.find(win, name) is not None, f'"Isotopes" has the control "{name}"')
    # A combo box is named by its current choice; its label reaches a reader
    # through the labelled-by relation.
    labels = [labelled_by(n) for n in w.descendants(win) if n.getRole() == pyatspi.ROLE_COMBO_BOX]
    for name in ("Element", "Sort by"):
        w.check(name in labels, f'"Isotopes" has a combo box labelled "{name}" ({labels})')
    mean = w.find(win, "Relative atomic mass from abundances", pyatspi.ROLE_PUSH_BUTTON)
    if w.check(mean is not None, '"Isotopes" has "Relative atomic mass from abundances"'):
        w.press(mean)
        told = w.wait_for(lambda: next((n.name for n in w.descendants(win) if n.getRole() == pyatspi.ROLE_LABEL
                                        and n.name.startswith("Relative atomic mass of Carbon")), None))
        w.check(told is not None and "12.011" in told, f"the mean from the abundances is read beside 12.011 ({told})")
    close(w, app, win, "Isotopes")


def check_chart(w, app, main):
    caption = "Chart of the Nuclides"
    if not open_from_view_menu(w, main, "Chart of the Nuclides…"):
        return
    win = w.wait_for(lambda: w.window(app, caption))
    if not w.check(win is not None, f'"Chart of the Nuclides…" opens "{caption}"'):
        return
    w.check_no_owner(caption)
    chart = w.wait_for(lambda: w.find(win, "Chart of the nuclides"))
    if not w.check(chart is not None, 'the window holds "Chart of the nuclides"'):
        return
    w.check(bool(w.wait_for(lambda: w.has(chart, pyatspi.STATE_FOCUSED))), "the chart has the focus when the window opens")
    start = "Carbon-14, β− decay, half-life 5,700 years"
    w.check(bool(w.wait_for(lambda: chart.description == start)), f'the chart reads its cursor cell "{start}" ({chart.description!r})')
    pyatspi.Registry.generateKeyboardEvent(KEY_RIGHT, None, pyatspi.KEY_SYM)
    right = w.wait_for(lambda: chart.description.startswith("Carbon-15, β− decay, half-life"))
    w.check(bool(right), f'Right moves one neutron on: "{chart.description}"')
    pyatspi.Registry.generateKeyboardEvent(KEY_UP, None, pyatspi.KEY_SYM)
    up = w.wait_for(lambda: chart.description.startswith("Nitrogen-16, β− decay, half-life"))
    w.check(bool(up), f'Up moves one proton on: "{chart.description}"')
    pyatspi.Registry.generateKeyboardEvent(KEY_RETURN, None, pyatspi.KEY_SYM)
    details = w.wait_for(lambda: next((n for n in w.descendants(win) if n.getRole() == pyatspi.ROLE_LABEL
                                       and n.name.startswith("Nitrogen-16 (N-16)")), None))
    w.check(details is not None, "Enter shows the details of nitrogen-16")
    chain = w.find(win, "Decay chain")
    w.check(chain is not None and bool(w.wait_for(lambda: "O-16" in names_under(w, chain))),
            "the decay chain of nitrogen-16 ends at oxygen-16")
    close(w, app, win, caption)


def check_decay(w, app, main):
    caption = "Radioactive Decay"
    if not open_from_view_menu(w, main, "Radioactive Decay…"):
        return
    win = w.check_focus_on_open(app, caption, "Nuclide", "Radioactive Decay…")
    if win is None:
        return
    w.check_no_owner(caption)
    boxes = {name: w.find(win, name, pyatspi.ROLE_TEXT) for name in
             ("Nuclide", "N0 (at the start)", "N (left after the time t)", "t (time passed)", "T½ (half-life)")}
    if not w.check(None not in boxes.values(), f"the decay calculator's boxes are named ({list(boxes)})"):
        return
    boxes["Nuclide"].queryEditableText().setTextContents("U-238")
    w.press(w.find(win, "Use its half-life", pyatspi.ROLE_PUSH_BUTTON))
    half_life = w.wait_for(lambda: w.text_of(boxes["T½ (half-life)"]))
    w.check(bool(half_life) and half_life.startswith("4.463"), f"the half-life of U-238 is filled in ({half_life!r})")
    boxes["N0 (at the start)"].queryEditableText().setTextContents("100")
    boxes["t (time passed)"].queryEditableText().setTextContents(half_life or "")
    w.press(w.find(win, "Calculate", pyatspi.ROLE_PUSH_BUTTON))
    left = w.wait_for(lambda: w.text_of(boxes["N (left after the time t)"]) == "50.0")
    w.check(bool(left), f'one half-life leaves "50.0" ({w.text_of(boxes["N (left after the time t)"])!r})')
    constant = next((n for n in w.descendants(win) if n.getRole() == pyatspi.ROLE_LABEL
                     and n.name.startswith("Decay constant λ")), None)
    w.check(constant is not None, "the decay constant is read")
    w.press(w.find(win, "Show the decay chain of the nuclide", pyatspi.ROLE_PUSH_BUTTON))
    chain = w.find(win, "Decay chain")
    series = w.wait_for(lambda: "Pb-206" in names_under(w, chain)) if chain is not None else None
    w.check(bool(series), "the uranium-238 series is listed down to Pb-206")
    close(w, app, win, caption)


def check(w, app, main):
    check_isotopes(w, app, main)
    check_chart(w, app, main)
    check_decay(w, app, main)
