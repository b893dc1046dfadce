"""Screen templates of the hero collection: the hero tab, the hero card, the hero detail with its
skill entry, the level-up result, the summon and unlock notices and the unlock entry.

    python3 menu/hero/dev/make_hero_ui.py     # from the repository root; rewrites the files

Coordinates are the UI's: reference units, y down. The tab's numbers are the ones its code
relies on: cards in rows of four, 408 units a row, the first dividing line 508 units below the
top of the unlocked section, cards outside the slots drawn at 0.9.
"""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "..", "resources", "UI")
INK, LIGHT, DEEP = "#2B1D14", "#FFF8E7", "#5A3718"

CARD_W, CARD_H = 250, 368
ROW_PITCH, TITLE_H = 408, 120


def node(name, rect=None, comps=(), children=(), active=True, stretch=None, template=None):
    n = {"name": name}
    if template:
        n["template"] = template
    if stretch is not None:
        n["stretch"] = stretch
    elif rect is not None:
        n["rect"] = rect
    if not active:
        n["active"] = False
    if comps:
        n["components"] = list(comps)
    if children:
        n["children"] = list(children)
    return n


def at(x, y, w, h, anchor=(0.5, 0), pivot=(0.5, 0)):
    """A rectangle at (x, y) from an anchor point (top centre by default)."""
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "pos": [x, y], "size": [w, h]}


def image(sprite, raycast=False, sliced=False, color=None, aspect=False, **extra):
    c = {"type": "Image", "sprite": sprite, "raycastTarget": raycast}
    if sliced:
        c["imageType"] = "Sliced"
    if color:
        c["color"] = color
    if aspect:
        c["preserveAspect"] = True
    c.update(extra)
    return c


def text(size, color=INK, align="MiddleCenter", bold=True, wrap=False, outline=None, value=""):
    c = {"type": "Text", "text": value, "fontSize": size, "bold": bold, "alignment": align,
         "color": color, "raycastTarget": False, "wrap": wrap}
    if outline:
        c["outline"] = outline
        c["outlineColor"] = INK
    return c


def label(name, rect, size, color=INK, **kw):
    return node(name, rect, [text(size, color, **kw)])


def button(name, rect, colour, caption_size=34, caption="", active=True, extra_children=(), grey=False,
           cancel=False):
    look = image(f"Atlas/Common/Button{colour}", raycast=True, sliced=True)
    if grey:
        look["grey"] = True  # the look of a button that cannot do its job yet (it still answers)
    comps = [look, {"type": "Button"}]
    if cancel:
        comps.append({"type": "FocusCancelItem"})  # Escape and the pad's B press it
    return node(name, rect, comps,
                [node("Label", stretch=[10, 4, 10, 12], comps=[text(caption_size, LIGHT, outline=2, value=caption)]),
                 *extra_children], active=active)


def write(name, tree):
    with open(os.path.join(ROOT, name + ".json"), "w") as f:
        json.dump(tree, f, indent=1, ensure_ascii=False)
        f.write("\n")


# ---- the hero card (250 x 368) ---------------------------------------------------------------

