"""The order from the title to the last coin, and a hand for each station.

Positions are logical points of the 1920 x 1080 view. Fixed things are placed where the
station's scene puts them (world units x 100 from the view's middle, y up, where its camera
stands still); things that move or that a zooming camera shifts are found by their colours in
the screenshot. Whether a touch took is checked on the screen where it shows, and otherwise on
the game's log (sushi.log in the data folder), never on the game's insides.
"""
import json
import math
import os
import time

import look
from screen import centre, blobs

VIEW_MID = (960.0, 540.0)


def world(x, y, size=5.4, cam=(0.0, 0.0)):
    """Logical view point of world point (x, y) through a camera of half-height `size`."""
    k = 540.0 / size
    return VIEW_MID[0] + (x - cam[0]) * k, VIEW_MID[1] - (y - cam[1]) * k


# --- the game's log, to see whether a touch took ------------------------------------------
class GameLog:
    def __init__(self, run):
        self.path = os.path.join(run.data, "sushi.log")

    def text(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as f:
                return f.read()
        except OSError:
            return ""

    def mark(self):
        return len(self.text())

    def since(self, mark):
        return self.text()[mark:]


# --- agreement and title ------------------------------------------------------------------
AGREE_GREEN = (125, 200, 112)


def play_agreement(run):
    shot = run.screen.shot()
    found = look.find_colour(shot, AGREE_GREEN, (300, 750, 1000, 1050), step=12, tol=20)
    if not found:
        return False
    run.snap("agreement")
    run.log("agreement: tapping the green agree button")
    run.screen.tap(*found[0][0], where="agree")
    time.sleep(2.5)
    return True


STREET_ROWS = (960, 990, 1020)
FISHBOWL_BLUE = (126, 200, 227)


def walkers(shot):
    from collections import Counter
    xs = list(range(60, 1720, 8))
    hits = []
    for y in STREET_ROWS:
        cols = [shot.rgb(x, y) for x in xs]
        mode = Counter(cols).most_common(1)[0][0]
        hits += [(x, y) for x, c in zip(xs, cols) if sum(abs(a - b) for a, b in zip(c, mode)) > 40]
    return [centre(b) for b in blobs(hits, gap=40) if len(b) >= 6]


def in_restaurant(shot):
    return look.share(shot, FISHBOWL_BLUE, (100, 850, 220, 980), step=8, tol=12) > 0.4


def play_title(run):
    """Taps a walking guest (where it will be by the time the finger lands) until the
    restaurant opens."""
    s = run.screen
    run.snap("title")
    for attempt in range(12):
        s.think()
        a = s.shot()
        t0 = time.time()
        wa = walkers(a)
        time.sleep(0.3)
        b = s.shot()
        t1 = time.time()
        wb = walkers(b)
        moving = []
        for p in wb:
            q = min(wa, key=lambda q: abs(q[0] - p[0]), default=None)
            if q and 5 < abs(q[0] - p[0]) < 250:
                moving.append((p, (p[0] - q[0]) / (t1 - t0)))
        moving = [(p, v) for p, v in moving if 250 < p[0] + v * 0.8 < 1650]
        if not moving:
            run.log("title: no guest walking well inside the street yet")
            time.sleep(1.0)
            continue
        p, v = min(moving, key=lambda pv: abs(pv[0][0] - 960))
        # The picture was taken about 0.15 s before the shot came back; the finger needs about
        # 0.45 s more to get there.
        lead = time.time() - t1 + 0.6
        x = p[0] + v * lead
        s.tap(x, p[1] - 100, think=False, miss=attempt > 0 and s.rand.random() < 0.2,
              where=f"walking guest (seen at {p[0]:.0f}, moving {v:.0f} px/s)")
        time.sleep(1.0)
        try:
            run.wait_for("the restaurant", in_restaurant, timeout=8, label="restaurant")
            return
        except TimeoutError:
            run.log("title: the guest did not come in; trying again")
    raise TimeoutError("no guest came in after 12 taps")


# --- restaurant ---------------------------------------------------------------------------
BUBBLE = (255, 254, 252)
MENU_RED = (181, 69, 43)
CARD_X = (530, 958, 1386)
CARD_Y = 818
NEXT_PAGE = (1723, 603)


def bubble(shot, box):
    found = look.find_colour(shot, BUBBLE, box, step=8, tol=4, min_points=20, gap=20)
    return found[0][0] if found else None


def menu_open(shot):
    return look.share(shot, MENU_RED, (300, 170, 1600, 230), step=20, tol=14) > 0.6


def play_restaurant_order(run, dish, index):
    s = run.screen
    # The guest waits at the door with a chair in its bubble.
    shot = run.wait_for("the guest at the door", lambda sh: bubble(sh, (200, 150, 1700, 600)),
                        timeout=20, label="guest-at-door")
    for attempt in range(6):
        b = bubble(shot, (200, 150, 1700, 600))
        s.tap(b[0] - 100, b[1] + 210, where="the guest at the door")
        time.sleep(2.5)
        shot = s.shot()
        nb = bubble(shot, (200, 150, 1700, 600))
        if not nb or abs(nb[0] - b[0]) > 30:
            break
    # It walks to a seat (the camera follows) and shows the menu book in its bubble.
    shot = run.wait_for("the guest seated", lambda sh: bubble(sh, (700, 150, 1220, 600)) and
                        stable_bubble(run), timeout=40, label="guest-seated")
    for attempt in range(6):
        b = bubble(shot, (700, 150, 1220, 600))
        s.tap(b[0] - 100, b[1] + 200, where="the seated guest")
        time.sleep(2.0)
        shot = s.shot()
        if menu_open(shot):
            break
    run.wait_for("the menu book", menu_open, timeout=10, label="menu")
    page, slot = index // 3, index % 3
    for _ in range(page):
        time.sleep(0.8)
        # No touch beside it first: the page button is so big that a press beside it would
        # turn a second page.
        s.tap(*NEXT_PAGE, miss=False, where="next page")
        time.sleep(1.6)
    run.snap(f"menu-page{page + 1}")
    gold0 = run.save().get("gold", 0)
    for attempt in range(4):
        s.tap(CARD_X[slot], CARD_Y, where=f"the card of {dish}")
        t = time.time() + 5
        while time.time() < t and not look.phase_panel(s.shot()):
            time.sleep(0.3)
        if time.time() < t:
            break
    chosen = run.save().get("selectDishName")
    if chosen != dish:
        run.snap("wrong-dish")
        raise RuntimeError(f"the menu gave {chosen}, not {dish}")
    return gold0


def stable_bubble(run):
    a = bubble(run.screen.shot(), (700, 150, 1220, 600))
    time.sleep(0.5)
    b = bubble(run.screen.shot(), (700, 150, 1220, 600))
    return a and b and abs(a[0] - b[0]) < 4 and abs(a[1] - b[1]) < 4


# --- the phase panel and a station's end --------------------------------------------------
STOPWATCH_GREY = (176, 190, 197)


def in_station(shot):
    """The make timer's stopwatch shows at the top right (the restaurant has its coin there)."""
    return (look.share(shot, STOPWATCH_GREY, (1630, 60, 1700, 130), step=4, tol=12) > 0.04 and
            not look.phase_panel(shot))


def go_on(run, scene):
    """The phase panel: the child looks at it and taps its go button, unless it has gone on by
    itself meanwhile."""
    s = run.screen
    end = time.time() + 40
    seen = False
    ever = False
    while time.time() < end:
        shot = s.shot()
        if look.phase_panel(shot):
            ever = True
            if not seen:
                run.snap("panel-" + scene)
                seen = True
                s.think()
                continue
            where = look.go_button(shot) or (1700, 870)
            s.tap(*where, think=False, where="the go button")
            t = time.time() + 10
            while time.time() < t and look.phase_panel(s.shot()):
                time.sleep(0.3)
            seen = False
            continue
        if in_station(shot) or (scene == "寿司摆盘" and plating_shown(shot)):
            time.sleep(1.0)  # the cover lifts
            return
        time.sleep(0.3)
    run.snap("stuck-before-" + scene)
    raise TimeoutError("neither the phase panel nor " + scene + " came")


def plating_shown(shot):
    """The plating station, which runs no make timer: its green table cloth round the plate."""
    return look.share(shot, (191, 227, 192), (110, 500, 200, 800), step=10, tol=8) > 0.6


def times(run):
    d = run.save()
    return d.get("makeTime", 0.0), d.get("allTime", 0.0)


def progress(run):
    """The dish's phase in the save and whether the dish is finished: a station is over when
    either moves on."""
    d = run.save()
    dish = d.get("selectDishName")
    phase = next((x.get("curPhase", 0) for x in d.get("playerMenu", []) if x.get("name") == dish),
                 0)
    return phase, d.get("gameState", 0)


def play_order(run, dish, index, chain):
    if play_agreement(run):
        run.log("agreed")
    play_title(run)
    gold0 = play_restaurant_order(run, dish, index)
    run.log(f"gold before the order: {gold0}")
    for scene in chain:
        go_on(run, scene)
        play_station(run, scene)
    collect_coins(run)
    return gold0


def play_station(run, scene):
    make0, all0 = times(run)
    start = time.time()
    run.log(f"station {scene}")
    run.snap("start-" + scene)
    run.station_progress0 = progress(run)
    HANDS[scene](run)
    # The station ends when the dish's next phase is saved (its time booked with it).
    end = time.time() + 90
    while time.time() < end:
        make1, all1 = times(run)
        if station_done(run):
            break
        time.sleep(0.5)
    else:
        run.snap("stuck-" + scene)
        raise TimeoutError(f"{scene} did not finish")
    wall = time.time() - start
    run.stations.append((scene, wall, make1 - make0, all1 - all0))
    run.log(f"station {scene} done: {wall:.0f} s, timer {make1 - make0:.1f} of {all1 - all0:.0f} s")
    run.snap("done-" + scene)


def station_done(run):
    if run.args.scene:  # a station played alone ends on its own log line
        return f"station {run.args.scene}: done" in GameLog(run).text()
    return progress(run) != run.station_progress0


# --- coins --------------------------------------------------------------------------------
COIN = (242, 188, 26)


def collect_coins(run):
    s = run.screen
    plays0 = run.save().get("playGameTimes", 0)
    end = time.time() + 120
    tapped = 0
    saw_eating = False
    while time.time() < end:
        d = run.save()
        if d.get("playGameTimes", 0) > plays0:
            run.log(f"the order is over: gold {d.get('gold')}, {tapped} coin taps")
            run.snap("back-on-title")
            return
        shot = s.shot()
        if not saw_eating and in_restaurant(shot):
            saw_eating = True
            run.snap("eating")
        coins = [c for c, pts in look.find_colour(shot, COIN, (40, 160, 1880, 1060), step=10,
                                                  tol=22, min_points=6, gap=30)]
        if coins:
            time.sleep(0.8)
            again = [c for c, pts in look.find_colour(s.shot(), COIN, (40, 160, 1880, 1060),
                                                      step=10, tol=22, min_points=6, gap=30)]
            still = [c for c in again if any(math.dist(c, d) < 15 for d in coins)]
            if still:
                run.snap("coins")
                s.tap(*still[0], where="a coin")
                tapped += 1
                continue
        time.sleep(0.6)
    raise TimeoutError("the order did not end after the coins")


# --- stations -----------------------------------------------------------------------------
def cut(run):
    """Follows the cutting table: each food of the dish, each of its cuts, by the knife's
    home point (the food's place plus the cut's knife point)."""
    s = run.screen
    root = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "config")
    table = json.load(open(os.path.join(root, "cutFoodData.json"), encoding="utf-8"))
    dish = run.save().get("selectDishName") or "鱿鱼寿司"
    foods = next(d["prefObject"] for d in table["cutFoodPhaseData"] if d["dishName"] == dish)
    food_at = (0.0, -0.9)
    log = GameLog(run)
    time.sleep(1.5)
    for food in foods:
        for n, phase in enumerate(table["foods"][food]["cutPhaseData"]):
            run.snap(f"cut-{food}-{n + 1}")
            hx = food_at[0] + phase["knifePos"][0]
            hy = food_at[1] + phase["knifePos"][1]
            for attempt in range(4):
                mark = log.mark()
                path = stroke(phase, hx, hy)
                s.drag([world(*p) for p in path], seconds=max(1.2, 0.35 * len(path)),
                       where=f"{food} cut {n + 1} ({phase['cutDirection']})")
                time.sleep(1.0)
                if "切完" in log.since(mark):
                    break
                run.log(f"  the cut did not take; again")
                run.snap(f"cut-missed-{food}-{n + 1}")
            time.sleep(1.5)
    run.snap("cut-done")


