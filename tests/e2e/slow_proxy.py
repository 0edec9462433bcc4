#!/usr/bin/env python3
"""A TCP proxy on 127.0.0.1 that hands every answer over late, like a slow service.

usage: slow_proxy.py TARGET_PORT DELAY_SECONDS LIFETIME_SECONDS
Prints "slow proxy: listening on 127.0.0.1:PORT" once it accepts connections. Each connection is
relayed to 127.0.0.1:TARGET_PORT; the first bytes of the target's answer wait DELAY_SECONDS
before they are passed on. Ends by itself after LIFETIME_SECONDS.
"""
import socket
import sys
import threading
import time


def pipe(src, dst, delay):
    try:
        first = True
        while True:
            data = src.recv(65536)
            if not data:
                break
            if first and delay > 0:
                time.sleep(delay)
            first = False
            dst.sendall(data)
    except OSError:
        pass
    finally:
        for s in (src, dst):
            try:
                s.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass


def relay(client, target_port, delay):
    try:
        upstream = socket.create_connection(("127.0.0.1", target_port), timeout=10)
        upstream.settimeout(None)
    except OSError:
        client.close()
        return
    threads = [threading.Thread(target=pipe, args=(client, upstream, 0), daemon=True),
               threading.Thread(target=pipe, args=(upstream, client, delay), daemon=True)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    client.close()
    upstream.close()


def main():
    target_port, delay, lifetime = int(sys.argv[1]), float(sys.argv[2]), float(sys.argv[3])
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", 0))
    listener.listen(16)
    listener.settimeout(0.5)
    print(f"slow proxy: listening on 127.0.0.1:{listener.getsockname()[1]}", flush=True)
    end = time.monotonic() + lifetime
    while time.monotonic() < end:
        try:
            client, _ = listener.accept()
        except socket.timeout:
            continue
        threading.Thread(target=relay, args=(client, target_port, delay), daemon=True).start()


if __name__ == "__main__":
    main()
