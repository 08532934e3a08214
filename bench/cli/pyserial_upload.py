#!/usr/bin/env python3
"""The display's upload conversation written as a plain script would write it, with pyserial and
selectors: the benchmark's yardstick for pelorin-cli.

Usage: pyserial_upload.py MESSAGE_HEX PORT...

Each port is opened at 19200,n,8,1 (exclusively), the wake code goes out again whenever the
previous one has had its wire time, "Ready" is followed by a 100 ms pause and then one message
character per "~"; "Done" ends the port's upload and closes it. Exits 0 when every port said
"Done", 1 otherwise (after 60 s at most).
"""
import selectors
import sys
import time

import serial

WAKE = b"&+&902135\r"
WAKE_TIME = len(WAKE) * 10 / 19200  # seconds on the wire at 8N1
READY_PAUSE = 0.1
MARKERS = (b"Ready", b"Done", b"~", b"*")


class Upload:
    def __init__(self, path, message):
        self.port = serial.Serial(path, 19200, bytesize=8, parity="N", stopbits=1, timeout=0,
                                  write_timeout=0, exclusive=True)
        self.message = message
        self.buffer = b""
        self.waking = True
        self.sent = 0
        self.due = 0.0  # when the next wake code or the first character goes out
        self.done = False

    def write_due(self, now):
        if self.done or now < self.due:
            return
        if self.waking:
            self.port.write(WAKE)
            self.due = now + WAKE_TIME
        elif self.sent == 0:
            self.send_one()
            self.due = float("inf")

    def send_one(self):
        self.port.write(self.message[self.sent:self.sent + 1])
        self.sent += 1

    def read(self, now):
        self.buffer += self.port.read(self.port.in_waiting or 1)
        while True:
            found = [(self.buffer.find(m), m) for m in MARKERS if m in self.buffer]
            if not found:
                self.buffer = self.buffer[-4:]
                return
            at, marker = min(found)
            self.buffer = self.buffer[at + len(marker):]
            if marker == b"Ready" and self.waking:
                self.waking = False
                self.due = now + READY_PAUSE
            elif marker == b"~" and not self.waking and 0 < self.sent < len(self.message):
                self.send_one()
            elif marker == b"Done" and not self.waking:
                self.done = True
                return
            elif marker == b"*":
                raise RuntimeError(self.port.port + " refused the upload")


def main():
    message = bytes.fromhex(sys.argv[1])
    selector = selectors.DefaultSelector()
    uploads = []
    for path in sys.argv[2:]:
        upload = Upload(path, message)
        uploads.append(upload)
        selector.register(upload.port.fileno(), selectors.EVENT_READ, upload)
    deadline = time.monotonic() + 60
    while not all(u.done for u in uploads):
        now = time.monotonic()
        if now > deadline:
            return 1
        for upload in uploads:
            upload.write_due(now)
        next_due = min((u.due for u in uploads if not u.done), default=now)
        for key, _ in selector.select(max(0.0, min(next_due - time.monotonic(), 1.0))):
            upload = key.data
            if not upload.done:
                upload.read(time.monotonic())
                if upload.done:
                    selector.unregister(key.fd)
                    upload.port.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