def stroke(phase, hx, hy):
    d = phase["cutDirection"]
    length = phase["cutLength"] + 0.5
    rng = phase["cutRange"]
    if phase["cutType"] == "peel":
        press = (hx, hy)
    else:
        a = math.radians(phase["knifeAngle"][2])
        # On the knife's blade, a little below its pivot.
        press = (hx + 0.5 * math.sin(a), hy - 0.5 * math.cos(a))
    px, py = press
    if d == "down":
        return [press, (px, py - length)]
    if d == "up":
        return [press, (px, py + length)]
    if d == "left":
        return [press, (px - length, py)]
    if d == "right":
        return [press, (px + length, py)]
    reach = 0.8 * rng
    if d in ("upDown", "leftRight"):
        path = [press]
        covered, sign, at = 0.0, 1, 0.0
        while covered < length + 0.5:
            to = sign * reach
            covered += abs(to - at)
            at = to
            path.append((px, py + to) if d == "upDown" else (px + to, py))
            sign = -sign
        return path
    # unlimited: up and down strokes left of the home point
    path = [(hx - 2.0, hy)]
    covered, sign = 0.0, 1
    while covered < length + 0.5:
        path.append((hx - 2.0, hy + sign * 1.6))
        covered += 3.2 if len(path) > 2 else 1.6
        sign = -sign
    return path


