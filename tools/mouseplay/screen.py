"""The game's window as a person sees and touches it: screenshots and the real X mouse.

Positions are given in the game's design view (1920 x 1080 logical pixels, landscape) and
mapped onto wherever the window stands on the X screen, so the driver works at any window size.
"""
import os
import random
import subprocess
import time

VIEW_W, VIEW_H = 1920.0, 1080.0


def _x(*args, capture=False):
    env = dict(os.environ)
    out = subprocess.run(args, env=env, check=False, capture_output=True, text=True)
    return out.stdout if capture else None


class Shot:
    """One screenshot: pixels of the whole X screen, read as logical points of the view."""

    def __init__(self, screen, path):
        self.screen = screen
        self.path = path
        raw = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], check=True,
                             capture_output=True).stdout
        self.data = raw
        self.width, self.height = screen.root_w, screen.root_h

    def rgb_root(self, x, y):
        x = max(0, min(self.width - 1, int(x)))
        y = max(0, min(self.height - 1, int(y)))
        i = (y * self.width + x) * 3
        return self.data[i], self.data[i + 1], self.data[i + 2]

    def rgb(self, lx, ly):
        x, y = self.screen.to_root(lx, ly)
        return self.rgb_root(x, y)

    def find(self, match, box=(0, 0, VIEW_W, VIEW_H), step=6):
        """Logical points in `box` whose colour satisfies match(r, g, b), on a grid of `step`
        logical pixels."""
        x0, y0, x1, y1 = box
        hits = []
        ly = y0
        while ly < y1:
            lx = x0
            while lx < x1:
                if match(*self.rgb(lx, ly)):
                    hits.append((lx, ly))
                lx += step
            ly += step
        return hits


def centre(points):
    if not points:
        return None
    return (sum(p[0] for p in points) / len(points), sum(p[1] for p in points) / len(points))


def blobs(points, gap=30):
    """Groups points closer than `gap` logical pixels into blobs, biggest first."""
    groups = []
    for p in points:
        for g in groups:
            if any(abs(p[0] - q[0]) <= gap and abs(p[1] - q[1]) <= gap for q in g[-40:]):
                g.append(p)
                break
        else:
            groups.append([p])
    groups.sort(key=len, reverse=True)
    return groups


