#!/usr/bin/env python3
"""Runs a command against a fresh reference server on a free loopback port, then stops the server.

    with_server.py SERVER [--clean DIR] [--fault FAULT]... [--expect ROUTE=N]... -- COMMAND...

Every "{server}" in COMMAND becomes the server's address. --expect checks afterwards that ROUTE was
asked exactly N times; --clean removes DIR first (a fresh data folder). The exit code is the command's, or 1 when an expectation failed.
"""
import shutil
import subprocess
import sys
import urllib.request


def main():
    args = sys.argv[1:]
    if "--" not in args or not args:
        sys.exit(__doc__)
    split = args.index("--")
    mine, command = args[:split], args[split + 1:]
    server, faults, expects = mine[0], [], []
    i = 1
    while i < len(mine):
        if mine[i] == "--clean" and i + 1 < len(mine):
            shutil.rmtree(mine[i + 1], ignore_errors=True)
            i += 2
        elif mine[i] in ("--fault", "--expect") and i + 1 < len(mine):
            (faults if mine[i] == "--fault" else expects).append(mine[i + 1])
            i += 2
        else:
            sys.exit("with_server.py: unknown argument " + mine[i])
    cmd = [server, "--port", "0", "--control"]
    for f in faults:
        cmd += ["--fault", f]
    srv = subprocess.Popen(cmd, stdout=subprocess.PIPE, text=True)
    try:
        line = srv.stdout.readline().strip()
        if not line.startswith("listening on "):
            print("with_server.py: the server did not start", file=sys.stderr)
            return 1
        url = line[len("listening on "):]
        code = subprocess.call([a.replace("{server}", url) for a in command])
        if expects:
            log = urllib.request.urlopen(url + "control/log", timeout=5).read().decode()
            routes = [l.split(" ", 1)[0] for l in log.splitlines() if l]
            for e in expects:
                route, n = e.split("=")
                if routes.count(route) != int(n):
                    print("with_server.py: %s asked %d times, expected %s" % (route, routes.count(route), n), file=sys.stderr)
                    code = code or 1
        return code
    finally:
        srv.terminate()
        srv.wait(timeout=10)


if __name__ == "__main__":
    sys.exit(main())
