#!/usr/bin/env python3
"""Serves the web build on this machine only, as a static host set up for it would.

    python3 tools/web/serve.py [--plain] FOLDER [PORT]

Listens on 127.0.0.1 (PORT, 8000 unless given; 0 picks a free one), serves FOLDER with the MIME
types the page needs (WebAssembly, the manifest) and the cross-origin isolation headers its
threads need, and prints the page's address when it is ready. --plain leaves the isolation
headers out, as a static host that sends no headers of its own would. Only the standard library
is used.
"""

import functools
import http.server
import sys

TYPES = {
    ".wasm": "application/wasm",
    ".js": "text/javascript",
    ".webmanifest": "application/manifest+json",
    ".data": "application/octet-stream",
    ".svg": "image/svg+xml",
    ".png": "image/png",
    ".html": "text/html; charset=utf-8",
}


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    isolate = True

    def end_headers(self):
        if self.isolate:
            self.send_header("Cross-Origin-Opener-Policy", "same-origin")
            self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
            self.send_header("Cross-Origin-Resource-Policy", "same-origin")
        # Each load asks again; the service worker keeps the copy for offline play.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        pass


def main():
    args = sys.argv[1:]
    plain = args[:1] == ["--plain"]
    args = args[1:] if plain else args
    if len(args) not in (1, 2):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    folder = args[0]
    port = int(args[1]) if len(args) == 2 else 8000
    Handler.isolate = not plain
    handler = functools.partial(Handler, directory=folder)
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        print(f"serving {folder} at http://127.0.0.1:{server.server_address[1]}/", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