class Screen:
    """The display, the game's window on it, and a child's hand on the mouse."""

    def __init__(self, display, shots_dir, seed=1, pace=(2.0, 6.0), miss_chance=0.2,
                 miss_pixels=70.0, log=print):
        os.environ["DISPLAY"] = display
        self.shots_dir = shots_dir
        os.makedirs(shots_dir, exist_ok=True)
        self.rand = random.Random(seed)
        self.pace = pace
        self.miss_chance = miss_chance
        self.miss_pixels = miss_pixels
        self.log = log
        self.window = None
        self.count = 0
        geo = _x("xdotool", "getdisplaygeometry", capture=True).split()
        self.root_w, self.root_h = int(geo[0]), int(geo[1])
        self.touches = 0
        self.misses = 0
        self.last_touch = 0.0

    # --- the window -------------------------------------------------------------------
    def find_window(self, pid, timeout=20):
        end = time.time() + timeout
        while time.time() < end:
            ids = _x("xdotool", "search", "--pid", str(pid), capture=True).split()
            for wid in ids:
                if self._geometry(wid)[2] > 100:
                    self.window = wid
                    return wid
            time.sleep(0.3)
        raise RuntimeError("the game's window did not appear")

    def _geometry(self, wid):
        out = _x("xdotool", "getwindowgeometry", "--shell", wid, capture=True)
        g = dict(line.split("=", 1) for line in out.split() if "=" in line)
        return int(g.get("X", 0)), int(g.get("Y", 0)), int(g.get("WIDTH", 0)), int(
            g.get("HEIGHT", 0))

    def view_rect(self):
        """Where the 16:9 view is drawn on the root screen (letter-boxed inside the window)."""
        x, y, w, h = self._geometry(self.window)
        scale = min(w / VIEW_W, h / VIEW_H)
        vw, vh = VIEW_W * scale, VIEW_H * scale
        return x + (w - vw) / 2, y + (h - vh) / 2, scale

    def to_root(self, lx, ly):
        ox, oy, s = self._rect
        return ox + lx * s, oy + ly * s

    def refresh(self):
        self._rect = self.view_rect()

    # --- eyes -------------------------------------------------------------------------
    def shot(self, label=None):
        """A screenshot of the whole screen; kept under `label` when one is given."""
        self.refresh()
        self.count += 1
        name = f"{self.count:03d}-{label}.png" if label else "last.png"
        path = os.path.join(self.shots_dir, name)
        _x("import", "-window", "root", path)
        return Shot(self, path)

    # --- the hand ---------------------------------------------------------------------
    def think(self, lo=None, hi=None):
        """The child's pause before a touch: 2 to 6 s from the end of the previous touch (time
        spent since then watching the screen counts)."""
        lo = self.pace[0] if lo is None else lo
        hi = self.pace[1] if hi is None else hi
        pause = self.rand.uniform(lo, hi)
        time.sleep(max(0.0, pause - (time.time() - self.last_touch)))

    def _move_root(self, x, y):
        _x("xdotool", "mousemove", "--window", "0", str(int(round(x))), str(int(round(y))))

    def move(self, lx, ly):
        self._move_root(*self.to_root(lx, ly))

    def glide(self, lx, ly, seconds=0.4):
        """Moves the (lifted or held) mouse to the point in small steps."""
        out = _x("xdotool", "getmouselocation", "--shell", capture=True)
        g = dict(line.split("=", 1) for line in out.split() if "=" in line)
        x0, y0 = int(g.get("X", 0)), int(g.get("Y", 0))
        x1, y1 = self.to_root(lx, ly)
        steps = max(2, int(seconds / 0.02))
        for i in range(1, steps + 1):
            k = i / steps
            self._move_root(x0 + (x1 - x0) * k, y0 + (y1 - y0) * k)
            time.sleep(seconds / steps)

    def down(self):
        _x("xdotool", "mousedown", "1")

    def up(self):
        _x("xdotool", "mouseup", "1")

    def _maybe_miss(self, lx, ly):
        """Now and then the first press lands a little beside the target; the child sees
        nothing happen and tries again."""
        if self.rand.random() >= self.miss_chance:
            return
        import math
        a = self.rand.uniform(0, 2 * math.pi)
        bx, by = lx + math.cos(a) * self.miss_pixels, ly + math.sin(a) * self.miss_pixels
        self.glide(bx, by, 0.3)
        self.down()
        time.sleep(0.12)
        self.up()
        self.misses += 1
        time.sleep(0.6)

    def tap(self, lx, ly, think=True, hold=0.12, miss=True, where=None):
        if think:
            self.think()
        self.refresh()
        if miss:
            self._maybe_miss(lx, ly)
        self.glide(lx, ly, 0.3)
        self.down()
        time.sleep(hold)
        self.up()
        self.touches += 1
        self.last_touch = time.time()
        if where:
            self.log(f"  tap {where} at ({lx:.0f},{ly:.0f})")

    def drag(self, path, seconds=1.8, think=True, miss=True, rest=0.2, where=None):
        """Presses the first logical point, slides slowly through the others, lets go."""
        if think:
            self.think()
        self.refresh()
        if miss:
            self._maybe_miss(*path[0])
        self.glide(*path[0], 0.3)
        self.down()
        time.sleep(0.15)
        legs = len(path) - 1
        for p in path[1:]:
            self.glide(p[0], p[1], seconds / legs)
        time.sleep(rest)
        self.up()
        self.touches += 1
        self.last_touch = time.time()
        if where:
            self.log(f"  drag {where} from ({path[0][0]:.0f},{path[0][1]:.0f}) to "
                     f"({path[-1][0]:.0f},{path[-1][1]:.0f})")