def hero_card():
    bar_y = 300
    progress = node("ObjProgress", at(0, bar_y, 230, 52), children=[
        node("BarBg", stretch=[30, 6, 0, 6], comps=[image("Atlas/HeroUI/BarBg", sliced=True)]),
        node("ImgProgress", stretch=[36, 12, 6, 12],
             comps=[image("Atlas/HeroUI/BarFill", imageType="Filled", fillMethod="Horizontal", fillAmount=0.5)]),
        node("ImgProgressComplete", stretch=[36, 12, 6, 12], comps=[image("Atlas/HeroUI/BarFull")], active=False),
        label("TxtProgress", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                              "pos": [15, 0], "size": [-30, 0]}, 28, LIGHT, outline=2, value="0/10"),
        node("ObjImgPuzzle", at(0, -2, 56, 56, (0, 0), (0, 0)), [image("Atlas/RewardIcon/Puzzle", aspect=True)]),
        node("ObjImgSummon", at(0, -2, 56, 56, (0, 0), (0, 0)), [image("Atlas/HeroUI/Summon", aspect=True)], active=False),
        node("ObjImgUpgrade", at(0, -2, 56, 56, (0, 0), (0, 0)), [image("Atlas/HeroUI/Upgrade", aspect=True)], active=False,
             children=[node("Upgrade1", at(-14, 0, 28, 28), [image("Atlas/HeroUI/Upgrade", aspect=True)]),
                       node("Upgrade2", at(14, 0, 28, 28), [image("Atlas/HeroUI/Upgrade", aspect=True)])]),
        node("ObjEffMaxLevel", stretch=[-10, -10, -10, -10], comps=[image("Atlas/HeroUI/Glow")], active=False),
    ])
    buttons = node("Buttons", at(0, bar_y - 6, 240, 64), [
        {"type": "HorizontalLayoutGroup", "spacing": 8, "childAlignment": "MiddleCenter",
         "childControlWidth": False, "childControlHeight": False}], [
        button("ObjLevelUp", at(0, 0, 116, 64), "Green", 26, active=False, extra_children=[]),
        button("ObjInfo", at(0, 0, 116, 64), "Blue", 28, active=False),
        button("ObjUse", at(0, 0, 116, 64), "Yellow", 28, active=False),
        button("ObjRemove", at(0, 0, 116, 64), "Red", 28, active=False),
    ])
    # The level-up button's caption is the gold cost.
    buttons["children"][0]["children"][0]["name"] = "TxtLevelUpCostGold"
    return node("HeroCard", {"size": [CARD_W, CARD_H]}, [{"type": "HeroCard"}], [
        node("ObjEff", stretch=[-22, -22, -22, -22], comps=[image("Atlas/HeroUI/Glow")], active=False),
        node("ImgBG", stretch=[0, 0, 0, 0], comps=[image("Atlas/HeroCardBG/Common", raycast=True, sliced=True)]),
        node("ImgBGPattern", stretch=[20, 20, 20, 90], comps=[image("Atlas/HeroCardBG/Pattern_Common")]),
        node("ImgHero", at(0, 28, 200, 200), [image("Atlas/Hero/200001_2", aspect=True)]),
        node("ImgHeroAttribute", at(14, 14, 64, 64, (0, 0), (0, 0)), [image("Atlas/Attribute/Physics", aspect=True)]),
        node("ObjImgSpecial", at(-10, 10, 60, 60, (1, 0), (1, 0)), [image("Atlas/HeroUI/Special", aspect=True)], active=False),
        node("goStreamer", at(-6, 176, 116, 60, (0, 0), (0, 0)), [image("Atlas/HeroUI/Streamer")], active=False,
             children=[label("Label", stretch_rect(), 26, LIGHT, outline=2, value="UP")]),
        node("ObjCanUse", stretch=[0, 0, 0, 0], children=[
            label("TxtLevel", at(0, 236, 230, 52), 36, DEEP, value="LV.1")]),
        node("ObjUnLock", stretch=[0, 0, 0, 0], active=False, children=[
            label("ObjTxtSummon", at(0, 236, 236, 52), 30, "#3B7D22", value=""),
            label("ObjTxtUnlock", at(0, 236, 236, 52), 28, DEEP, value="")]),
        node("ObjLock", stretch=[0, 0, 0, 0], active=False, children=[
            node("ImgLock", at(0, 80, 96, 96), [image("Atlas/HeroUI/Lock", aspect=True)]),
            # Inside the card's inner panel, with room for two lines ("Clear chapter" / "10").
            label("TxtUnlockGoal", at(0, 236, 196, 120), 26, DEEP, wrap=True, value="")]),
        node("ObjUnKnown", stretch=[0, 0, 0, 0], active=False, children=[
            node("ImgQuestion", at(0, 60, 128, 128), [image("Atlas/HeroUI/Question", aspect=True)])]),
        progress,
        buttons,
    ])


