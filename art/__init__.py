"""Sources of every picture, bitmap font and sound of Kickvolt, and the program that builds them."""
