#!/usr/bin/env python3
"""Fights the Warden by sight, at about a person's pace, in a running game.

It reads only the screen (a 480 x 270 grab every 0.3-0.5 s) and answers with xdotool: when the
guard ring shows above the boss it flies the mask there and holds the right button, then points
at the boss's belly while it steers; otherwise it fires at the boss and steps away now and then.
It knows nothing of the game's state, so a win shows the fight can be read and won from what a
player sees.

Needs xdotool and ImageMagick's `import`. Start the game on the display (Level Select, "The
Warden"), walk through the vine, then:
    DISPLAY=:60 python3 tools/handplay/arenafight.py [seconds] [log file]
Each guard is logged with the boss's bar (percent) read from the screen.
"""
import os
import subprocess
import sys
import time

GRAB_W, GRAB_H = 480, 270
SCALE = 4  # the grab is a quarter of the 1920 x 1080 screen


def xdo(*args):
    subprocess.run(['xdotool', *map(str, args)])


def grab():
    return subprocess.run(['import', '-window', 'root', '-resize', '%dx%d' % (GRAB_W, GRAB_H),
                           '-depth', '8', 'rgb:-'], capture_output=True).stdout


def is_ring(r, g, b):
    return r < 215 and g > 225 and b > 215 and g - r > 28


def is_boss_brown(r, g, b):
    return 120 < r < 190 and 85 < g < 140 and 50 < b < 100 and r - b > 50


def look():
    """Returns (ring centre or None, boss centre or None, boss bar percent) in screen pixels."""
    data = grab()
    if len(data) < GRAB_W * GRAB_H * 3:
        return None, None, 0
    ring, brown = [], []
    for y in range(45, 215):
        row = y * GRAB_W * 3
        for x in range(GRAB_W):
            i = row + x * 3
            r, g, b = data[i], data[i + 1], data[i + 2]
            if is_ring(r, g, b):
                ring.append((x, y))
            elif is_boss_brown(r, g, b):
                brown.append((x, y))
    boss = None
    if len(brown) > 200:
        mean_y = sum(p[1] for p in brown) // len(brown)
        # The arm is brown too and swings wide: take the middle of the legs and belly.
        low = sorted(p[0] for p in brown if p[1] > mean_y)
        boss = (low[len(low) // 2] * SCALE, mean_y * SCALE)
    found = None
    if boss is not None:
        # Only the ring over the boss's head: a lit stone or checkpoint glows the same cyan.
        bx, by = boss[0] // SCALE, boss[1] // SCALE
        near = [p for p in ring if abs(p[0] - bx) < 70 and by - 110 < p[1] < by]
        if len(near) >= 5:
            found = (sum(p[0] for p in near) * SCALE // len(near),
                     sum(p[1] for p in near) * SCALE // len(near))
    bar = 0
    for x in range(110, 372):
        i = (247 * GRAB_W + x) * 3
        if data[i] > 200 and data[i + 1] < 90 and data[i + 2] < 70:
            bar += 1
    return found, boss, bar * 100 // 252


def steer(ring):
    """Takes the boss over at the ring and swings its arm into its belly."""
    xdo('click', '3')  # a worn mask comes off first
    time.sleep(0.15)
    xdo('mousemove', ring[0], ring[1])
    time.sleep(0.35)
    xdo('mousemove', ring[0], ring[1] + 5, 'mousedown', '3')
    time.sleep(1.3)
    xdo('mouseup', '3')
    time.sleep(0.3)
    _, boss, _ = look()  # the view moves once the mask sits on the boss
    if boss is None:
        boss = (ring[0], ring[1] + 250)
    t0 = time.time()
    xdo('mousemove', boss[0], boss[1] + 100)
    time.sleep(0.5)
    while time.time() - t0 < 4.0:
        for dx in (-120, 0, 120, 0):
            xdo('mousemove', boss[0] + dx, boss[1] + 90)
            time.sleep(0.25)


def main():
    seconds = float(sys.argv[1]) if len(sys.argv) > 1 else 295.0
    log = open(sys.argv[2] if len(sys.argv) > 2 else os.devnull, 'w')
    started = time.time()
    looks = steers = unseen = 0
    while time.time() - started < seconds:
        ring, boss, bar = look()
        looks += 1
        now = time.time() - started
        if ring is not None:
            steers += 1
            log.write('%.1f guard %d, boss bar %d%%\n' % (now, steers, bar))
            log.flush()
            steer(ring)
            continue
        if boss is not None:
            unseen = 0
            for _ in range(2):
                xdo('mousemove', boss[0], boss[1] - 60, 'click', '1')
                time.sleep(0.12)
            if looks % 3 == 0:
                away = 'a' if boss[0] > 960 else 'd'
                xdo('keydown', away)
                time.sleep(0.25)
                if looks % 12 == 0:
                    xdo('key', 'space')
                xdo('keyup', away)
            continue
        # No boss in view: felled and back at the stone, or the boss is down.
        unseen += 1
        if unseen >= 4:
            log.write('%.1f no boss in view: walking in\n' % now)
            log.flush()
            xdo('mousemove', 1300, 600, 'keydown', 'd')
            time.sleep(1.6)
            xdo('keyup', 'd')
            unseen = 0
        else:
            xdo('mousemove', 960, 500, 'click', '1')
    log.write('end after %d guards\n' % steers)
    log.close()


if __name__ == '__main__':
    main()
