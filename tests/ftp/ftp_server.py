#!/usr/bin/env python3
"""A real FTP server for the tests, on 127.0.0.1 only.

Serves ROOT to the user "rpc", prints its port on the first line, and ends by itself
after --max-seconds or when its standard input closes.
"""
import argparse
import logging
import sys
import threading
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--max-seconds", type=float, default=60.0)
    args = parser.parse_args()

    logging.basicConfig(level=logging.ERROR)
    authorizer = DummyAuthorizer()
    authorizer.add_user("rpc", args.password, args.root, perm="elradfmwMT")
    handler = FTPHandler
    handler.authorizer = authorizer
    server = FTPServer(("127.0.0.1", 0), handler)
    print(server.socket.getsockname()[1], flush=True)

    stdin_closed = threading.Event()

    def watch_stdin():
        while sys.stdin.buffer.read(1024):
            pass
        stdin_closed.set()

    threading.Thread(target=watch_stdin, daemon=True).start()
    deadline = time.monotonic() + args.max_seconds
    while time.monotonic() < deadline and not stdin_closed.is_set():
        server.serve_forever(timeout=0.05, blocking=False, handle_exit=False)
    server.close_all()


if __name__ == "__main__":
    main()
