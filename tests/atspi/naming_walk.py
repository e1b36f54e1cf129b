"""The "Name and Draw" window through AT-SPI alone: opened from the View menu,
a structure typed and answered, the names and formulas read from the labels,
the drawing's text alternative read, the locants switched off, and the drawing
module (RDKit) loaded only once a structure is drawn. walk.py calls
check_name_and_draw with itself, for its helpers and its list of failures."""

import pyatspi

from catalogue import tr

CAPTION = tr("WindowTitle", "Name and Draw")
CONTEXT = "namedraw::NameDrawWindow"  # the window's texts


def drawing_module_loaded(pid):
    with open(f"/proc/{pid}/maps") as maps:
        text = maps.read()
    return "libvorelle-draw.so" in text or "libRDKit" in text


def check_name_and_draw(walk, app, main, pid):
    check = walk.check
    check(not drawing_module_loaded(pid), "the drawing module (RDKit) is not loaded before a structure is drawn")
    view = walk.find(main, walk.VIEW)
    if not check(view is not None and view.parent.getRole() == pyatspi.ROLE_MENU_BAR, f'the menu bar has "{walk.VIEW}"'):
        return
    action = view.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("ShowMenu") if "ShowMenu" in names else 0)
    item_name = tr("app::ChemistryMain", "&Name and Draw…")
    item = walk.wait_for(lambda: walk.find(view, item_name, pyatspi.ROLE_MENU_ITEM))
    if not check(item is not None, f'"{walk.VIEW}" holds "{item_name}"'):
        return
    walk.press(item)
    win = walk.wait_for(lambda: walk.window(app, CAPTION))
    if not check(win is not None, f'"{item_name}" opens "{CAPTION}"'):
        return
    walk.check_no_owner(CAPTION)
    box_name, answer_name = tr(CONTEXT, "Formula, SMILES or name"), tr(CONTEXT, "Name and Draw")
    box = walk.find(win, box_name, pyatspi.ROLE_TEXT)
    answer = walk.find(win, answer_name, pyatspi.ROLE_PUSH_BUTTON)
    if not check(None not in (box, answer), f'the box "{box_name}" and the button "{answer_name}" are named'):
        return
    for english in ("Copy the systematic name", "Copy the retained name", "Copy the molecular formula",
                    "Copy the condensed formula", "Copy the InChIKey", "Copy steps", "Save SVG…", "Save PNG…", "Close"):
        name = tr(CONTEXT, english).rstrip("…")  # a button is named without its dots
        check(walk.find(win, name, pyatspi.ROLE_PUSH_BUTTON) is not None, f'the button "{name}" is there')
    steps_name = tr(CONTEXT, "Steps")
    check(walk.find(win, steps_name, pyatspi.ROLE_TEXT) is not None, f'the steps are a text named "{steps_name}"')

    box.queryEditableText().setTextContents("CH3CH(OH)CH3")
    walk.press(answer)
    def value(caption, text):
        return f"{tr(CONTEXT, caption)}: {text}"

    systematic = value("Systematic name", "propan-2-ol")
    named = walk.wait_for(lambda: walk.find(win, systematic, pyatspi.ROLE_LABEL))
    check(named is not None, f'the answer reads "{systematic}"')
    molecular = value("Molecular formula", "C3H8O")
    check(walk.find(win, molecular, pyatspi.ROLE_LABEL) is not None, f'the molecular formula is read as plain text, "{molecular}"')
    condensed = value("Condensed formula", "CH3CH(OH)CH3")
    check(walk.find(win, condensed, pyatspi.ROLE_LABEL) is not None, f'the condensed formula is read as plain text, "{condensed}"')
    drawing = tr(CONTEXT, "Drawing of %1", "propan-2-ol, CH3CH(OH)CH3")
    picture = walk.wait_for(lambda: walk.find(win, drawing))
    check(picture is not None, f'the drawing is read as "{drawing}"')
    check(drawing_module_loaded(pid), "the drawing module is loaded once a structure is drawn")
    steps = walk.find(win, steps_name, pyatspi.ROLE_TEXT)
    if steps is not None:
        text = steps.queryText()
        check("propan-2-ol" in text.getText(0, text.characterCount), "the steps end in the name")
    chain_name = tr(CONTEXT, "Number the chain")
    locants = walk.find(win, chain_name, pyatspi.ROLE_CHECK_BOX)
    if check(locants is not None, f'the check box "{chain_name}" is there'):
        walk.press_named(locants, "Toggle")
        check(walk.wait_for(lambda: not walk.has(locants, pyatspi.STATE_CHECKED), 5),
              f'"{chain_name}" is cleared through AT-SPI')

    # "%1 (reading stopped at character %2)": the words between the reason and the place.
    stopped_at = tr(CONTEXT, "%1 (reading stopped at character %2)").split("%1")[1].split("%2")[0]
    box.queryEditableText().setTextContents("CH3CH(OH")
    walk.press(answer)
    stopped = walk.wait_for(lambda: next((n for n in walk.descendants(win, True) if n.getRole() == pyatspi.ROLE_LABEL
                                          and stopped_at in n.name), None), 5)
    check(stopped is not None, "unreadable input says where reading stopped")
    close = walk.find(win, tr(CONTEXT, "Close"), pyatspi.ROLE_PUSH_BUTTON)
    if close is not None:
        walk.press(close)
