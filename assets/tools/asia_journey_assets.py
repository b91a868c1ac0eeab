#!/usr/bin/env python3
"""Writes the Asia Journey's sample layouts into assets/src/asia_journey/.

The board holds 376 tiles on a snake of rows of eight from the top: the start
tile, then normal points, coin points every fifth tile, chests every
thirteenth, buildings 0..6 (tile types 3..9) and the final tile (type 10).
The first tiles are laid out so that the first rolls reach a coin point, a
chest and building 0 (tile 7). Run it from the repository root after changing
it and check the output in.
"""
import json
import os

OUT = os.path.join("assets", "src", "asia_journey")
SHEET = "asia_journey/asia_journey_sheet.plist"
TILES = 376
COLS = 8
ROW_GAP = 120
INNER_HEIGHT = (TILES + COLS - 1) // COLS * ROW_GAP + 400
BUILDINGS = {7: 3, 60: 4, 110: 5, 160: 6, 210: 7, 260: 8, 320: 9}
FIRST_TILES = {1: 1, 2: 2, 3: 1, 4: 2, 5: 1, 6: 2, 16: 2}


def tile_type(t):
    if t == TILES - 1:
        return 10
    if t in BUILDINGS:
        return BUILDINGS[t]
    if t in FIRST_TILES:
        return FIRST_TILES[t]
    if t % 13 == 0:
        return 2
    if t % 5 == 0:
        return 1
    return 0


def tile_position(t):
    row, col = divmod(t, COLS)
    if row % 2:
        col = COLS - 1 - col
    return [80 + col * 80, INNER_HEIGHT - 200 - row * ROW_GAP]


def text(name, pos, value="", size=28, **extra):
    node = {"type": "text", "name": name, "position": pos, "text": value, "fontSize": size}
    node.update(extra)
    return node


def button(name, pos, size=(100, 100), children=None, **extra):
    node = {"type": "button", "name": name, "position": pos, "size": list(size)}
    if children:
        node["children"] = children
    node.update(extra)
    return node


def node(name, pos=(0, 0), children=None, **extra):
    n = {"type": "node", "name": name, "position": list(pos)}
    if children:
        n["children"] = children
    n.update(extra)
    return n


def sprite(name, pos, frame, **extra):
    n = {"type": "sprite", "name": name, "position": list(pos), "frame": frame}
    n.update(extra)
    return n


def write(name, root, timeline=None, sheets=True):
    doc = {}
    if sheets:
        doc["spriteSheets"] = [SHEET]
    doc["root"] = root
    if timeline is not None:
        doc["timeline"] = timeline
    with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=1, ensure_ascii=False)
        f.write("\n")


def popup_timeline(duration=100, opening=20, closing=(80, 100)):
    keys = [[0, 0.5], [opening, 1], [closing[0], 1], [closing[1], 0.5]]
    return {"duration": duration, "tracks": [{"path": "Holder_panel", "property": "scale", "keys": keys}]}


def mask():
    return {"type": "panel", "name": "Mask_dim", "size": [720, 1280], "touchEnabled": True, "swallow": True}


def popup(panel_children, holder_children=None, duration=100):
    holder = [node("Panel_main", children=panel_children)] + (holder_children or [])
    return {"type": "node", "name": "root", "size": [720, 1280],
            "children": [mask(), node("Holder_panel", (360, 640), holder)]}