RICE_BOWL = (167, 208, 214)
BOARD = (227, 183, 120)
PLATE_WHITE = (255, 255, 255)


def pinch(run):
    """Three pieces: the rice from its bowl, three presses on the board, the topping from its
    plate, two presses."""
    s = run.screen
    log = GameLog(run)
    time.sleep(1.5)
    for piece in range(1, 4):
        run.snap(f"pinch-piece{piece}")
        for source, presses in (("rice", 3), ("topping", 2)):
            for attempt in range(5):
                mark = log.mark()
                shot = s.shot()
                where = find_source(shot, source)
                if not where:
                    time.sleep(1.0)
                    continue
                s.tap(*where, where=f"the {source} of piece {piece}")
                time.sleep(1.0)
                if "按钮" in log.since(mark) or "点中" in log.since(mark):
                    break
            time.sleep(1.5)  # the camera zooms onto the board
            done = 0
            for attempt in range(presses + 4):
                if done >= presses or station_done(run):
                    break
                mark = log.mark()
                shot = s.shot()
                board = board_point(shot)
                s.tap(*board, where=f"the board (press {done + 1} of {presses})")
                time.sleep(1.2)
                # A touch beside the board first may pinch too: count every pinch.
                done += sum(1 for line in log.since(mark).splitlines()
                            if line.endswith("] 捏寿司"))
            time.sleep(1.0)


