"""Where things are in a stadium picture.

The rules count y upward and pictures downward, but the pitch is symmetrical, so the numbers agree.
"""

SIZE = WIDTH, HEIGHT = 1620, 945
MIDDLE_X, MIDDLE_Y = WIDTH / 2, HEIGHT / 2

# From the edge of the picture.
GOAL_LINE = 106
TOUCHLINE = 90

# Depth from the goal line, and distance from the edge of the picture to each side.
GOAL_AREA = (54, 371)
PENALTY_AREA = (218, 246)
PENALTY_SPOT = GOAL_LINE + 146
CIRCLE_RADIUS = 116

MASTS = (397, 810, 1223)

# The grass ends here, clear of the nets; the scenery stands beyond.
LEFT, TOP, RIGHT, BOTTOM = 60, 73, WIDTH - 60, HEIGHT - 73
#: The middle of the strip behind each goal.
ENDS = (26, WIDTH - 26)
