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
        lead = time.time() - t1 + 0.45  # the finger's way to it
        x = p[0] + v * lead
        s.tap(x, p[1] - 60, think=False, miss=attempt > 0 and s.rand.random() < 0.2,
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
        s.tap(*NEXT_PAGE, where="next page")
        time.sleep(1.6)
    run.snap(f"menu-page{page + 1}")
    gold0 = run.save().get("gold", 0)
    for attempt in range(4):
        s.tap(CARD_X[slot], CARD_Y, where=f"the card of {dish}")
        time.sleep(1.5)
        if look.phase_panel(s.shot()):
            break
    return gold0


def stable_bubble(run):
    a = bubble(run.screen.shot(), (700, 150, 1220, 600))
    time.sleep(0.5)
    b = bubble(run.screen.shot(), (700, 150, 1220, 600))
    return a and b and abs(a[0] - b[0]) < 4 and abs(a[1] - b[1]) < 4


# --- the phase panel and a station's end --------------------------------------------------
def go_on(run, scene):
    s = run.screen
    shot = run.wait_for("the phase panel of " + scene, look.phase_panel, timeout=30,
                        label="panel-" + scene)
    where = look.go_button(shot) or (1700, 870)
    s.tap(*where, where="the go button")
    end = time.time() + 10
    while time.time() < end and look.phase_panel(s.shot()):
        time.sleep(0.3)
    time.sleep(1.2)  # the cover lifts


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
        if progress(run) != run.station_progress0:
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
                if "捏寿司" in log.since(mark):
                    done += 1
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