def find_source(shot, source):
    if source == "rice":
        found = look.find_colour(shot, RICE_BOWL, (0, 150, 1920, 1080), step=10, tol=12,
                                 min_points=8)
        return found[0][0] if found else None
    # The topping plate: the big white oval on the right.
    found = look.find_colour(shot, PLATE_WHITE, (900, 500, 1920, 1080), step=10, tol=3,
                             min_points=20, gap=30)
    if not found:
        return None
    (cx, cy), pts = found[0]
    return cx, cy - 40


def board_point(shot):
    found = look.find_colour(shot, BOARD, (0, 150, 1920, 1080), step=16, tol=8, min_points=10,
                             gap=40)
    if not found:
        return (960, 600)
    (cx, cy), pts = found[0]
    # A point of the board itself near its middle.
    return min(pts, key=lambda p: math.dist(p, (cx, cy + 60)))


def plate(run):
    s = run.screen
    pieces = [world(-3, 3.3), world(0, 3.3), world(3, 3.3)]
    places = [world(-4.8, -1.5), world(-1.9, -1.5), world(1.0, -1.5)]
    time.sleep(1.5)
    for piece, place in zip(pieces, places):
        s.drag([piece, place], seconds=1.8, where="a piece onto its place")
        time.sleep(1.0)
    s.drag([world(5.5, 3.2), world(4.6, -0.6)], seconds=1.8, where="the lemon")
    time.sleep(1.0)
    s.drag([world(7.5, 3.2), world(4.6, -2.6)], seconds=1.8, where="the leaf")
    time.sleep(1.0)


HANDS = {
    "切菜": cut,
    "捏寿司": pinch,
    "寿司摆盘": plate,
}


# --- the roll -----------------------------------------------------------------------------
NORI = (31, 58, 38)
TRAY = (232, 244, 248)
BRUSH_BLUE = (21, 101, 192)
SHEET_BOX = (420, 360, 1300, 900)  # the nori sheet, logical
ROLL_SLOTS_X = [-1 + (i - 2.5) * 1.45 for i in range(6)]
ROLL_TRAY = [(6.9, 1.6), (6.9, -1.0), (6.9, -3.6)]


def nori_share(shot):
    return look.share(shot, NORI, SHEET_BOX, step=20, tol=14)