def board():
    tiles = []
    for t in range(1, TILES):
        kind = tile_type(t)
        children = []
        if kind == 0:
            children.append(sprite("Sprite_level_coins_icon", (0, 20), "asia_journey/coin.png", visible=False))
        elif 3 <= kind <= 10:
            children.append(sprite("Sprite_building", (0, 30), "asia_journey/building_%d.png" % (kind - 3)))
        if kind == 10:
            children += [
                {"type": "loadingbar", "name": "LoadingBar_bonus", "position": [0, -50], "frame": "asia_journey/bar.png",
                 "percent": 0},
                text("Text_bonus", (0, -50), "0/100", 22),
                sprite("Sprite_bonus_full", (60, -50), "asia_journey/spark.png", visible=False),
                node("Node_bonus_hint", (0, 90), [text("Text", (0, 0), "", 22)]),
                node("Node_bonus_target", (0, 30)),
            ]
        tiles.append({"type": "node", "name": "Node_item_%d" % (t - 1), "position": tile_position(t), "size": [70, 70],
                      "customProperty": str(kind), "children": children})
    start = {"type": "node", "name": "Node_journey_start", "position": tile_position(0), "size": [70, 70],
             "customProperty": "-1"}
    token = node("Node_journey_token", tile_position(0), [sprite("Sprite_token", (0, 30), "asia_journey/token.png")])
    scroll = {"type": "scrollview", "name": "ScrollView_map", "size": [720, 1280], "innerSize": [720, INNER_HEIGHT],
              "direction": "vertical", "bounce": False,
              "children": [start, node("Node_journey_tiles", children=tiles), token]}

    def offer(name, pos):
        return node(name, pos, [
            button("Button_booster", (0, 0), children=[
                node("Sprite_main", children=[node("Node_dice_panel", (0, -40), [text("Text_time", (0, 0), "", 20)])]),
                node("Node_running", children=[node("Node_countdown", (0, -40), [text("Text_time", (0, 0), "", 20)])]),
            ]),
            node("Node_options", (90, 0), [text("Text", (0, 0), "", 20)]),
        ])

    top = node("Node_top", (0, 1180), [
        button("Button_close", (660, 0), (80, 80)),
        button("Button_help", (60, 0), (80, 80)),
        node("Node_goal", (360, 0)),
        text("Text_title", (360, 40), "", 32),
        node("Node_extra_coins", (480, -60), [text("Text_extra_coins", (0, 0), "+0K", 24)]),
        text("Text_build", (240, -60), "", 22),
    ])
    dice = node("Node_dice_panel", (560, 120), [
        node("Node_dice_state", children=[sprite("Sprite_dice_back", (0, 0), "asia_journey/panel.png")]),
        button("Button_roll", (0, 0), (140, 140)),
        node("Node_die", (0, 10), [sprite("Sprite_die_face", (0, 0), "asia_journey/die_plain_7.png")]),
        text("Text_dice_count", (50, -50), "0", 26),
        text("Text_roll", (0, -80), "", 22),
    ])
    ticket = node("Node_ticket_panel", (160, 120), [
        node("Node_ticket_state", children=[sprite("Sprite_ticket_back", (0, 0), "asia_journey/panel.png")]),
        {"type": "loadingbar", "name": "LoadingBar_tickets", "position": [0, 40], "frame": "asia_journey/bar.png",
         "percent": 0},
        text("Text_tickets", (0, 40), "0/12", 22),
        text("Text_caption", (0, 80), "", 22),
        button("Button_play", (0, -20), (160, 70)),
        button("Button_back", (-110, -20), (70, 70)),
    ])
    build = node("Node_build_panel", (360, 120), [
        node("Node_build_state", children=[sprite("Sprite_build_back", (0, 0), "asia_journey/panel.png")]),
        button("Button_build", (0, 0), (140, 140)),
        node("Node_buildings", (0, 10), [sprite("Sprite_building_%d" % b, (0, 0), "asia_journey/building_%d.png" % b,
                                                visible=False) for b in range(8)]),
        text("Text_extra_coins", (0, 90), "+0K", 22),
        text("Text_build", (0, -80), "", 22),
    ])
    root = {"type": "node", "name": "root", "size": [720, 1280], "children": [
        scroll, top, dice, ticket, build,
        offer("Holder_extra_coins_offer", (80, 1000)),
        offer("Holder_super_dice_offer", (80, 880)),
        node("Holder_task_icon", (640, 1000), task_icon_children()),
        node("Node_tip", (560, 280), [text("Text", (0, 0), "", 22)]),
        button("Button_guide", (360, 640), (120, 120)),
    ]}
    timeline = {"duration": 136, "tracks": [
        {"path": "Node_top", "property": "position", "keys": [[0, [0, 1380]], [35, [0, 1180]], [102, [0, 1180]],
                                                               [136, [0, 1380]]]},
        {"path": "", "property": "opacity", "keys": [[0, 0], [20, 255], [102, 255], [136, 0]]},
    ]}
    write("board.csb", root, timeline)


