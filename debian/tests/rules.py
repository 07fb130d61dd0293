# The game's rules, written out plainly for the installed engine tool to be held against: a 7 x 7
# board, a move clones a piece into an empty neighbouring cell or jumps it to an empty cell two
# cells away, and every opposing piece next to where it lands turns over.
import random

SIZE = 7
CELLS = SIZE * SIZE
INITIAL = "r.....b...................................b.....r r"


def parse(text):
    cells, side = text.split(" ")
    return list(cells), side


def other(side):
    return "b" if side == "r" else "r"


def distance(a, b):
    return max(abs(a // SIZE - b // SIZE), abs(a % SIZE - b % SIZE))


def moves(cells, side):
    """Each clone once for its cell (it matters not which piece cloned), each jump from its cell."""
    clones = set()
    jumps = []
    for source in range(CELLS):
        if cells[source] != side:
            continue
        for target in range(CELLS):
            if cells[target] != ".":
                continue
            if distance(source, target) == 1:
                clones.add(target)
            elif distance(source, target) == 2:
                jumps.append((source, target))
    return [(None, target) for target in sorted(clones)] + jumps


def play(cells, side, move):
    source, target = move
    after = list(cells)
    if source is not None:
        after[source] = "."
    after[target] = side
    for cell in range(CELLS):
        if after[cell] == other(side) and distance(cell, target) == 1:
            after[cell] = side
    return after


def perft(cells, side, depth):
    if depth == 0:
        return 1
    return sum(perft(play(cells, side, move), other(side), depth - 1)
               for move in moves(cells, side))


def random_position(rng):
    cells = [rng.choice("..rb") for _ in range(CELLS)]
    return cells, rng.choice("rb")


def text(cells, side):
    return "".join(cells) + " " + side