def stretch_rect():
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "pos": [-6, -2], "size": [-12, -4]}


# ---- the hero tab -------------------------------------------------------------------------------

def section(name, title, cards, lines):
    grid = node(cards, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, CARD_H]}, [
        {"type": "GridLayoutGroup", "cellSize": [CARD_W, CARD_H], "spacing": [14, ROW_PITCH - CARD_H],
         "constraintCount": 4, "childAlignment": "UpperLeft", "padding": [19, 0, 19, 0], "fitContent": True}])
    return node(name, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, 600]}, [
        {"type": "VerticalLayoutGroup", "spacing": 0, "padding": [0, 0, 0, 20], "childAlignment": "UpperCenter",
         "childControlWidth": True, "childControlHeight": False, "fitContent": True}], [
        node("Title", {"size": [1040, TITLE_H]}, [{"type": "LayoutElement", "preferredHeight": TITLE_H}], [
            node("Ribbon", at(0, 20, 640, 84), [image("Atlas/Common/PanelWood", sliced=True)], children=[
                label("TxtTitle", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "pos": [0, -3],
                                   "size": [-24, -6]}, 40, LIGHT, outline=3, value=title)])]),
        grid,
    ] + ([node("Lines", stretch=[0, 0, 0, 0], comps=[{"type": "LayoutElement", "ignoreLayout": True}])] if lines else []))


def hero_view():
    slots = [node(f"Slot{i}", at(-405 + 270 * i, 0, CARD_W, CARD_H), [image("Atlas/HeroUI/SlotEmpty", sliced=True)])
             for i in range(4)]
    scroll = node("Scroll", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0], "pos": [0, 500],
                             "size": [0, -500]}, [
        {"type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport", "vertical": True,
         "horizontal": False}], [
        node("Viewport", stretch=[0, 0, 0, 0], comps=[{"type": "Mask"}, {"type": "EmptyGraphic"}], children=[
            node("Content", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, 1000]}, [
                {"type": "VerticalLayoutGroup", "spacing": 10, "padding": [0, 0, 0, 60], "childAlignment": "UpperCenter",
                 "childControlWidth": True, "childControlHeight": False, "fitContent": True}], [
                section("ObjHeroUnlock", "UI_HERO_VIEW_UNLOCKED", "TransUnlockHero", True),
                section("ObjHeroLock", "UI_HERO_VIEW_LOCKED", "TransLockHero", False),
            ])])])
    return node("HeroView", stretch=[0, 0, 0, 0], comps=[{"type": "HeroView"}], children=[
        # A tap on the background ends a swap selection. One sky behind the whole collection, so
        # the home page's horizon never draws a line across the scrolling cards.
        node("Background", stretch=[0, 0, 0, 0], comps=[
            {"type": "Image", "sprite": "Atlas/Common/White", "color": "#7FD1FF"},
            {"type": "Button", "transition": "None"}]),
        node("Header", at(0, 10, 880, 90), [image("Atlas/Common/PanelWood", sliced=True)], children=[
            label("TxtTitle", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "pos": [0, -3],
                               "size": [0, -6]}, 46, LIGHT, outline=3, value="UI_MAIN_HERO_BATTLE_TEAM")]),
        scroll,
        # After the collection, so a battle card dragged down draws above it.
        node("BattleSlots", at(0, 116, 1080, CARD_H), children=slots),
        node("TransEffHidePos", at(0, 500, 10, 10)),
    ])


def dividing_line():
    return node("HeroDividingLine", at(0, 0, 960, 16, (0.5, 0), (0.5, 0.5)), [image("Atlas/HeroUI/Line")])


# ---- dialogs ------------------------------------------------------------------------------------

