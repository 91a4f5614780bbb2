/*
 * Chooses texts and picture paths by the device's language, which is asked for anew at each call.
 */
#include "foundation/Language.h"

#include "engine/Host.h"

namespace kickvolt {

Language language() {
    if (deviceLanguage() == "ko") return Language::Korean;
    if (deviceLanguage() == "ja") return Language::Japanese;
    return Language::English;
}

std::string_view Translated::in(Language wanted) const {
    if (wanted == Language::Korean) return korean;
    return wanted == Language::Japanese ? japanese : english;
}

std::string localised(std::string_view path) {
    // The folder goes in front of the path: in Korean, "a.png" becomes "png_kor/a.png".
    constexpr Translated Folder{"png_kor/", "png_jpn/", ""};
    return std::string(Folder.text()).append(path);
}

} // namespace kickvolt
