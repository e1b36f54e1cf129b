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

from catalogue import element, figure, number, tr

KEY_RIGHT = 0xFF53
KEY_UP = 0xFF52
KEY_RETURN = 0xFF0D
KEY_ESCAPE = 0xFF1B


def open_from_view_menu(w, main, caption):
    view = w.find(main, w.VIEW)
    if not w.check(view is not None and view.parent.getRole() == pyatspi.ROLE_MENU_BAR, f'the menu bar has "{w.VIEW}"'):
        return False
    action = view.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    for name in ("ShowMenu", "Press"):
        if name in names:
            action.doAction(names.index(name))
            break
    item = w.wait_for(lambda: w.find(view, caption, pyatspi.ROLE_MENU_ITEM))
    if w.check(item is not None, f'"{w.VIEW}" offers "{caption}"'):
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


def close(w, app, win, caption, context):
    name = tr(context, "Close")
    button = w.find(win, name, pyatspi.ROLE_PUSH_BUTTON, showing_only=True)
    if w.check(button is not None, f'"{caption}" has "{name}"'):
        w.press(button)
        w.wait_for(lambda: w.window(app, caption) is None)


def check_isotopes(w, app, main):
    strip = w.find(main, w.PAGES, pyatspi.ROLE_PAGE_TAB_LIST)
    w.press(next(t for t in w.children(strip) if t.name == tr("ChemistryMain", "Periodic Table")))
    carbon_name = element("Carbon")
    carbon = w.wait_for(lambda: w.find(main, carbon_name, pyatspi.ROLE_PUSH_BUTTON, showing_only=True))
    if not w.check(carbon is not None, f'the periodic table shows the button "{carbon_name}"'):
        return
    w.press(carbon)
    item = tr("app::ViewMenu", "Isotopes…")
    if not open_from_view_menu(w, main, item):
        return
    caption = tr("WindowTitle", "Isotopes")
    win = w.wait_for(lambda: w.window(app, caption))
    if not w.check(win is not None, f'"{item}" opens "{caption}"'):
        return
    w.check_no_owner(caption)
    table_name = tr("nucleus::IsotopesWindow", "Isotopes of %1", carbon_name)
    table = w.wait_for(lambda: w.find(win, table_name, pyatspi.ROLE_TABLE))
    if w.check(table is not None, f'the window shows the table "{table_name}" (the element the panel shows)'):
        cells = w.wait_for(lambda: names_under(w, table) if "C-14" in names_under(w, table) else None) or []
        # The nucleus windows write their figures the language's way ("5.700" in German).
        for text in (tr("nucleus::IsotopesWindow", "Half-life"), "C-12", "C-14", tr("nuclides", "%1 years", figure("5,700")),
                     tr("nuclides", "stable"), "β− 100 %"):
            w.check(text in cells, f'the isotopes table reads "{text}"')
    for english in ("Descending", "Copy"):
        name = tr("nucleus::IsotopesWindow", english)
        w.check(w.find(win, name) is not None, f'"{caption}" has the control "{name}"')
    # A combo box is named by its current choice; its label reaches a reader
    # through the labelled-by relation.
    labels = [labelled_by(n) for n in w.descendants(win) if n.getRole() == pyatspi.ROLE_COMBO_BOX]
    for english in ("&Element:", "&Sort by:"):
        name = tr("nucleus::IsotopesWindow", english).rstrip(":")
        w.check(name in labels, f'"{caption}" has a combo box labelled "{name}" ({labels})')
    mean_name = tr("nucleus::IsotopesWindow", "&Relative atomic mass from abundances")
    mean = w.find(win, mean_name, pyatspi.ROLE_PUSH_BUTTON)
    if w.check(mean is not None, f'"{caption}" has "{mean_name}"'):
        w.press(mean)
        sentence = tr("nucleus::IsotopesWindow", "Relative atomic mass of %1 from the abundances of its isotopes in nature "
                      "(%n in all): Σ(abundance × mass) ÷ Σ abundance = %2.", carbon_name)
        start = sentence.split("(")[0]
        told = w.wait_for(lambda: next((n.name for n in w.descendants(win) if n.getRole() == pyatspi.ROLE_LABEL
                                        and n.name.startswith(start)), None))
        w.check(told is not None and number("12.011") in told,
                f"the mean from the abundances is read beside {number('12.011')} ({told})")
    close(w, app, win, caption, "nucleus::IsotopesWindow")


