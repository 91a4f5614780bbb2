#pragma once

#include "foundation/Prelude.h"

namespace kickvolt {

enum class Language { Korean, Japanese, English };

/// The device's language; English stands for every language that the game does not speak.
Language language();

/// A text of the game's own in its three languages.
struct Translated {
    std::string_view korean;
    std::string_view japanese;
    std::string_view english;

    std::string_view in(Language wanted) const;
    /// In the device's language.
    std::string_view text() const { return in(language()); }
};

/// The device's language's copy of the picture whose English path is given.
std::string localised(std::string_view path);

} // namespace kickvolt
