#!/usr/bin/env python3
"""Writes the hand-made seeds of the champions table fuzz target into corpus/champions_table/.

Each seed is the fuzz input: name length, three bytes per code point, red, blue, level, then the
stored (scrambled) table. Run by hand when the seeds change; the files are committed.
"""
import os
import sys

KEY = 0x6D  # kScrambleKey


def scramble(plain):
    return bytes(b ^ (KEY if i == 0 else plain[i - 1]) for i, b in enumerate(plain))


def record(name, red, blue, level):
    return name + b"\0" + bytes([red & 0xFF, blue & 0xFF, level & 0xFF])


def entry(name, red, blue, level):
    name = list(name)
    out = bytes([len(name)])
    for c in name:
        out += c.to_bytes(3, "big")
    return out + bytes([red & 0xFF, blue & 0xFF, level & 0xFF])


def ten(level_of=lambda i: 7, name_of=lambda i: bytes([97 + i]) * 24):
    return b"".join(record(name_of(i), 49 - i, i, level_of(i)) for i in range(10))


SEEDS = {
    "empty-input": b"",
    "empty-table": entry(map(ord, "Ann"), 30, 19, 1),
    "one-letter": entry([ord("B")], 12, 3, 2) + scramble(record(b"A", 12, 3, 2)),
    "zero-counts": entry([ord("Z")], 0, 0, 1)
    + scramble(record(b"Zed", 0, 0, 1) + record(b"Yo", 0, 49, 1) + record(b"X", 49, 0, 1)),
    "equal-ratios": entry(map(ord, "Late"), 27, 17, 3) + scramble(record(b"Early", 30, 19, 3)),
    "full-enters-first": entry(map(ord, "Top"), 49, 0, 7) + scramble(ten(level_of=lambda i: 7 - i // 2)),
    "full-stays-out": entry(map(ord, "Low"), 1, 48, 1) + scramble(ten()),
    "full-enters-last": entry(map(ord, "Tenth"), 40, 9, 7) + scramble(ten()),
    "cut-in-counts": entry([ord("C")], 5, 5, 5) + scramble(record(b"Ann", 5, 1, 3) + b"Bo\0\x02"),
    "short-by-one": entry([ord("C")], 5, 5, 5) + scramble(record(b"Ann", 5, 1, 3) + b"Bo\0\x02\x02"),
    "name-without-zero": entry([ord("N")], 5, 5, 5) + scramble(record(b"Ann", 5, 1, 3) + b"Bob"),
    "eleven-records": entry([ord("E")], 20, 0, 4)
    + scramble(b"".join(record(bytes([97 + i]), 11 - i, 0, 4) for i in range(11))),
    "empty-name-record": entry([ord("M")], 3, 3, 3) + scramble(b"\0\x05\x05\x05"),
    "wide-name": entry([0x263A, 0, 0xE9, 0x41, 0x10FFFF] * 6, 10, 10, 6),
    "negative-counts": entry([ord("Q")], -1, -1, -1) + scramble(record(b"R", -128, -1, 127)),
    "stored-zero-byte": entry([ord("S")], 2, 2, 2) + scramble(record(b"Aa", 7, 7, 7)),
}


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(sys.argv[0])), "corpus", "champions_table")
    os.makedirs(folder, exist_ok=True)
    for name, data in SEEDS.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(bytes(data))


if __name__ == "__main__":
    main()