def panel(name, w, h, children, y=0):
    return node(name, at(0, y, w, h, (0.5, 0.5), (0.5, 0.5)), [image("Atlas/Common/Panel", raycast=True, sliced=True)],
                children)


def title_ribbon(name="TxtCardName", w=700):
    return node("Ribbon", at(0, -50, w, 130), [image("Atlas/Common/ButtonBlue", sliced=True)], children=[
        label(name, {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "pos": [0, -7],
                     "size": [-40, -14]}, 54, LIGHT, outline=3)])


def close_button():
    # The dialog's back: Escape and the pad's B press it (the focus layer's cancel item).
    return node("BtnClose", at(-12, -12, 100, 100, (1, 0), (1, 0)),
                [image("Atlas/Common/ButtonRed", raycast=True, sliced=True), {"type": "Button"},
                 {"type": "FocusCancelItem"}],
                [label("Label", stretch_rect(), 56, LIGHT, outline=3, value="X")])


def stat(name, y, key):
    return node(name, at(0, y, 600, 60, (0, 0), (0, 0)), children=[
        label("TxtName", at(0, 0, 210, 60, (0, 0), (0, 0)), 34, DEEP, align="MiddleLeft", value=key),
        label("TxtValue", at(210, 0, 220, 60, (0, 0), (0, 0)), 40, INK, align="MiddleLeft"),
        label("TxtAdd", at(430, 0, 120, 60, (0, 0), (0, 0)), 40, "#3B7D22", align="MiddleLeft")])


def hero_info_dialog():
    skills = node("TransSkill", at(0, 860, 880, 150), [
        {"type": "HorizontalLayoutGroup", "spacing": 10, "childAlignment": "MiddleCenter",
         "childControlWidth": False, "childControlHeight": False}])
    tips = node("goTips", at(0, 0, 600, 260, (0, 0), (0.5, 1)), [image("Atlas/Common/PanelWood", raycast=True, sliced=True)], [
        label("txtTips", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "pos": [0, 20], "size": [-40, 120]},
              32, LIGHT, wrap=True, bold=False),
        label("ObjTxtLevel", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "pos": [0, 140], "size": [-40, 44]},
              30, "#FFC93C"),
        node("ObjAncilly", at(0, 186, 560, 64), [
            {"type": "HorizontalLayoutGroup", "spacing": 8, "childAlignment": "MiddleCenter",
             "childControlWidth": False, "childControlHeight": False}]),
    ], active=False)
    bottom_y = 1110
    content = panel("Content", 960, 1400, [
        title_ribbon(),
        close_button(),
        node("TransHeroCard", at(-280, 110, CARD_W, CARD_H)),
        node("ImgAttributeIcon", at(440, 110, 72, 72, (0, 0), (0, 0)), [image("Atlas/Attribute/Physics", aspect=True)]),
        label("TxtAttribute", at(526, 110, 380, 72, (0, 0), (0, 0)), 40, INK, align="MiddleLeft"),
        node("Stats", at(380, 0, 560, 420, (0, 0), (0, 0)), children=[
            stat("Attack", 200, "UI_HERO_INFO_ATTACK"), stat("Speed", 270, "UI_HERO_INFO_INTERVAL"),
            stat("Range", 340, "UI_HERO_INFO_RANGE")]),
        node("RectContent1", at(0, 500, 880, 330), [image("Atlas/Common/ListItem", sliced=True)], children=[
            label("TxtHeroDetail", stretch_rect_pad(24), 32, INK, align="UpperLeft", wrap=True, bold=False)]),
        label("TxtSkillTitle", at(0, 820, 880, 40), 34, DEEP, value="UI_HERO_INFO_SKILLS"),
        skills,
        node("RectContent2", at(0, bottom_y, 880, 180), children=[
            button("ObjBtn", at(0, 20, 460, 130), "Yellow", 44, grey=True, extra_children=[
                node("ObjImgPuzzle", at(-170, 0, 70, 70, (0.5, 0.5), (0.5, 0.5)), [image("Atlas/RewardIcon/Puzzle", aspect=True)])]),
            button("ObjBtnCanUp", at(0, 20, 460, 130), "Green", 44, extra_children=[
                node("ObjImgUpPuzzle", at(-170, 0, 70, 70, (0.5, 0.5), (0.5, 0.5)), [image("Atlas/HeroUI/Upgrade", aspect=True)])],
                   active=False),
            label("TxtFull", at(0, 40, 800, 90), 48, "#D99E1C", outline=3, value="UI_HERO_INFO_FULL"),
            label("TxtLockText", at(0, 40, 800, 90), 38, DEEP, wrap=True),
        ]),
        tips,
    ], y=0)
    # The buttons' captions are the costs.
    for b in content["children"][9]["children"][:2]:
        b["children"][0]["name"] = "TxtCost" if b["name"] == "ObjBtn" else "TxtCanUpCost"
        b["children"][0]["stretch"] = [110, 4, 20, 12]
    return node("HeroInfoDialog", stretch=[0, 0, 0, 0], comps=[{"type": "HeroInfoDialog"}], children=[content])


