#!/usr/bin/python3
# Reads the board off a screenshot of the game's window: the green of the board's cells gives its
# square, each of its 7 x 7 cells holds a red piece, a blue one or none. Prints the board as the
# engine tool writes a position ('.', 'r', 'b'), row by row from the top. Argument: the xwd file.
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import xwd_image  # noqa: E402

rows = xwd_image.read(sys.argv[1])


def green(p):
    return p[1] > p[0] + 25 and p[1] > p[2] + 25


def red(p):
    return p[0] > 120 and p[0] > p[1] + 70 and p[0] > p[2] + 70


def blue(p):
    return p[2] > 120 and p[2] > p[0] + 70 and p[2] > p[1] + 40


# The board's square: the columns and rows where the board's green is most of the line.
height, width = len(rows), len(rows[0])
columns = [x for x in range(width) if sum(green(rows[y][x]) for y in range(height)) > height // 4]
lines = [y for y in range(height) if sum(green(p) for p in rows[y]) > width // 4]
if not columns or not lines:
    print("no board on the screen")
    sys.exit(1)
left, right, top, bottom = columns[0], columns[-1] + 1, lines[0], lines[-1] + 1
cell_width, cell_height = (right - left) / 7, (bottom - top) / 7
print(f"board at {left},{top}, {right - left} x {bottom - top} pixels", file=sys.stderr)

board = []
for row in range(7):
    for column in range(7):
        x0, y0 = int(left + column * cell_width), int(top + row * cell_height)
        pixels = [rows[y][x] for y in range(y0, int(y0 + cell_height))
                  for x in range(x0, int(x0 + cell_width))]
        # A piece covers about half of its cell; a fifth is far above any shading of the cell.
        reds = sum(map(red, pixels)) / len(pixels)
        blues = sum(map(blue, pixels)) / len(pixels)
        board.append("r" if reds > 0.2 else "b" if blues > 0.2 else ".")
print("".join(board))
