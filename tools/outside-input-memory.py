#!/usr/bin/env python3
"""Peak memory of the headless driver under the worst outside inputs: a login
avatar from /dev/zero and from an http body that never ends, a 31 KB PNG of
16,000 pixels a side as the avatar, a 109 KB PNG of 30,000 pixels a side as
both host logos, the largest picture the game takes (2,048 a side) and an
announcement of 60,000 characters, each alone and then all in one run, with a
screenshot (the drawn frame) at the end. Prints each run's maximum resident
set size (/usr/bin/time -v) and wall time.

    tools/outside-input-memory.py [BINARY]   (default build/ci/starfold)

Each run's address space is capped at 3 GB, so a run that reads for ever ends
with bad_alloc instead of taking the machine's memory."""
import http.server
import os
import resource
import socketserver
import struct
import subprocess
import sys
import tempfile
import threading
import zlib


def png(side, path):
    # 1-bit greyscale, all zero: a tiny file for a huge picture.
    row = b"\0" * (1 + (side + 7) // 8)
    deflate = zlib.compressobj(9)
    data = b"".join(deflate.compress(row) for _ in range(side)) + deflate.flush()

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", side, side, 1, 0, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", data) + chunk(b"IEND", b""))


class Endless(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        self.send_response(200)
        self.send_header("Content-Type", "image/png")
        self.end_headers()
        block = b"\x89PNG" + b"x" * 65532
        try:
            while True:
                self.wfile.write(block)
        except OSError:
            pass

    def log_message(self, *args):
        pass


def main():
    binary = sys.argv[1] if len(sys.argv) > 1 else "build/ci/starfold"
    work = tempfile.mkdtemp(prefix="starfold-outside-")
    png(16000, f"{work}/avatar16k.png")
    png(30000, f"{work}/logo30k.png")
    png(2048, f"{work}/largest.png")
    server = socketserver.ThreadingTCPServer(("127.0.0.1", 0), Endless)
    server.daemon_threads = True
    threading.Thread(target=server.serve_forever, daemon=True).start()
    endless = f"http://127.0.0.1:{server.server_address[1]}/avatar.png"
    announcement = " ".join(f"Announcement{i:05d}" for i in range(3600))[:60000]
    # Real time for the workers: an hour of frames takes a second or so.
    settle = "frames 216000\n"
    login = lambda avatar: f"host WeChatCallBack wxCallBack {avatar},Player,1\n" + settle
    inputs = {
        "nothing": "",
        "avatar /dev/zero": login("file:///dev/zero"),
        "avatar endless http body": login(endless),
        "avatar 16,000 px PNG": login(f"file://{work}/avatar16k.png"),
        "logos 30,000 px PNG": f'host AndroidCallBack ChangeLogo ["{work}/logo30k.png,{work}/logo30k.png,\\u0023ffc83c"]\n'
        + settle,
        "avatar 2,048 px PNG": login(f"file://{work}/largest.png"),
        "announcement 60,000 chars": f"host AndroidCallBack GetAnnouncements {announcement}\nwait 1\n",
    }
    inputs["all of them"] = "".join(inputs.values())
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    cap = lambda: resource.setrlimit(resource.RLIMIT_AS, (3 << 30, 3 << 30))
    for name, lines in inputs.items():
        script = f"{work}/script.txt"
        with open(script, "w") as out:
            out.write("wait 3\n" + lines + f"screenshot {work}/frame.png\n")
        run = subprocess.run(["/usr/bin/time", "-v", binary, "--headless", "--seed", "1", "--data",
                              tempfile.mkdtemp(dir=work), "--script", script],
                             env=env, preexec_fn=cap, capture_output=True, text=True)
        stats = dict(line.strip().rsplit(": ", 1) for line in run.stderr.splitlines() if ": " in line and line.startswith("\t"))
        peak = int(stats.get("Maximum resident set size (kbytes)", "0"))
        ended = "bad_alloc" if "bad_alloc" in run.stderr else "ok"
        print(f"{name:28} {peak:>9,} KiB  {stats.get('Elapsed (wall clock) time (h:mm:ss or m:ss)', '?'):>8}  {ended}")
    server.shutdown()


if __name__ == "__main__":
    main()