def roll(run):
    s = run.screen
    log = GameLog(run)
    time.sleep(1.5)
    # The brush over the rice, row by row in one stroke, until the tray of fillings comes.
    rows = [0.9 - 0.7 * i for i in range(7)]
    grip = world(7.0, -1.4)  # the brush stands in its tub
    for rub in range(5):
        shot = s.shot()
        if look.share(shot, TRAY, (1600, 300, 1800, 900), step=20, tol=10) > 0.5:
            break
        found = look.find_colour(shot, BRUSH_BLUE, (300, 150, 1900, 1060), step=8, tol=20,
                                 min_points=3)
        if found:
            grip = found[0][0]
        path = [grip]
        leftward = True
        for y in rows:
            path += [world(3.2, y), world(-5.2, y)] if leftward else [world(-5.2, y),
                                                                      world(3.2, y)]
            leftward = not leftward
        s.drag(path, seconds=1.1 * len(rows) * 2,
               where=f"the brush over the rice (rub {rub + 1})")
        time.sleep(2.0)
    run.snap("roll-rice-spread")
    time.sleep(2.5)  # the rice settles, the tray comes
    # Six pieces from the tray into the slots, the slot nearest the tray first.
    for piece in range(6):
        item = ROLL_TRAY[piece % 3]
        slot = (ROLL_SLOTS_X[5 - piece], -2.7)
        s.drag([world(*item), world(*slot)], seconds=1.8, where=f"filling {piece + 1} to a slot")
        time.sleep(1.2)
    run.snap("roll-filled")
    time.sleep(1.5)
    # The mat's handle up, then back down.
    for up in (True, False):
        for attempt in range(3):
            y0 = -4.4 if up else -4.4 + 6.0
            mark = log.mark()
            path = [(-1.0, y0), (-1.0, y0 + (6.6 if up else -6.6))]
            s.drag([world(*p) for p in path], seconds=2.5,
                   where="the mat's handle " + ("up" if up else "down"))
            time.sleep(1.5)
            if log.since(mark).strip():
                break
        run.snap("roll-mat-" + ("up" if up else "down"))


HANDS["卷寿司"] = roll


# --- ramen --------------------------------------------------------------------------------
def mix(run):
    """The bowl of flour onto the blender, then the crank round clockwise until the dough is
    done."""
    s = run.screen
    time.sleep(1.5)
    s.drag([world(5.4, -2.55), world(-1.8, -0.4)], seconds=2.0, where="the bowl onto the blender")
    time.sleep(4.0)  # it pours and the lid comes down
    hub = world(0.8, -1.3)
    r = 100.0
    for turn in range(12):
        if station_done(run):
            break
        path = []
        for k in range(0, 2 * 24 + 1):  # two turns, clockwise on the screen
            t = math.pi / 2 + k * (2 * math.pi / 24)
            path.append((hub[0] + r * math.cos(t), hub[1] + r * math.sin(t)))
        s.drag(path, seconds=5.0, where=f"the crank round twice (gesture {turn + 1})")
        time.sleep(1.0)


HAND_YELLOW = (255, 202, 40)


def noodles(run):
    """Taps the outlet when the hand shows there (the strand is long enough), three bowls."""
    s = run.screen
    outlet = world(-2.9, -0.75)
    time.sleep(1.0)
    for tap in range(12):
        if station_done(run):
            break
        waited = 0.0
        while waited < 8.0:
            shot = s.shot()
            hand = look.find_colour(shot, HAND_YELLOW, (outlet[0] - 200, outlet[1] - 150,
                                                        outlet[0] + 250, outlet[1] + 250),
                                    step=8, tol=12, min_points=6)
            if hand or station_done(run):
                break
            time.sleep(0.5)
            waited += 0.5
        if station_done(run):
            break
        s.tap(*outlet, where="the noodle outlet" + ("" if waited < 8 else " (no hand yet)"))
        time.sleep(1.0)


MARKER_YELLOW = (253, 224, 48)
UPSET = (253, 224, 48)
ZONE_GREEN = (92, 194, 107)
GAUGE_BOX = (480, 180, 1440, 300)


def heat(shot):
    """The marker's and the zone's x on the heat gauge."""
    zone = look.find_colour(shot, ZONE_GREEN, GAUGE_BOX, step=6, tol=10, min_points=5, gap=40)
    face = shot.find(lambda r, g, b: r > 235 and 180 < g < 235 and b < 90, GAUGE_BOX, 5)
    zx = None
    if zone:
        pts = zone[0][1]
        zx = (min(p[0] for p in pts) + max(p[0] for p in pts)) / 2
    fx = centre(face)[0] if len(face) >= 5 else None
    return fx, zx


