"""A headless Chromium driven through the DevTools protocol on a pipe (--remote-debugging-pipe):
no WebSocket library and no download, only Debian's chromium and Python's standard library.

    with Browser(profile_dir) as browser:
        page = browser.open_page(width=360, height=640, scale=2, mobile=True)
        page.navigate("http://127.0.0.1:8000/")
        page.evaluate("document.title")
"""

import base64
import fcntl
import json
import os
import queue
import subprocess
import threading
import time

CHROMIUM = "/usr/bin/chromium"


class BrowserError(Exception):
    pass


def _moved_high(fd):
    copy = fcntl.fcntl(fd, fcntl.F_DUPFD, 10)
    os.close(fd)
    return copy


class Browser:
    def __init__(self, profile_dir, language="en-US", extra_flags=()):
        self.profile_dir = profile_dir
        self.language = language
        self.extra_flags = list(extra_flags)
        self.next_id = 0
        self.replies = {}
        self.events = queue.Queue()
        self.lock = threading.Condition()
        self.process = None

    def __enter__(self):
        # Chromium reads commands from descriptor 3 and writes replies to descriptor 4.
        to_browser_read, to_browser_write = os.pipe()
        from_browser_read, from_browser_write = os.pipe()
        # Moved above 3 and 4 first, so that wiring one never overwrites the other.
        to_browser_read = _moved_high(to_browser_read)
        from_browser_write = _moved_high(from_browser_write)

        def wire_descriptors():
            os.dup2(to_browser_read, 3)
            os.dup2(from_browser_write, 4)

        flags = [
            "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--user-data-dir=" + self.profile_dir, "--remote-debugging-pipe",
            "--lang=" + self.language, "--accept-lang=" + self.language, "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
            "--autoplay-policy=document-user-activation-required", "--mute-audio",
        ] + self.extra_flags
        if os.getuid() == 0:
            flags.append("--no-sandbox")  # Chromium refuses to sandbox itself as root
        self.process = subprocess.Popen(
            [CHROMIUM] + flags + ["about:blank"], preexec_fn=wire_descriptors, close_fds=False,
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(to_browser_read)
        os.close(from_browser_write)
        self.writer = os.fdopen(to_browser_write, "wb", buffering=0)
        self.reader = os.fdopen(from_browser_read, "rb", buffering=0)
        threading.Thread(target=self._read, daemon=True).start()
        return self

    def __exit__(self, *exc):
        try:
            self.call("Browser.close", timeout=5)
        except BrowserError:
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()

    def _read(self):
        pending = b""
        while True:
            chunk = self.reader.read(65536)
            if not chunk:
                with self.lock:
                    self.replies[None] = "closed"
                    self.lock.notify_all()
                return
            pending += chunk
            while b"\0" in pending:
                message, pending = pending.split(b"\0", 1)
                data = json.loads(message)
                if "id" in data:
                    with self.lock:
                        self.replies[data["id"]] = data
                        self.lock.notify_all()
                else:
                    self.events.put(data)

    def call(self, method, params=None, session=None, timeout=30):
        with self.lock:
            self.next_id += 1
            message_id = self.next_id
        message = {"id": message_id, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        try:
            self.writer.write(json.dumps(message).encode() + b"\0")
        except BrokenPipeError:
            raise BrowserError("chromium has gone")
        deadline = time.monotonic() + timeout
        with self.lock:
            while message_id not in self.replies:
                if None in self.replies:
                    raise BrowserError("chromium has gone")
                left = deadline - time.monotonic()
                if left <= 0:
                    raise BrowserError(f"{method}: no answer in {timeout} s")
                self.lock.wait(left)
            reply = self.replies.pop(message_id)
        if "error" in reply:
            raise BrowserError(f"{method}: {reply['error'].get('message')}")
        return reply.get("result", {})

    def open_page(self, width, height, scale, mobile):
        target = self.call("Target.createTarget", {"url": "about:blank"})["targetId"]
        session = self.call("Target.attachToTarget",
                            {"targetId": target, "flatten": True})["sessionId"]
        page = Page(self, session)
        page.call("Page.enable")
        page.call("Runtime.enable")
        page.call("Emulation.setDeviceMetricsOverride",
                  {"width": width, "height": height, "deviceScaleFactor": scale, "mobile": mobile})
        if mobile:
            page.call("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 1})
        return page


class Page:
    def __init__(self, browser, session):
        self.browser = browser
        self.session = session

    def call(self, method, params=None, timeout=30):
        return self.browser.call(method, params, self.session, timeout)

    def navigate(self, url):
        self.call("Page.navigate", {"url": url})

    def reload(self, timeout=60):
        """Reloads the page and returns once the new document is the one evaluated."""
        self.evaluate("window.oldDocument = true")
        self.call("Page.reload", {"ignoreCache": False})
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            try:
                if self.evaluate("typeof window.oldDocument") == "undefined":
                    return
            except BrowserError:
                pass  # between the documents
            time.sleep(0.1)
        raise BrowserError(f"the page did not load again in {timeout} s")

    def evaluate(self, expression, timeout=30):
        result = self.call("Runtime.evaluate", {"expression": expression, "returnByValue": True,
                                                "awaitPromise": True}, timeout)
        if "exceptionDetails" in result:
            details = result["exceptionDetails"]
            text = details.get("exception", {}).get("description") or details.get("text")
            raise BrowserError(f"{expression[:60]}...: {text}")
        return result["result"].get("value")

    def tap(self, x, y):
        """A finger down and up at a point in CSS pixels of the page."""
        point = [{"x": x, "y": y, "id": 1, "radiusX": 4, "radiusY": 4, "force": 1}]
        self.call("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": point})
        self.call("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", {"format": "png"})["data"]
        with open(path, "wb") as out:
            out.write(base64.b64decode(data))
