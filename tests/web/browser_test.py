#!/usr/bin/python3
"""The browser version played in headless Chromium, as a phone would: the page is served on
127.0.0.1, the title must look as the desktop build draws it, a tap starts the game (through the
opening story) into the knights' hall, and a reload must resume in the hall with the same save.

    browser_test.py --site build/web --desktop build/sanitize/bloodspire --out DIR
    browser_test.py --site build/web --out DIR --shots   # title, battle and menu, ja and en

Exit status 0 passed, 1 failed (with the reason and the screenshots in DIR).
"""

import argparse
import functools
import http.server
import os
import subprocess
import sys
import tempfile
import threading
import time

from PIL import Image, ImageChops, ImageStat

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser, BrowserError  # noqa: E402

# A phone held upright (CSS pixels) whose screen is the game's canvas, 720 x 1280, at scale 2.
PHONE = {"width": 360, "height": 640, "scale": 2}
# The browser draws with WebGL (or its 2D fallback) where the desktop screenshot is drawn in
# software, and its fonts are the bundled cut-down faces: the pictures may differ by rounding
# and by antialiasing, not by a missing picture, a text in the wrong place or a wrong screen.
MAX_MEAN_DIFFERENCE = 6.0  # per channel, out of 255
SAVE_FILE = "/persistent/bloodspire/save.prefs"

STATE_JS = """(() => {
  if (typeof Module === 'undefined' || !Module.calledRun) return '';
  const p = Module._bs_web_state(); const s = Module.UTF8ToString(p); Module._free(p); return s;
})()"""
LOCATE_JS = """((id) => {
  const p = Module.ccall('bs_web_locate', 'number', ['string'], [id]);
  const s = Module.UTF8ToString(p); Module._free(p);
  if (!s) return null;
  const [x, y] = s.split(' ').map(Number);
  const r = Module.canvas.getBoundingClientRect();
  return [r.left + x * r.width / Module.canvas.width, r.top + y * r.height / Module.canvas.height];
})(%s)"""
SAVES_JS = """(() => { const s = Module.bloodspireSaves;
  return {written: s.written, failed: s.failed, busy: s.busy || s.again}; })()"""
SAVE_TEXT_JS = """(() => { try { return Module.FS.readFile('%s', {encoding: 'utf8'}); }
  catch (e) { return null; } })()""" % SAVE_FILE
# What the browser kept: the save as IndexedDB holds it, read without the game's help.
STORED_SAVE_JS = """new Promise((done, fail) => {
  const open = indexedDB.open('/persistent');
  open.onerror = () => fail('cannot open the database');
  open.onsuccess = () => {
    const get = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').get('%s');
    get.onsuccess = () => done(get.result ? new TextDecoder().decode(get.result.contents) : null);
    get.onerror = () => fail('cannot read the save');
  };
})""" % SAVE_FILE


class Failure(Exception):
    pass


def state_of(text):
    """The state block's first value of each key; "buttons" maps each shown button's id to
    whether it takes a press."""
    state = {}
    buttons = {}
    for line in text.splitlines():
        key, _, value = line.partition(": ")
        state.setdefault(key, value)
        if key == "button":
            parts = value.split(" | ")
            buttons[parts[0]] = parts[-1] == "on"
    if state:
        state["buttons"] = buttons
    return state