def tile_timelines():
    point = {"duration": 20, "tracks": [
        {"path": "Sprite_level_coins_icon", "property": "visible", "keys": [[0, False], [1, True]]},
        {"path": "Sprite_level_coins_icon", "property": "scale", "keys": [[1, 0], [20, 1]]}]}
    write("tile_point.csb", node("root"), point, sheets=False)
    for b in range(7):
        grown = {"duration": 49, "tracks": [
            {"path": "Sprite_building", "property": "color", "keys": [[0, [150, 150, 150]], [49, [255, 255, 255]]]}]}
        write("building_tile_%d.csb" % b, node("root"), grown, sheets=False)
    final = {"duration": 101, "tracks": [
        {"path": "Sprite_building", "property": "scale", "keys": [[0, 1], [50, 1.3], [101, 1]]}]}
    write("final_tile.csb", node("root"), final, sheets=False)
    parts = {"duration": 370, "tracks": [
        {"path": "Sprite_token", "property": "position", "keys": [[0, [0, 30]], [40, [0, 40]], [80, [0, 30]]]},
        {"path": "Node_dice_state", "property": "opacity", "keys": [[0, 255], [250, 255], [350, 255], [370, 120]]},
        {"path": "Node_ticket_state", "property": "scale", "keys": [[0, 1], [21, 1.1], [50, 1.1], [70, 1]]},
        {"path": "Node_build_state", "property": "visible", "keys": [[0, False], [2, True]]},
        {"path": "Sprite_die_face", "property": "rotation", "keys": [[0, 0], [18, 360], [40, 0], [58, 360], [70, 0]]}]}
    write("board_parts.csb", node("root"), parts, sheets=False)
    arrival = {"duration": 95, "tracks": [{"path": "Sprite_ring", "property": "scale", "keys": [[0, 0.2], [95, 1.5]]},
                                         {"path": "Sprite_ring", "property": "opacity", "keys": [[0, 255], [95, 0]]}]}
    write("arrival.csb", node("root", children=[sprite("Sprite_ring", (0, 0), "asia_journey/spark.png")]), arrival)
    coins = {"duration": 75, "tracks": [{"path": "Text", "property": "position", "keys": [[0, [0, 20]], [75, [0, 90]]]}]}
    write("tile_coins.csb", node("root", children=[sprite("Sprite_coin", (0, 0), "asia_journey/coin.png"),
                                                   text("Text", (0, 20), "", 26)]), coins)
    for name in ("extra_coins_offer.csb", "super_dice_offer.csb"):
        write(name, node("root"), {"duration": 0, "tracks": []}, sheets=False)