def stretch_rect_pad(p):
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "pos": [0, 0], "size": [-2 * p, -2 * p]}


def skill_entry():
    return node("SkillDetail", {"size": [116, 146]}, [{"type": "EmptyGraphic"}, {"type": "Button", "transition": "None"}], [
        node("ImgFrame", at(0, 0, 116, 116), [image("Atlas/HeroUI/SkillFrame_1")]),
        node("ImgSkill", at(0, 10, 96, 96), [image("Atlas/Skill/100001", aspect=True)]),
        label("TxtUnlockLevel", at(0, 114, 116, 34), 26, DEEP, value="Lv.1"),
    ])


def ancillary_icon():
    return node("HeroInfoAncillary", {"size": [64, 64]}, [image("Atlas/Hero/200001_2", aspect=True)])


def hero_level_up_dialog():
    content = panel("Content", 900, 1160, [
        title_ribbon("TxtTitle", 640),
        node("TransHeroCard", at(0, 110, CARD_W, CARD_H)),
        node("ObjSpecial", at(150, 100, 80, 80), [image("Atlas/HeroUI/Special", aspect=True)], active=False),
        label("TxtHeroName", at(0, 490, 800, 64), 48, INK),
        label("TxtAttackRange", at(0, 556, 800, 50), 34, DEEP),
        node("Attack", at(0, 612, 800, 64), children=[
            label("TxtName", at(-230, 0, 300, 64), 36, DEEP, align="MiddleRight", value="UI_HERO_INFO_ATTACK"),
            label("TxtAttackPower", at(10, 0, 140, 64), 44, INK, align="MiddleCenter"),
            label("TxtAttackPowarAdd", at(170, 0, 200, 64), 44, "#3B7D22", align="MiddleLeft")]),
        node("Speed", at(0, 676, 800, 56), children=[
            label("TxtName", at(-230, 0, 300, 56), 32, DEEP, align="MiddleRight", value="UI_HERO_INFO_INTERVAL"),
            label("TxtAttackSpeed", at(10, 0, 140, 56), 36, INK),
            label("TxtAttackSpeedAdd", at(170, 0, 200, 56), 36, "#3B7D22", align="MiddleLeft")]),
        node("RectContent", at(0, 750, 820, 250), [image("Atlas/Common/ListItem", sliced=True)], children=[
            node("ObjSkill", stretch=[0, 0, 0, 0], active=False, children=[
                node("ImgBg", at(20, 60, 130, 130, (0, 0), (0, 0)), [image("Atlas/HeroUI/SkillFrame_1")]),
                node("ImgSkill", at(31, 71, 108, 108, (0, 0), (0, 0)), [image("Atlas/Skill/100001", aspect=True)]),
                node("ObjImgUnLock", at(20, 14, 300, 40, (0, 0), (0, 0)), children=[
                    label("Label", at(0, 0, 300, 40, (0, 0), (0, 0)), 30, "#D99E1C", align="MiddleLeft",
                          value="UI_HERO_LEVELUP_NEW_SKILL")]),
                label("TxtDetails", at(170, 60, 620, 170, (0, 0), (0, 0)), 32, INK, align="UpperLeft", wrap=True, bold=False)])]),
        button("BtnClose", at(0, 1020, 360, 120), "Green", 44, caption="UI_HERO_LEVELUP_OK", cancel=True),
    ])
    return node("HeroLevelUpDialog", stretch=[0, 0, 0, 0], comps=[{"type": "HeroLevelUpDialog"}], children=[
        content])