class Game:
    """The page, seen through the game's state block."""

    def __init__(self, page, out):
        self.page = page
        self.out = out

    def state(self):
        try:
            return state_of(self.page.evaluate(STATE_JS) or "")
        except BrowserError as error:
            if "navigated" in str(error) or "context" in str(error):
                return {}  # the page is loading again
            raise

    def wait_for(self, what, test, timeout=120):
        deadline = time.monotonic() + timeout
        state = {}
        while time.monotonic() < deadline:
            state = self.state()
            if state and test(state):
                return state
            time.sleep(0.1)
        self.page.screenshot(os.path.join(self.out, "failed.png"))
        raise Failure(f"{what}: not reached in {timeout} s; the game showed {state}")

    def wait_quiet(self, what, test=lambda s: True, timeout=120):
        return self.wait_for(what, lambda s: s.get("quiet") == "yes" and test(s), timeout)

    def tap(self, element):
        at = self.page.evaluate(LOCATE_JS % repr(element))
        if at is None:
            raise Failure(f"no {element} on the screen to tap; the game showed {self.state()}")
        self.page.tap(at[0], at[1])

    def saves_settled(self, timeout=30):
        """Waits until every save written so far is in the browser's storage."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            saves = self.page.evaluate(SAVES_JS)
            if saves["failed"]:
                raise Failure(f"the browser refused a save: {saves}")
            if saves["written"] > 0 and not saves["busy"]:
                return
            time.sleep(0.1)
        raise Failure("the save never reached the browser's storage")


def serve(site):
    handler = functools.partial(QuietHandler, directory=site)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def compare_with_desktop(browser_png, desktop, out):
    """The desktop build's title, drawn headless, against the browser's."""
    desktop_png = os.path.join(out, "title-desktop.png")
    with tempfile.TemporaryDirectory() as data:
        script = os.path.join(data, "title.txt")
        with open(script, "w") as f:
            f.write("idle\n")
        env = dict(os.environ, LANG="en_US.UTF-8")
        subprocess.run([desktop, "--headless", "--script", script, "--data-dir", data,
                        "--screenshot", desktop_png], check=True, env=env,
                       stdout=subprocess.DEVNULL)
    ours = Image.open(browser_png).convert("RGB")
    theirs = Image.open(desktop_png).convert("RGB")
    if ours.size != theirs.size:
        raise Failure(f"the browser's title is {ours.size}, the desktop's {theirs.size}")
    difference = ImageChops.difference(ours, theirs)
    difference.save(os.path.join(out, "title-difference.png"))
    mean = sum(ImageStat.Stat(difference).mean) / 3
    print(f"title: mean difference from the desktop's {mean:.2f} / 255")
    if mean > MAX_MEAN_DIFFERENCE:
        raise Failure(f"the browser's title differs from the desktop's by {mean:.2f} on average "
                      f"(see {out}/title-difference.png)")


def play_and_reload(page, url, out, desktop):
    game = Game(page, out)
    started = time.monotonic()
    page.navigate(url)
    game.wait_for("the game running", lambda s: bool(s))
    running = time.monotonic() - started
    title = game.wait_quiet("the title", lambda s: s.get("scene") == "Title" and
                            s.get("title") == "first")
    print(f"load: the game ran {running:.2f} s after the page was asked for, its title menu "
          f"stood {time.monotonic() - started:.2f} s after")
    if title.get("language") != "en":
        raise Failure(f"the page should speak the browser's language (en): {title}")
    audio = page.evaluate("Module.SDL2 && Module.SDL2.audioContext ? "
                          "Module.SDL2.audioContext.state : 'none'")
    title_png = os.path.join(out, "title-browser.png")
    page.screenshot(title_png)
    if desktop:
        compare_with_desktop(title_png, desktop, out)

    game.tap("title.start")
    time.sleep(0.5)  # resuming the sound is a promise
    unlocked = page.evaluate("Module.SDL2 && Module.SDL2.audioContext ? "
                             "Module.SDL2.audioContext.state : 'none'")
    print(f"audio: {audio} before the first tap, {unlocked} after it")
    if unlocked != "running":
        raise Failure(f"the first tap did not start the sound ({audio} -> {unlocked})")
    # The first start tells the opening story, a page a tap.
    for _ in range(30):
        state = game.wait_quiet("a story page or the hall",
                                lambda s: s.get("scene") == "Main" or s.get("title") == "story")
        if state.get("scene") == "Main":
            break
        game.tap("title.story.skip")
    hall = game.wait_quiet("the hall's first line", lambda s: s.get("scene") == "Main" and
                           s.get("place") == "Knight" and bool(s.get("message")))
    print(f"hall: {hall.get('message')}")
    page.screenshot(os.path.join(out, "hall-browser.png"))
    game.saves_settled()
    before = page.evaluate(SAVE_TEXT_JS)
    stored = page.evaluate(STORED_SAVE_JS)
    if not before or stored != before:
        raise Failure("the browser's storage does not hold the save the game last wrote")

    page.reload()
    game.wait_quiet("the title after the reload",
                    lambda s: s.get("scene") == "Title" and s.get("title") == "first")
    after = page.evaluate(SAVE_TEXT_JS)
    if after != before:
        changed = sorted(k for k in set(state_of(before)) | set(state_of(after))
                         if state_of(before).get(k) != state_of(after).get(k))
        raise Failure(f"the save read back after the reload differs in {changed[:10]}")
    # The story was told once; the start button leads straight back to where the knight stood.
    game.tap("title.start")
    resumed = game.wait_quiet("the hall after the reload", lambda s: s.get("scene") == "Main" and
                              bool(s.get("message")))
    page.screenshot(os.path.join(out, "resumed-browser.png"))
    for key in ("place", "floor", "knight", "blood", "gems", "items", "equipment", "message"):
        if resumed.get(key) != hall.get(key):
            raise Failure(f"after the reload {key} is {resumed.get(key)!r}, "
                          f"was {hall.get(key)!r}")
    print(f"resumed: {resumed.get('place')} on floor {resumed.get('floor')}, "
          f"knight {resumed.get('knight')}")


def take_screenshots(site, out):
    """The title, the first battle and the equipment menu, in Japanese and in English."""
    server = serve(site)
    url = f"http://127.0.0.1:{server.server_address[1]}/"
    for language, code in (("ja-JP", "ja"), ("en-US", "en")):
        with tempfile.TemporaryDirectory() as profile, Browser(profile, language) as browser:
            page = browser.open_page(PHONE["width"], PHONE["height"], PHONE["scale"], True)
            game = Game(page, out)
            page.navigate(url)
            game.wait_quiet("the title", lambda s: s.get("title") == "first")
            page.screenshot(os.path.join(out, f"title-{code}.png"))
            game.tap("title.start")
            for _ in range(60):
                state = game.wait_quiet("the story, the hall or the battle", lambda s: True)
                pressable = state["buttons"]
                if "enemy" in state and pressable.get("menu.open"):
                    break
                for choice in ("title.story.skip", "tutorial.confirm.yes", "message.window"):
                    if pressable.get(choice):
                        try:
                            game.tap(choice)
                        except Failure:
                            pass  # gone since the state was read; the next look decides
                        break
            page.screenshot(os.path.join(out, f"battle-{code}.png"))
            game.tap("menu.open")
            game.wait_quiet("the menu", lambda s: True)
            page.screenshot(os.path.join(out, f"menu-{code}.png"))
    server.shutdown()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--desktop", help="the desktop build, to compare the title with")
    parser.add_argument("--shots", action="store_true",
                        help="only take the screenshots of title, battle and menu in ja and en")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    if args.shots:
        take_screenshots(args.site, args.out)
        return 0
    server = serve(args.site)
    url = f"http://127.0.0.1:{server.server_address[1]}/"
    try:
        with tempfile.TemporaryDirectory() as profile, Browser(profile) as browser:
            page = browser.open_page(PHONE["width"], PHONE["height"], PHONE["scale"], True)
            started = time.monotonic()
            play_and_reload(page, url, args.out, args.desktop)
            print(f"browser test: passed in {time.monotonic() - started:.1f} s")
    except (Failure, BrowserError, subprocess.CalledProcessError) as failure:
        print(f"browser test: FAILED: {failure}", file=sys.stderr)
        return 1
    finally:
        server.shutdown()
    return 0


if __name__ == "__main__":
    sys.exit(main())