def popups():
    shop_box = lambda: node("Sprite_board_background", (0, 0), [
        node("Holder_title", (0, 260)),
        text("Text_message", (0, 260), "", 36),
        text("Text_shop_desc", (0, 180), "", 24),
        text("Text_shop_note", (0, -250), "", 20),
    ] + [node("Node_item_%d" % i, (-200 + 200 * i, 0), [
        button("Button_pay", (0, -80), (150, 70)),
        node("Holder_pack_label", (0, 60), [text("Text_value", (0, 0), "", 22)]),
    ]) for i in range(3)])
    for name in ("shop_dice.csb", "shop_super_dice.csb"):
        root = {"type": "node", "name": "root", "size": [720, 1280], "children": [
            mask(), node("Holder_panel", (360, 640), [button("Button_close", (280, 300), (80, 80)), shop_box()])]}
        write(name, root, popup_timeline())
    rewards = [node("Holder_pack_reward%d" % k, (-240 + 80 * k, 0)) for k in range(7)]
    confirm = lambda: button("Button_confirm", (0, -220), (220, 80), [text("Text", (0, 0), "", 26)])
    for name in ("shop_extra_coins_complete.csb", "shop_super_dice_complete.csb"):
        write(name, popup([text("Text_message", (0, 260), "", 36), text("Text_desc", (0, 160), "", 24), confirm()] + rewards),
              popup_timeline())
    write("shop_complete_dice.csb",
          popup([text("Text_message", (0, 260), "", 36), text("Text_desc", (0, 160), "", 24), confirm(),
                 sprite("Sprite_dice_face", (0, 20), "asia_journey/die_plain_5.png")],
                [button("Button_close", (280, 300), (80, 80))]), popup_timeline())
    write("restart.csb",
          popup([text("Text_message", (0, 260), "", 36), text("Text_desc", (0, 120), "", 24), confirm()],
                [button("Button_close", (280, 300), (80, 80))]), popup_timeline())
    result = popup([text("Text_message", (0, 260), "", 36), text("Text_desc", (0, 160), "", 24),
                    {"type": "bmtext", "name": "Text_extra_total", "position": [0, 80], "text": ""},
                    {"type": "bmtext", "name": "Text_amount", "position": [0, 0], "text": "0"},
                    button("Button_confirm", (0, -220), (220, 80), [text("Text_progress_tip", (0, 0), "", 26)])])
    write("result.csb", result, popup_timeline(290, 20, (255, 290)))
    chest = {"type": "node", "name": "root", "size": [720, 1280], "children": [
        mask(),
        node("Node_lantern", (360, 700), [sprite("Sprite_chest", (0, 0), "asia_journey/chest.png"),
                                          node("Node_chest_reward", (0, 40), [node("Node_reward")])]),
        button("Button_claim", (360, 640), (720, 1280)),
    ]}
    write("chest_open.csb", chest, {"duration": 150, "tracks": [
        {"path": "Node_lantern", "property": "scale", "keys": [[0, 0.2], [40, 1], [100, 1], [150, 0.2]]}]})
    helper = {"type": "node", "name": "root", "size": [720, 1280], "children": [
        mask(), node("Holder_panel", (360, 640), [
            button("Button_close", (280, 420), (80, 80)), node("Holder_title", (0, 420)),
            text("Text_message", (0, 420), "", 36), text("Text_help_chests", (0, 200), "", 24),
            text("Text_help_merge", (0, 0), "", 24), text("Text_help_build", (0, -200), "", 24)])]}
    write("help.csb", helper, {"duration": 140, "tracks": [
        {"path": "Holder_panel", "property": "scale", "keys": [[0, 0.5], [20, 1], [120, 1], [140, 0.5]]}]})


def icon_and_row():
    write("icon.csb", node("root"), {"duration": 180, "tracks": [
        {"path": "Button_booster", "property": "scale", "keys": [[0, 1], [90, 1.1], [180, 1]]}]}, sheets=False)
    row = {"type": "node", "name": "root", "children": [node("Panel_main", children=[
        text("Text_title", (0, 30), "", 24),
        text("Text_tickets", (120, 0), "0/12", 22),
        {"type": "loadingbar", "name": "Bar_tickets", "position": [0, 0], "frame": "asia_journey/bar.png", "percent": 0},
        node("Sprite_ready", (150, 20), [text("Text_count", (0, 0), "0", 20)]),
        node("Node_fill", (-111, 0), [sprite("Sprite_armed", (0, 0), "asia_journey/token.png")]),
    ])]}
    write("win_row.csb", row, {"duration": 275, "tracks": [
        {"path": "Panel_main", "property": "position", "keys": [[0, [-600, 0]], [30, [0, 0]]]}]})


