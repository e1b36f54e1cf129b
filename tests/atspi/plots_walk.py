"""The plot window as a screen reader meets it, through AT-SPI only: opened
from the View menu, narrowed to lithium..neon by its range boxes (first ionisation energies), its plot
walked with the arrow keys, Home and End while the description names each
element and figure, and Enter showing the element in the periodic table."""

import pyatspi

from catalogue import element, tr

CAPTION = tr("WindowTitle", "Vorelle - Plot")
KEY_HOME, KEY_LEFT, KEY_RIGHT, KEY_END, KEY_RETURN = 0xFF50, 0xFF51, 0xFF53, 0xFF57, 0xFF0D


def check_plot(walk, app, main):
    check, find, wait_for = walk.check, walk.find, walk.wait_for
    view = find(main, walk.VIEW)
    if not check(view is not None and view.parent.getRole() == pyatspi.ROLE_MENU_BAR, f'the menu bar has "{walk.VIEW}"'):
        return
    action = view.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "ShowMenu" in names:
        action.doAction(names.index("ShowMenu"))
    item_name = tr("app::ChemistryMain", "&Plot properties…")
    item = wait_for(lambda: find(view, item_name, pyatspi.ROLE_MENU_ITEM))
    if not check(item is not None, f'"{walk.VIEW}" offers "{item_name}"'):
        return
    walk.press(item)
    win = wait_for(lambda: walk.window(app, CAPTION))
    if not check(win is not None, f'"{item_name}" opens "{CAPTION}"'):
        return
    walk.check_no_owner(CAPTION)

    def key(sym):
        pyatspi.Registry.generateKeyboardEvent(sym, None, pyatspi.KEY_SYM)

    # The range of atomic numbers, through the boxes' values: 3 (lithium) to 10 (neon).
    for english, value in (("To atomic number", 10), ("From atomic number", 3)):
        name = tr("plots::PlotWindow", english)
        box = find(win, name, pyatspi.ROLE_SPIN_BUTTON)
        if check(box is not None, f'the spin box "{name}" is there'):
            box.queryValue().currentValue = value
    title = tr("plots", "%1 against %2", tr("plotting", "First ionisation energy"), tr("plotting", "atomic number"))
    plot = wait_for(lambda: find(win, title))
    if not check(plot is not None, f'the plot is named "{title}"'):
        return
    plot.queryComponent().grabFocus()
    check(bool(wait_for(lambda: walk.has(plot, pyatspi.STATE_FOCUSED))), "the plot takes the focus")

    def after(sym, expected, what):
        key(sym)
        told = wait_for(lambda: plot.description == expected, 5)
        check(bool(told), f'{what}: the plot is described as "{expected}" ("{plot.description}")')

    def point(name, energy):
        """"Neon, first ionisation energy 2080.7 kJ/mol": the element table's
        figure, written as the detail panel writes it in every language."""
        return f'{element(name)}, {tr("plotting", "first ionisation energy")} {energy} kJ/mol'

    after(KEY_END, point("Neon", "2080.7"), "End")
    after(KEY_HOME, point("Lithium", "520.2"), "Home")
    after(KEY_RIGHT, point("Beryllium", "899.5"), "Right")
    after(KEY_RIGHT, point("Boron", "800.6"), "Right again")
    after(KEY_LEFT, point("Beryllium", "899.5"), "Left")
    check(find(win, point("Beryllium", "899.5"), pyatspi.ROLE_LABEL) is not None,
          "the status line says the same")
    key(KEY_RETURN)
    panel = f'{tr("ElementPanel", "Element Name:")} {element("Beryllium")}'
    shown = wait_for(lambda: find(main, panel, pyatspi.ROLE_LABEL))
    check(shown is not None, f'Enter shows beryllium in the periodic table\'s detail panel ("{panel}")')

    data_table = tr("plots::PlotWindow", "Data table")
    tab = find(win, data_table, pyatspi.ROLE_PAGE_TAB)
    if check(tab is not None, f'the plot window has the page "{data_table}"'):
        table = find(win, data_table, pyatspi.ROLE_TABLE)
        rows = table.queryTable().nRows if table is not None else -1
        check(rows == 8, f"the data table holds the eight plotted elements (has {rows})")
