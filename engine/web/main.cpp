// The page loader: fetches a page, lays it out and prints its marks, or else one line that says why not.
// PageRequest starts it, as: ADDRESS FONT-FILE WIDTH HEIGHT

#include "Fetch.h"
#include "Typesetter.h"

#include <unistd.h>

#include <iostream>

namespace {

/// After this the alarm ends the process, however stuck the layout is.
constexpr unsigned LayoutSeconds = 3;

void load(const std::vector<std::string>& arguments) {
    if (arguments.size() != 4) throw std::runtime_error("this program is a part of the game's web view");
    alarm(engine::FetchSeconds + 1);
    const std::string html = engine::fetch(arguments[0]);
    alarm(LayoutSeconds);
    engine::Font font(arguments[1]);
    const engine::Page page = engine::typeset(html, font, {std::stof(arguments[2]), std::stof(arguments[3])});
    alarm(0);
    for (const engine::PageMark& mark : page) std::cout << toLine(mark) << '\n';
    std::cout << engine::EndOfPage << std::endl;
}

} // namespace

int main(int argc, char** argv) try {
    load({argv + 1, argv + argc});
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cout << "error: " << error.what() << std::endl;
    return EXIT_FAILURE;
}
