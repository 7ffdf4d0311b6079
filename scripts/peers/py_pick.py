# The pick run's peer: the same job written plainly in Python, as a user would. 1,000,000
# lines of seven distinct balls of 1 to 37, drawn with ball b weighing b from the seed
# 123456, a line being its balls in ascending order, two digits and a blank each; to py.txt.
# Module-level code on purpose: that is how such a script is written, and what it costs.
import random

random.seed(123456)
balls = list(range(1, 38))
weights = list(range(1, 38))
with open('py.txt', 'w') as out:
    for _ in range(1000000):
        line = set()
        while len(line) < 7:
            line.update(random.choices(balls, weights, k=7 - len(line)))
        out.write(''.join('%02d ' % ball for ball in sorted(line)) + '\n')