def check_chart(w, app, main):
    caption = tr("WindowTitle", "Chart of the Nuclides")
    item = tr("app::ViewMenu", "Chart of the Nuclides…")
    if not open_from_view_menu(w, main, item):
        return
    win = w.wait_for(lambda: w.window(app, caption))
    if not w.check(win is not None, f'"{item}" opens "{caption}"'):
        return
    w.check_no_owner(caption)
    chart_name = tr("nucleus::NuclideChart", "Chart of the nuclides")
    chart = w.wait_for(lambda: w.find(win, chart_name))
    if not w.check(chart is not None, f'the window holds "{chart_name}"'):
        return
    w.check(bool(w.wait_for(lambda: w.has(chart, pyatspi.STATE_FOCUSED))), "the chart has the focus when the window opens")

    def cell(nuclide, half_life="%3"):
        """The chart's spoken cell: "Carbon-14, β− decay, half-life 5,700 years"."""
        name, mass = nuclide.split("-")
        return tr("nuclides", "%1, %2, half-life %3", f"{element(name)}-{mass}", tr("nuclides", "β− decay"), half_life)

    start = cell("Carbon-14", tr("nuclides", "%1 years", figure("5,700")))
    w.check(bool(w.wait_for(lambda: chart.description == start)), f'the chart reads its cursor cell "{start}" ({chart.description!r})')
    pyatspi.Registry.generateKeyboardEvent(KEY_RIGHT, None, pyatspi.KEY_SYM)
    right = w.wait_for(lambda: chart.description.startswith(cell("Carbon-15").split("%3")[0]))
    w.check(bool(right), f'Right moves one neutron on: "{chart.description}"')
    pyatspi.Registry.generateKeyboardEvent(KEY_UP, None, pyatspi.KEY_SYM)
    up = w.wait_for(lambda: chart.description.startswith(cell("Nitrogen-16").split("%3")[0]))
    w.check(bool(up), f'Up moves one proton on: "{chart.description}"')
    pyatspi.Registry.generateKeyboardEvent(KEY_RETURN, None, pyatspi.KEY_SYM)
    heading = f'{element("Nitrogen")}-16 (N-16)'
    details = w.wait_for(lambda: next((n for n in w.descendants(win) if n.getRole() == pyatspi.ROLE_LABEL
                                       and n.name.startswith(heading)), None))
    w.check(details is not None, f'Enter shows the details of nitrogen-16 ("{heading}")')
    chain = w.find(win, tr("nucleus::DecayChainView", "Decay chain"))
    w.check(chain is not None and bool(w.wait_for(lambda: "O-16" in names_under(w, chain))),
            "the decay chain of nitrogen-16 ends at oxygen-16")
    close(w, app, win, caption, "nucleus::ChartWindow")


def check_decay(w, app, main):
    caption = tr("WindowTitle", "Radioactive Decay")
    item = tr("app::ViewMenu", "Radioactive Decay…")
    if not open_from_view_menu(w, main, item):
        return

    def name(english):
        return tr("nucleus::DecayWindow", english)

    win = w.check_focus_on_open(app, caption, name("Nuclide"), item)
    if win is None:
        return
    w.check_no_owner(caption)
    boxes = {english: w.find(win, name(english), pyatspi.ROLE_TEXT) for english in
             ("Nuclide", "N0 (at the start)", "N (left after the time t)", "t (time passed)", "T½ (half-life)")}
    if not w.check(None not in boxes.values(), f"the decay calculator's boxes are named ({[name(e) for e in boxes]})"):
        return
    boxes["Nuclide"].queryEditableText().setTextContents("U-238")
    w.press(w.find(win, name("Use its half-life"), pyatspi.ROLE_PUSH_BUTTON))
    half_life = w.wait_for(lambda: w.text_of(boxes["T½ (half-life)"]))
    w.check(bool(half_life) and half_life.startswith(number("4.463")), f"the half-life of U-238 is filled in ({half_life!r})")
    boxes["N0 (at the start)"].queryEditableText().setTextContents("100")
    boxes["t (time passed)"].queryEditableText().setTextContents(half_life or "")
    w.press(w.find(win, name("Calculate"), pyatspi.ROLE_PUSH_BUTTON))
    left = w.wait_for(lambda: w.text_of(boxes["N (left after the time t)"]) == number("50.0"))
    w.check(bool(left), f'one half-life leaves "{number("50.0")}" ({w.text_of(boxes["N (left after the time t)"])!r})')
    constant_start = name("Decay constant λ = ln 2 ÷ T½ = %1 s⁻¹").split("=")[0]
    constant = next((n for n in w.descendants(win) if n.getRole() == pyatspi.ROLE_LABEL
                     and n.name.startswith(constant_start)), None)
    w.check(constant is not None, f'the decay constant is read ("{constant_start}…")')
    w.press(w.find(win, name("Show the decay chain of the nuclide"), pyatspi.ROLE_PUSH_BUTTON))
    chain = w.find(win, tr("nucleus::DecayChainView", "Decay chain"))
    series = w.wait_for(lambda: "Pb-206" in names_under(w, chain)) if chain is not None else None
    w.check(bool(series), "the uranium-238 series is listed down to Pb-206")
    close(w, app, win, caption, "nucleus::DecayWindow")


def check(w, app, main):
    check_isotopes(w, app, main)
    check_chart(w, app, main)
    check_decay(w, app, main)
