#!/usr/bin/env python3
"""The display's upload conversation as the leanest script would hold it: pyserial opens each
port, then one selectors loop with nothing of a port but its descriptor, its position and what
of a marker it has heard so far: the benchmark's yardstick for pelorin-cli.

Usage: lean_upload.py MESSAGE_HEX PORT...

Each port is opened at 19200,n,8,1 (exclusively, no lock file). The wake code goes out again
whenever the one before has had its wire time; "Ready" is followed by a 100 ms pause and then one
message character per "~"; "Done" after the last one ends the port's upload and closes it. Exits
0 when every port said "Done", 1 otherwise (after 60 s at most, or on a "*").
"""
import os
import selectors
import sys
import time

import serial

WAKE = b"&+&902135\r"
WAKE_TIME = len(WAKE) * 10 / 19200  # seconds on the wire at 8N1
READY_PAUSE = 0.1


def main():
    message = bytes.fromhex(sys.argv[1])
    length = len(message)
    selector = selectors.DefaultSelector()
    ports = {}     # descriptor: its pyserial port, kept only to close it
    position = {}  # descriptor: -1 while waking, else the next character to send
    heard = {}     # descriptor: the end of what came, in case a marker is split
    due = {}       # descriptor: when the next wake code or the first character goes out
    now = time.monotonic()
    for path in sys.argv[2:]:
        port = serial.Serial(path, 19200, timeout=0, exclusive=True)
        fd = port.fileno()
        ports[fd] = port
        position[fd] = -1
        heard[fd] = b""
        due[fd] = now
        selector.register(fd, selectors.EVENT_READ)
    deadline = now + 60
    while ports:
        now = time.monotonic()
        if now > deadline:
            return 1
        for fd, at in list(due.items()):
            if at > now:
                continue
            if position[fd] < 0:
                os.write(fd, WAKE)
                due[fd] = now + WAKE_TIME
            else:
                os.write(fd, message[0:1])
                position[fd] = 1
                del due[fd]
        wait = max(0.0, min(due.values()) - time.monotonic()) if due else 1.0
        for key, _ in selector.select(wait):
            fd = key.fd
            text = heard[fd] + os.read(fd, 4096)
            at = position[fd]
            if b"Ready" in text and at < 0:
                position[fd] = 0
                due[fd] = time.monotonic() + READY_PAUSE
            elif b"Done" in text and at >= length:
                selector.unregister(fd)
                ports.pop(fd).close()
                continue
            elif b"~" in text and 0 < at < length:
                os.write(fd, message[at:at + 1])
                position[fd] = at + 1
            elif b"*" in text:
                return 1
            else:
                heard[fd] = text[-4:]
                continue
            heard[fd] = b""
    return 0


if __name__ == "__main__":
    sys.exit(main())