def building_panel():
    die_area = node("Node_dice_area", (560, 160), [
        node("Node_dice_count", (50, -50), [sprite("Sprite_dice_count", (0, 0), "asia_journey/panel.png")]),
        button("Button_roll", (0, 0), (140, 140)),
        node("Node_die", (0, 10), [sprite("Sprite_dice_face", (0, 0), "asia_journey/die_plain_7.png")]),
        node("Node_total_coins", (0, 130), [text("Text_desc", (0, 0), "", 22)]),
        text("Text_dice_pack", (50, -50), "0", 26),
    ])
    ticket_area = node("Node_ticket_panel", (160, 160), [
        text("Text_give_up", (0, 90), "", 22),
        button("Button_jigsaw_play", (0, -20), (160, 70), [text("Text", (0, 0), "", 24)]),
        {"type": "loadingbar", "name": "Bar_jigsaw_tickets", "position": [0, 40], "frame": "asia_journey/bar.png", "percent": 0},
        text("Text_progress", (0, 40), "0/12", 22),
    ])
    bar = node("Node_building_bar", (360, 560), [
        {"type": "loadingbar", "name": "LoadingBar_progress", "position": [0, 0], "frame": "asia_journey/bar.png", "percent": 0},
        node("Node_building_progress", (120, 0), [sprite("Sprite_building_point", (0, 0), "asia_journey/spark.png")]),
        sprite("Sprite_plus_one", (120, 30), "asia_journey/spark.png", visible=False),
        text("Text_progress", (0, 0), "0/60", 22),
    ])
    countdown = node("Holder_enter_countdown", (600, 900), [
        button("Button_booster", (0, 0), (100, 100)),
        node("Node_countdown", (0, -60), [text("Text_time", (0, 0), "", 20)]),
        node("Node_reward_bubble", (-150, 0), [text("Text_info_caption", (0, 60), "", 20)] +
             [node("Node_item_%d" % i, (-60 + 60 * i, 0)) for i in range(3)]),
    ])
    root = {"type": "node", "name": "root", "size": [720, 1280], "children": [
        {"type": "panel", "name": "Mask_dim", "size": [720, 1280], "touchEnabled": True, "swallow": True},
        node("Frame_today", (360, 800), [sprite("Sprite_frame", (0, 0), "asia_journey/panel.png")]),
        sprite("Sprite_building", (360, 800), "asia_journey/building_0.png"),
        text("Text_building_name", (360, 1000), "", 30),
        node("Node_reward_box", (360, 660), [text("Text_amount", (0, 0), "", 24)]),
        bar, die_area, ticket_area, countdown,
        button("Button_close", (660, 1200), (80, 80)),
        button("Button_merge_help", (60, 1200), (80, 80)),
        node("Holder_task_icon", (640, 1040), task_icon_children()),
    ]}
    write("building_panel.csb", root, {"duration": 620, "tracks": [
        {"path": "Sprite_building", "property": "scale", "keys": [[0, 0.8], [20, 1], [420, 1], [500, 1.2], [570, 1]]},
        {"path": "", "property": "opacity", "keys": [[0, 0], [20, 255], [600, 255], [620, 0]]}]})
    write("die_area.csb", node("root"), {"duration": 21, "tracks": [
        {"path": "Button_roll", "property": "scale", "keys": [[0, 0.8], [1, 0.8], [21, 1]]}]}, sheets=False)
    write("ticket_area.csb", node("root"), {"duration": 70, "tracks": [
        {"path": "Button_jigsaw_play", "property": "scale", "keys": [[0, 1], [21, 1.1], [50, 1.1], [70, 1]]}]}, sheets=False)
    write("die_face.csb", node("root"), {"duration": 78, "tracks": [
        {"path": "Sprite_dice_face", "property": "rotation", "keys": [[20, 0], [38, 360], [60, 0], [78, 360]]}]}, sheets=False)
    write("enter_countdown.csb", node("root"), {"duration": 220, "tracks": [
        {"path": "Button_booster", "property": "scale", "keys": [[0, 1], [110, 1.1], [220, 1]]}]}, sheets=False)
    helper = {"type": "node", "name": "root", "size": [720, 1280], "children": [
        mask(), node("Holder_panel", (360, 640), [
            button("Button_close", (280, 420), (80, 80)), node("Holder_title", (0, 420)),
            text("Text_message", (0, 420), "", 36), text("Text_help_chests", (0, 200), "", 24),
            text("Text_help_merge", (0, 0), "", 24), text("Text_help_build", (0, -200), "", 24)])]}
    write("build_help.csb", helper, {"duration": 140, "tracks": [
        {"path": "Holder_panel", "property": "scale", "keys": [[0, 0.5], [20, 1], [120, 1], [140, 0.5]]}]})


def task_icon_children():
    tip = lambda name, pos: node(name, pos, [node("Node_tip_text", children=[text("Text_tip", (0, 0), "", 20)])], scale=0)
    return [node("Node_lantern", children=[button("Button_booster", (0, 0), (110, 110), [
        node("Sprite_last_day_badge", (0, -50), [
            text("Text_task_label", (0, 30), "", 18),
            {"type": "loadingbar", "name": "LoadingBar_progress", "position": [0, 0], "frame": "asia_journey/bar.png", "percent": 0},
            text("Text_progress", (0, 0), "0/0", 18),
            sprite("Sprite_task_expired", (40, 0), "asia_journey/spark.png", visible=False)]),
        sprite("Sprite_task_warning", (40, 40), "asia_journey/spark.png", visible=False)])]),
        tip("Node_board_tip", (-150, 0)), tip("Node_panel_tip", (-150, -60))]


