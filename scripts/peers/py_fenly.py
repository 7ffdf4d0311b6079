# fenly's peer: the same job written plainly in Python, as a user would. Random two-digit
# numbers of 1 to 37 (a 32-bit word scaled to 37), each followed by a blank, 20 a line with
# CR LF, while a running count (3 a number, 2 a line end) is at most 20000 KB; then one more
# CR LF. Seed 12345; written to py_fenly.txt in one piece. Module-level code on purpose.
import random

random.seed(12345)
budget = 20000 * 1024
count = 0
on_line = 0
parts = []
while count <= budget:
    number = 1 + (random.getrandbits(32) * 37 >> 32)
    parts.append('%02d ' % number)
    count += 3
    on_line += 1
    if on_line == 20:
        parts.append('\r\n')
        count += 2
        on_line = 0
open('py_fenly.txt', 'w', newline='').write(''.join(parts) + '\r\n')