PLATE_BOX = (1400, 690, 1690, 870)


def differs(shot, base, box, step=10):
    """The share of grid points in `box` whose colour differs between two shots."""
    x0, y0, x1, y1 = box
    total = diff = 0
    for y in range(int(y0), int(y1), step):
        for x in range(int(x0), int(x1), step):
            total += 1
            if not look.near(shot.rgb(x, y), base.rgb(x, y), 20):
                diff += 1
    return diff / max(1, total)


def cook(run):
    s = run.screen
    time.sleep(1.0)
    empty_plate = s.shot()
    run.cook_snaps = []
    s.tap(*world(-7.6, -3.6), where="the fire switch")
    time.sleep(1.5)
    more, less = world(6.6, 3.0), world(-7.25, 3.0)
    more = (1619, 238)
    less = (300, 238)
    added = 0
    ingredient_next = time.time()
    start = time.time()
    while not station_done(run) and time.time() - start < 240:
        s.think()
        if station_done(run):
            break
        # An ingredient on the plate goes into the pot first.
        shot = s.shot()
        busy = differs(shot, empty_plate, PLATE_BOX) > 0.08
        if busy:
            s.drag([world(5.8, -2.3), world(-4.5, -2.3)], seconds=1.8, think=False,
                   where="the ingredient into the pot")
            added += 1
            continue
        if time.time() - start > len(run.cook_snaps) * 12:
            run.cook_snaps.append(s.shot("cook-heat-game"))
        a = s.shot()
        t0 = time.time()
        time.sleep(0.25)
        b = s.shot()
        t1 = time.time()
        (fa, za), (fb, zb) = heat(a), heat(b)
        if fb is None or zb is None:
            continue
        v = (fb - fa) / (t1 - t0) if fa is not None else 0.0
        gap = zb - fb
        step = 0.17 * 900
        if abs(gap) < 70:
            want = 0
        else:
            want = 1 if gap > 0 else -1
        have = 0 if abs(v) < step / 2 else (1 if v > 0 else -1)
        if want == have:
            continue
        button = more if want > have else less
        s.tap(*button, think=False, where=f"{'more' if want > have else 'less'} fire (marker "
              f"{fb:.0f}, zone {zb:.0f}, moving {v:.0f} px/s)")


CRAB_PIECES = [(-2.05, 0.55), (0, 0.75), (2.05, 0.55), (-2.05, -1.15), (0, -1.35), (2.05, -1.15)]
SHELL = (232, 87, 52)


def peel(run):
    s = run.screen
    time.sleep(1.0)
    for i, (x, y) in enumerate(CRAB_PIECES):
        if i == 3:
            run.snap("crab-half-peeled")
        at = world(x, y - 0.3)
        for tap in range(6):
            if station_done(run):
                return
            shot = s.shot()
            box = (at[0] - 60, at[1] - 40, at[0] + 60, at[1] + 40)
            if tap > 0 and look.share(shot, SHELL, box, step=10, tol=30) < 0.3:
                break
            s.tap(*at, where=f"crab shell {i + 1} (tap {tap + 1})")
            time.sleep(0.8)


RAMEN_CAM = (0.0, 0.4)


def top(run):
    s = run.screen
    time.sleep(1.0)
    for i in range(6):
        side = -1 if i < 3 else 1
        piece = (side * 6.6, (2.4, 0, -2.4)[i % 3])
        a = math.pi / 2 + i * math.pi / 3
        shadow = (1.75 * math.cos(a), 1.75 * math.sin(a))
        s.drag([world(*piece, cam=RAMEN_CAM), world(*shadow, cam=RAMEN_CAM)], seconds=1.8,
               where=f"topping {i + 1} onto its shadow")
        time.sleep(1.0)
    run.snap("toppings-placed")
    for shaker in ("scallions", "corn"):
        time.sleep(2.0)
        for attempt in range(3):
            if station_done(run):
                return
            s.drag([world(6.6, -2.0, cam=RAMEN_CAM), world(0, 0.3, cam=RAMEN_CAM)], seconds=1.8,
                   where=f"the {shaker} shaker onto the bowl")
            time.sleep(6.0)
            break


HANDS.update({"和面": mix, "压面条": noodles, "煮面条": cook, "剥螃蟹": peel, "拉面配料": top})