def hero_summon_dialog():
    content = panel("Content", 860, 1040, [
        title_ribbon("TxtTitle", 620),
        node("Glow", at(0, 70, 460, 460), [image("Atlas/HeroUI/Glow")]),
        node("TransHeroCard", at(0, 120, CARD_W, CARD_H)),
        node("AnimArrowAnim", at(0, 470, 80, 80), [image("Atlas/HeroUI/Summon", aspect=True)]),
        label("TxtCardName", at(0, 560, 780, 70), 52, INK),
        node("Details", at(0, 640, 780, 220), [image("Atlas/Common/ListItem", sliced=True)], children=[
            label("TxtCardDetails", stretch_rect_pad(20), 32, INK, align="UpperLeft", wrap=True, bold=False)]),
        button("BtnClose", at(0, 890, 360, 120), "Green", 44, caption="UI_HERO_SUMMON_OK", cancel=True),
    ])
    return node("HeroSummonDialog", stretch=[0, 0, 0, 0], comps=[{"type": "HeroSummonDialog"}], children=[
        content])


def hero_unlock_dialog():
    content = panel("Content", 900, 1240, [
        title_ribbon("TxtTitle", 680),
        node("TransCards", at(0, 110, 820, 960), [
            {"type": "VerticalLayoutGroup", "spacing": 16, "childAlignment": "UpperCenter",
             "childControlWidth": False, "childControlHeight": False}]),
        button("BtnClose", at(0, 1090, 360, 120), "Green", 44, caption="UI_HERO_UNLOCK_OK", cancel=True),
    ])
    return node("HeroUnlockDialog", stretch=[0, 0, 0, 0], comps=[{"type": "HeroUnlockDialog"}], children=[
        content])


def hero_unlock_entry():
    return node("HeroUnlock", {"size": [820, 200]}, [{"type": "HeroUnlock"}], [
        node("ImgBG", stretch=[0, 0, 0, 0], comps=[image("Atlas/HeroCardBG/Common", sliced=True)]),
        node("ImgHero", at(28, 20, 160, 160, (0, 0), (0, 0)), [image("Atlas/Hero/200001_2", aspect=True)]),
        label("TxtHeroName", at(210, 18, 580, 52, (0, 0), (0, 0)), 42, INK, align="MiddleLeft"),
        # Three lines of description fit inside the frame.
        label("TxtHeroDetail", at(210, 72, 580, 106, (0, 0), (0, 0)), 28, DEEP, align="UpperLeft", wrap=True, bold=False),
    ])


def main():
    os.makedirs(os.path.join(ROOT, "Parts"), exist_ok=True)
    write("HeroView", hero_view())
    write("Parts/HeroCard", hero_card())
    write("Parts/HeroDividingLine", dividing_line())
    write("HeroInfoDialog", hero_info_dialog())
    write("Parts/SkillDetail", skill_entry())
    write("Parts/HeroInfoAncillary", ancillary_icon())
    write("HeroLevelUpDialog", hero_level_up_dialog())
    write("HeroSummonDialog", hero_summon_dialog())
    write("HeroUnlockDialog", hero_unlock_dialog())
    write("Parts/HeroUnlock", hero_unlock_entry())


if __name__ == "__main__":
    main()
