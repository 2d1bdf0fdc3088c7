#!/usr/bin/env python3
"""A stand-in for the route lookup web service, on 127.0.0.1 over HTTPS.

vpsServer.py CERT KEY FOLDER SECONDS
Prints its port on the first line, then serves until SECONDS have passed.
Before each request it reads the reply mode from FOLDER/mode; it appends every
request's path and UID (as JSON) to FOLDER/requests.
"""
import http.server
import json
import os
import ssl
import sys
import threading
import time
import urllib.parse

ACCESS_CODE = "PX*@LM7041"
VALUES = ["x", "10.0.0.1", "80.1.2.3", "21", "51235", "8080", "51234"]

cert, key, folder, seconds = sys.argv[1], sys.argv[2], sys.argv[3], float(sys.argv[4])


def quoted(values):
    return "[" + ",".join('"%s"' % v for v in values) + "]"


BODIES = {
    "quoted": quoted(VALUES),
    "plain": "[" + ", ".join(VALUES) + "]",
    "six": quoted(VALUES[:6]),
    "null": quoted(VALUES[:4] + ["null"] + VALUES[5:]),
    "escaped": quoted(["x", "10.0.0.1\\n", "80.1.2.3\\n"] + VALUES[3:]),
    "big": quoted(VALUES) + " " * (100 * 1024),
}


def query_values(query):
    # Percent-decoding only: "+" stays a plus sign.
    values = {}
    for part in query.split("&"):
        name, _, value = part.partition("=")
        values[urllib.parse.unquote(name)] = urllib.parse.unquote(value)
    return values


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def send(self, code, body=b"", headers=()):
        self.send_response(code)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        with open(os.path.join(folder, "mode")) as f:
            mode = f.read().strip()
        url = urllib.parse.urlsplit(self.path)
        values = query_values(url.query)
        with open(os.path.join(folder, "requests"), "a") as f:
            f.write(json.dumps({"path": url.path, "uid": values.get("UID"),
                                "type": self.headers.get("Content-Type")}) + "\n")
        if values.get("PASSWORD") != ACCESS_CODE or self.headers.get("Content-Type") != "application/json":
            return self.send(403, b"refused")
        if mode == "stall":
            time.sleep(seconds)
            return
        if mode == "error500":
            return self.send(500, b"broken")
        if mode == "redirect" and url.path == "/webservices/vps.php":
            return self.send(302, headers=[("Location", "moved/vps.php?" + url.query)])
        if mode == "loop":
            n = int(url.path.rsplit("/", 1)[-1]) + 1 if url.path.startswith("/loop/") else 1
            return self.send(302, headers=[("Location", "/loop/%d?%s" % (n, url.query))])
        if mode == "tohttp":
            return self.send(302, headers=[("Location", "http://127.0.0.1:%d%s" % (port, self.path))])
        body = BODIES.get(mode, BODIES["quoted"]).encode()
        self.send(200, body, [("Content-Type", "application/json")])


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(cert, key)
server.socket = context.wrap_socket(server.socket, server_side=True)
port = server.server_address[1]
print(port, flush=True)
threading.Timer(seconds, server.shutdown).start()
server.serve_forever()
