"""Where a family puts its assets, under the paths that the game loads."""

from dataclasses import dataclass
from io import BytesIO
from pathlib import Path

from PIL.PngImagePlugin import PngInfo

#: The folder of each language's copy of a localised picture.
LANGUAGE_FOLDERS = {"en": "", "ko": "png_kor/", "ja": "png_jpn/"}


@dataclass
class Dense:
    """A picture with `density` x `density` file pixels to each pixel that the game counts."""

    image: object
    density: int = 2

    @property
    def width(self):
        return self.image.width / self.density

    @property
    def height(self):
        return self.image.height / self.density


class Output:
    """Collects one family's assets; writing a path twice is an error."""

    def __init__(self):
        self.pictures = {}
        self.files = {}

    def picture(self, path, picture):
        """Adds an RGBA image or a `Dense` one, as in `out.picture("ui/b_x.png", cross)`."""
        self._claim(path)
        self.pictures[path] = picture if isinstance(picture, Dense) else Dense(picture, 1)

    def frames(self, stem, pictures):
        """Adds the pictures numbered from 1: "char/hair" gives char/hair1.png and so on."""
        for number, picture in enumerate(pictures, start=1):
            self.picture(f"{stem}{number}.png", picture)

    def localised(self, path, draw):
        """Adds `draw(language)` for "en", "ko" and "ja", each in its language's folder."""
        for language, folder in LANGUAGE_FOLDERS.items():
            self.picture(folder + path, draw(language))

    def data(self, path, content):
        """Adds a file of raw bytes."""
        self._claim(path)
        self.files[path] = content

    def save(self, folder):
        """Writes everything below `folder` and returns the paths."""
        encoded = {path: _png(picture) for path, picture in self.pictures.items()}
        for path, content in {**encoded, **self.files}.items():
            target = Path(folder, path)
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_bytes(content)
        return [*self.pictures, *self.files]

    def _claim(self, path):
        if path in self.pictures or path in self.files:
            raise ValueError(f"{path} is written twice")


def _png(picture):
    chunks = PngInfo()
    if picture.density != 1:
        chunks.add_text("Density", str(picture.density))
    buffer = BytesIO()
    picture.image.save(buffer, "PNG", pnginfo=chunks, compress_level=3)
    return buffer.getvalue()
