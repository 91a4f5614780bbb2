#pragma once

#include "foundation/Language.h"

#include <vector>

// The one modal panel through which the desktop talks to the player.

namespace kickvolt {

struct Choice {
    Translated caption;
    /// The stem of the button's pictures.
    std::string_view face;
    /// Runs once the panel has closed.
    Callback chosen{};
};

inline constexpr std::string_view GoFace = "host/b_go";
inline constexpr std::string_view OtherFace = "host/b_other";

Choice okChoice(Callback chosen = {});
Choice cancelChoice(Callback chosen = {});

/// Up to four centred lines, broken at line feeds. The choices stand from left to right, and the back key
/// takes the first.
void showQuestion(std::string_view title, std::string_view text, const std::vector<Choice>& choices);

/// A question whose only answer is OK.
void showNotice(std::string_view title, std::string_view text);

struct Goal {
    std::string text;
    bool reached = false;
};

/// Up to eighteen goals in two columns, each marked as reached or not.
void showChecklist(std::string_view title, const std::vector<Goal>& goals);

} // namespace kickvolt
