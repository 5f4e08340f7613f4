#!/usr/bin/env python3
"""Plays one whole order of the game in its window with the real X mouse, at a child's pace.

    tools/mouseplay/mouseplay.py --dish 鱿鱼寿司 --lang zh --display :68 --out DIR

See README.md beside this file.
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import look  # noqa: E402
import stations  # noqa: E402
from screen import Screen  # noqa: E402

ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))


class Run:
    """One order: the game process, its save, the screen and what was measured."""

    def __init__(self, args):
        self.args = args
        self.out = args.out
        os.makedirs(self.out, exist_ok=True)
        self.logfile = open(os.path.join(self.out, "run.log"), "a", encoding="utf-8")
        self.screen = Screen(args.display, self.out, seed=args.seed, log=self.log)
        self.binary = args.binary or os.path.join(ROOT, "build", "release", "sushi")
        self.save_tool = os.path.join(os.path.dirname(self.binary), "sushi-save")
        self.data = args.data_dir
        self.proc = None
        self.stations = []  # (scene, wall seconds, make seconds, allowance seconds)
        self.t0 = time.time()

    def log(self, text):
        line = f"[{time.time() - self.t0:7.1f}s] {text}"
        print(line, flush=True)
        self.logfile.write(line + "\n")
        self.logfile.flush()

    # --- the game ---------------------------------------------------------------------
    def start(self):
        if self.args.fresh and os.path.isdir(self.data):
            shutil.rmtree(self.data)
        os.makedirs(self.data, exist_ok=True)
        env = dict(os.environ, DISPLAY=self.args.display)
        cmd = [self.binary, "--data-dir", self.data, "--lang", self.args.lang]
        if self.args.scene:
            cmd += ["--scene", self.args.scene]
        self.log("starting " + " ".join(cmd))
        for attempt in range(4):
            # Now and then the game finds no display while the X server is busy: start again.
            self.proc = subprocess.Popen(cmd, env=env, stdout=open(
                os.path.join(self.out, "game.out"), "a"), stderr=subprocess.STDOUT)
            try:
                self.screen.find_window(self.proc.pid, timeout=10)
                break
            except RuntimeError:
                self.log("the window did not open; starting the game again")
                self.stop()
                time.sleep(2.0)
        else:
            raise RuntimeError("the game's window did not open")
        time.sleep(2.0)

    def stop(self):
        if self.proc and self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(5)
            except subprocess.TimeoutExpired:
                self.proc.kill()

    def save(self):
        path = os.path.join(self.data, "Save", "GameData.sav")
        if not os.path.exists(path):
            return {}
        out = subprocess.run([self.save_tool, "dump", path], capture_output=True, text=True)
        try:
            return json.loads(out.stdout)
        except ValueError:
            return {}

    # --- waiting on what the screen shows -----------------------------------------------
    def wait_for(self, what, test, timeout=60.0, every=0.4, label=None):
        end = time.time() + timeout
        while time.time() < end:
            shot = self.screen.shot()
            if test(shot):
                if label:
                    return self.screen.shot(label)
                return shot
            time.sleep(every)
        self.screen.shot("stuck-" + what.replace(" ", "-"))
        raise TimeoutError(f"waited {timeout:.0f} s for {what}")

    def snap(self, label):
        return self.screen.shot(label)


def dish_chain(dish):
    table = json.load(open(os.path.join(ROOT, "assets", "config", "scrollDishData.json"),
                           encoding="utf-8"))
    names = [d["dishName"] for d in table["dishes"]]
    entry = table["dishes"][names.index(dish)]
    return names.index(dish), [p["gameName"] for p in entry["phaseData"]]


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--dish", default="鱿鱼寿司")
    p.add_argument("--lang", default="zh", choices=["zh", "en"])
    p.add_argument("--display", default=os.environ.get("DISPLAY", ":68"))
    p.add_argument("--out", default="/tmp/mouseplay")
    p.add_argument("--data-dir", default=None)
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--binary", default=None)
    p.add_argument("--scene", default=None, help="start in this station and play only it")
    p.add_argument("--keep", dest="fresh", action="store_false",
                   help="keep the data folder (default: start on a fresh one)")
    p.add_argument("--quick", action="store_true", help="no thinking pauses (to try the driver)")
    args = p.parse_args()
    args.data_dir = args.data_dir or os.path.join(args.out, "data")
    run = Run(args)
    if args.quick:
        run.screen.pace = (0.3, 0.6)
        run.screen.miss_chance = 0
    index, chain = dish_chain(args.dish)
    run.log(f"dish {args.dish} ({args.lang}): {' -> '.join(chain)}")
    ok = False
    try:
        run.start()
        if args.scene:
            stations.play_station(run, args.scene)
            ok = True
        else:
            gold0 = stations.play_order(run, args.dish, index, chain)
            ok = True
    except Exception as e:  # the report says where it stopped
        run.log(f"STOPPED: {type(e).__name__}: {e}")
        if run.screen.window:
            run.snap("stopped")
    finally:
        save = run.save()
        run.stop()
    if not args.scene:
        coins = save.get("gold", 0) - (gold0 if ok else 0)
        run.log(f"RESULT dish={args.dish} lang={args.lang} finished={ok} gold={save.get('gold')} "
                f"coins={coins if ok else '?'} touches={run.screen.touches} "
                f"misses={run.screen.misses} wall={time.time() - run.t0:.0f}s")
        for scene, wall, make, allow in run.stations:
            run.log(f"  station {scene}: {wall:.0f} s on screen, timer {make:.1f} s "
                    f"of {allow:.0f} s")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
