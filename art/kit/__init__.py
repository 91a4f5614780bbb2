"""What all families share: palette, drawing helpers, lettering, panels, buttons and the writer."""
