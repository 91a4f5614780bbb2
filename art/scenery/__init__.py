"""Props and landscape for every outdoor picture: plants, buildings, spectators, water, night.

A prop is a function that returns an outlined picture which stands on the middle of its bottom
edge, in scale with the figures. Props are cached, so copy one before drawing into it.
"""
