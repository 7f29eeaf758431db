#!/usr/bin/env python3
"""Holds most of the kernel's ephemeral ports, as a busy machine does.

Sockets are bound to ports of the range, picked at random, and never
listen; every second a share of them is closed and as many new
ones are bound, so that a port another program has just let go of is soon
taken. Run a test suite beside it to see that no test counts on a port it
let go of:

    scripts/hold-ports.py --share 0.9 --churn 5000 &
    ctest --preset default
    kill %1

It prints how many ports it holds once a second until it is stopped.
"""
import argparse
import os
import random
import resource
import signal
import socket
import sys
import time


def ephemeral_range():
    try:
        with open("/proc/sys/net/ipv4/ip_local_port_range") as f:
            low, high = (int(x) for x in f.read().split())
            return low, high
    except (OSError, ValueError):
        return 32768, 60999


def bind_port(port):
    s = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    try:
        s.bind(("0.0.0.0", port))
        return s
    except OSError:
        s.close()
        return None


def worker(ports, target, churn, index, report):
    """Holds `target` of `ports`, re-binding `churn` of them a second."""
    rng = random.Random(os.getpid())
    held = {}
    free = list(ports)
    rng.shuffle(free)

    def fill():
        tries = 0
        while len(held) < target and free and tries < 4 * target:
            tries += 1
            i = rng.randrange(len(free))
            free[i], free[-1] = free[-1], free[i]
            port = free.pop()
            s = bind_port(port)
            if s is None:
                free.insert(0, port)  # someone else has it: try it again later
            else:
                held[port] = s

    fill()
    step = churn // 10
    while True:
        start = time.monotonic()
        # Spread the churn over the second, in ten steps.
        for tenth in range(1, 11):
            for port in rng.sample(list(held), min(step, len(held))):
                held.pop(port).close()
                free.append(port)
            fill()
            time.sleep(max(0.0, start + 0.1 * tenth - time.monotonic()))
        if report:
            print(f"hold-ports: worker {index} holds {len(held)} of {len(ports)} ports", flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--share", type=float, default=0.9,
                        help="share of the ephemeral range to hold (default 0.9)")
    parser.add_argument("--churn", type=int, default=5000,
                        help="ports closed and bound again each second (default 5000)")
    args = parser.parse_args()
    if not 0 < args.share < 1 or args.churn < 0:
        parser.error("--share lies between 0 and 1, --churn is not negative")

    low, high = ephemeral_range()
    total = int((high - low + 1) * args.share)
    _, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (hard, hard))
    per_worker = max(1, hard - 64)
    workers = (total + per_worker - 1) // per_worker
    print(f"hold-ports: range {low}-{high}, holding {total} ports in {workers} processes, "
          f"{args.churn} re-bound a second", flush=True)

    children = []
    for i in range(workers):
        # Each process its own ports, so that they do not take each other's.
        ports = range(low + i, high + 1, workers)
        pid = os.fork()
        if pid == 0:
            signal.signal(signal.SIGTERM, signal.SIG_DFL)
            worker(ports, int(len(ports) * args.share), args.churn // workers, i, i == 0)
            os._exit(0)
        children.append(pid)

    def stop(*_):
        for pid in children:
            try:
                os.kill(pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        sys.exit(0)

    signal.signal(signal.SIGTERM, stop)
    signal.signal(signal.SIGINT, stop)
    for pid in children:
        os.waitpid(pid, 0)


if __name__ == "__main__":
    main()
