"""What the driver looks for on screen: colours of things, blobs of them, the phase panel."""
from collections import Counter

from screen import blobs, centre


def near(c, ref, tol=18):
    return all(abs(a - b) <= tol for a, b in zip(c, ref))


def find_colour(shot, ref, box, step=8, tol=18, min_points=4, gap=None):
    """Blobs of pixels near colour `ref` inside logical `box`, biggest first, as
    (centre, points)."""
    pts = shot.find(lambda r, g, b: near((r, g, b), ref, tol), box, step)
    out = []
    for b in blobs(pts, gap or step * 3):
        if len(b) >= min_points:
            out.append((centre(b), b))
    return out


def share(shot, ref, box, step=10, tol=18):
    """The share of grid points in `box` near colour `ref`."""
    x0, y0, x1, y1 = box
    total = hit = 0
    y = y0
    while y < y1:
        x = x0
        while x < x1:
            total += 1
            if near(shot.rgb(x, y), ref, tol):
                hit += 1
            x += step
        y += step
    return hit / max(1, total)


# The phase panel's go button: a big green button at the lower right.
GO_GREEN = (123, 201, 111)
GO_BOX = (1560, 760, 1860, 980)


def phase_panel(shot):
    return share(shot, GO_GREEN, GO_BOX, step=12, tol=14) > 0.35


def go_button(shot):
    found = find_colour(shot, GO_GREEN, GO_BOX, step=12, tol=14)
    return found[0][0] if found else None


def mode_colour(shot, box, step=10):
    x0, y0, x1, y1 = box
    c = Counter(shot.rgb(x, y) for y in range(int(y0), int(y1), step)
                for x in range(int(x0), int(x1), step))
    return c.most_common(1)[0][0]
