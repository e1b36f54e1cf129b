"""The "Name and Draw" window through AT-SPI alone: opened from the View menu,
a structure typed and answered, the names and formulas read from the labels,
the drawing's text alternative read, the locants switched off, and the drawing
module (RDKit) loaded only once a structure is drawn. walk.py calls
check_name_and_draw with itself, for its helpers and its list of failures."""

import pyatspi

CAPTION = "Name and Draw"


def drawing_module_loaded(pid):
    with open(f"/proc/{pid}/maps") as maps:
        text = maps.read()
    return "libvorelle-draw.so" in text or "libRDKit" in text


def check_name_and_draw(walk, app, main, pid):
    check = walk.check
    check(not drawing_module_loaded(pid), "the drawing module (RDKit) is not loaded before a structure is drawn")
    view = walk.find(main, "View")
    if not check(view is not None and view.parent.getRole() == pyatspi.ROLE_MENU_BAR, 'the menu bar has "View"'):
        return
    action = view.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("ShowMenu") if "ShowMenu" in names else 0)
    item = walk.wait_for(lambda: walk.find(view, "Name and Draw…", pyatspi.ROLE_MENU_ITEM))
    if not check(item is not None, '"View" holds "Name and Draw…"'):
        return
    walk.press(item)
    win = walk.wait_for(lambda: walk.window(app, CAPTION))
    if not check(win is not None, f'"Name and Draw…" opens "{CAPTION}"'):
        return
    walk.check_no_owner(CAPTION)
    box = walk.find(win, "Formula, SMILES or name", pyatspi.ROLE_TEXT)
    answer = walk.find(win, "Name and Draw", pyatspi.ROLE_PUSH_BUTTON)
    if not check(None not in (box, answer), 'the box "Formula, SMILES or name" and the button "Name and Draw" are named'):
        return
    for name in ("Copy the systematic name", "Copy the retained name", "Copy the molecular formula",
                 "Copy the condensed formula", "Copy the InChIKey", "Copy steps", "Save SVG", "Save PNG", "Close"):
        check(walk.find(win, name, pyatspi.ROLE_PUSH_BUTTON) is not None, f'the button "{name}" is there')
    check(walk.find(win, "Steps", pyatspi.ROLE_TEXT) is not None, 'the steps are a text named "Steps"')

    box.queryEditableText().setTextContents("CH3CH(OH)CH3")
    walk.press(answer)
    named = walk.wait_for(lambda: walk.find(win, "Systematic name: propan-2-ol", pyatspi.ROLE_LABEL))
    check(named is not None, 'the answer reads "Systematic name: propan-2-ol"')
    check(walk.find(win, "Molecular formula: C3H8O", pyatspi.ROLE_LABEL) is not None,
          'the molecular formula is read as plain text, "Molecular formula: C3H8O"')
    check(walk.find(win, "Condensed formula: CH3CH(OH)CH3", pyatspi.ROLE_LABEL) is not None,
          'the condensed formula is read as plain text, "Condensed formula: CH3CH(OH)CH3"')
    picture = walk.wait_for(lambda: walk.find(win, "Drawing of propan-2-ol, CH3CH(OH)CH3"))
    check(picture is not None, 'the drawing is read as "Drawing of propan-2-ol, CH3CH(OH)CH3"')
    check(drawing_module_loaded(pid), "the drawing module is loaded once a structure is drawn")
    steps = walk.find(win, "Steps", pyatspi.ROLE_TEXT)
    if steps is not None:
        text = steps.queryText()
        check("propan-2-ol" in text.getText(0, text.characterCount), "the steps end in the name")
    locants = walk.find(win, "Number the chain", pyatspi.ROLE_CHECK_BOX)
    if check(locants is not None, 'the check box "Number the chain" is there'):
        walk.press_named(locants, "Toggle")
        check(walk.wait_for(lambda: not walk.has(locants, pyatspi.STATE_CHECKED), 5),
              '"Number the chain" is cleared through AT-SPI')

    box.queryEditableText().setTextContents("CH3CH(OH")
    walk.press(answer)
    stopped = walk.wait_for(lambda: next((n for n in walk.descendants(win, True) if n.getRole() == pyatspi.ROLE_LABEL
                                          and "reading stopped at character" in n.name), None), 5)
    check(stopped is not None, "unreadable input says where reading stopped")
    close = walk.find(win, "Close", pyatspi.ROLE_PUSH_BUTTON)
    if close is not None:
        walk.press(close)