def tasks():
    card = node("Node_task_card", (0, 60), [
        text("Text_desc", (0, 60), "", 24),
        node("Node_task_order", (-200, 60), [text("Text", (0, 0), "", 20)]),
        node("Node_building_bar", (0, 0), [
            {"type": "loadingbar", "name": "LoadingBar_progress", "position": [0, 0], "frame": "asia_journey/bar.png", "percent": 0},
            text("Text_progress", (0, 0), "0/0", 20)]),
        sprite("Sprite_dice_face", (-220, 0), "asia_journey/die_plain_5.png"),
    ])
    countdown = node("Node_countdown", (0, -80), [node("Node_time_box", children=[
        text("Text", (0, 0), "", 22),
        node("Node_glows", children=[sprite("Sprite_glow_a", (0, 0), "asia_journey/spark.png"),
                                     sprite("Sprite_glow_b", (0, 0), "asia_journey/spark.png")])])])
    box = node("Sprite_board_background", (360, 640), [
        text("Text_message", (0, 300), "", 36),
        node("Node_task_head", (0, 220), [text("Text_shop_desc", (0, 0), "", 22)]),
        node("Sprite_colour", (180, -160), [text("Text_reward_label", (0, 40), "", 20), node("Bubble_source")]),
        card, countdown,
        button("Button_task_claim", (0, -260), (220, 80), [text("Text", (0, 0), "", 26)]),
    ])
    root = {"type": "node", "name": "root", "size": [720, 1280], "children": [
        mask(), node("Holder_panel", (360, 640), [button("Button_close", (280, 330), (80, 80))]), box]}
    write("task.csb", root, popup_timeline())
    write("task_countdown.csb", node("root"), {"duration": 1, "tracks": []}, sheets=False)
    write("task_icon.csb", node("root"), {"duration": 100, "tracks": [
        {"path": "Node_lantern", "property": "scale", "keys": [[0, 1], [50, 1.15], [100, 1]]}]}, sheets=False)
    write("task_expired.csb",
          popup([text("Text_message", (0, 260), "", 36), text("Text_expired", (0, 140), "", 24),
                 text("Text_expired_note", (0, 60), "", 22),
                 button("Button_confirm", (0, -220), (220, 80), [text("Text", (0, 0), "", 26)])],
                [button("Button_close", (280, 300), (80, 80))]),
          {"duration": 140, "tracks": [
              {"path": "Holder_panel", "property": "scale", "keys": [[0, 0.5], [20, 1], [120, 1], [140, 0.5]]}]})


def sheet():
    names = ["coin", "bar", "panel", "token", "spark", "chest"]
    names += ["building_%d" % b for b in range(8)]
    names += ["die_%s_%d" % (s, f) for s in ("plain", "super", "final", "final_super") for f in range(8)]
    frames = ["asia_journey/%s.png" % n for n in names] + ["disassembler/someone/unusual/you_e_business.png"]
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
           '<plist version="1.0">', "<dict>", "    <key>frames</key>", "    <dict>"]
    for i, frame in enumerate(frames):
        x, y = (i % 8) * 32, (i // 8 % 4) * 32
        out += ["        <key>%s</key>" % frame, "        <dict>",
                "            <key>frame</key>", "            <string>{{%d,%d},{32,32}}</string>" % (x, y),
                "            <key>offset</key>", "            <string>{0,0}</string>",
                "            <key>rotated</key>", "            <false/>",
                "            <key>sourceColorRect</key>", "            <string>{{0,0},{32,32}}</string>",
                "            <key>sourceSize</key>", "            <string>{32,32}</string>", "        </dict>"]
    out += ["    </dict>", "    <key>metadata</key>", "    <dict>", "        <key>format</key>", "        <integer>2</integer>",
            "        <key>textureFileName</key>", "        <string>asia_journey_sheet.png</string>", "    </dict>",
            "</dict>", "</plist>"]
    with open(os.path.join(OUT, "asia_journey_sheet.plist"), "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    board()
    tile_timelines()
    popups()
    icon_and_row()
    building_panel()
    tasks()
    sheet()
