/*
 * Spoils saved data in two ways: by storing odd values under the game's keys, and by changing the
 * bytes of a file. For the first, the key patterns set by the build are expanded into full names,
 * and each chosen key gets a value of some type drawn from the driver's dice. The second takes
 * dice of its own, so it needs no running game.
 */
#include "stress/Junk.h"

#include "engine/Store.h"
#include "foundation/Kinds.h"
#include "stress/Sitting.h"

#include <fstream>
#include <limits>
#include <sstream>

namespace kickvolt {
namespace {

/// As the sources declare them, between spaces. A "%d" stands for any index.
constexpr const char* KeyPatterns = KICKVOLT_KEY_PATTERNS;

// Fills in the first "%d" with each index and calls itself for the rest, until none is left. With
// 3 indices, a pattern with two gaps gives 9 keys.
void addKeys(const std::string& pattern, int indices, Store::Keys& keys) {
    const std::size_t gap = pattern.find("%d");
    if (gap == std::string::npos) {
        keys.insert(pattern);
        return;
    }
    for (int index = 0; index < indices; ++index) {
        addKeys(std::string(pattern).replace(gap, 2, std::to_string(index)), indices, keys);
    }
}

Store::Keys everyKey() {
    Store::Keys keys;
    std::istringstream patterns(KeyPatterns);
    for (std::string pattern; patterns >> pattern;) {
        // The first and last "%d" differ only if there are at least two. A pattern without one
        // finds npos both times and so is no grid.
        const bool isGrid = pattern.find("%d") != pattern.rfind("%d");
        addKeys(pattern, isGrid ? ShownMembers : TeamCount, keys);
    }
    return keys;
}

template <class Real> Real wildReal(Driver& driver) {
    using Limits = std::numeric_limits<Real>;
    constexpr std::array<Real, 9> Reals{Limits::quiet_NaN(),
                                        Limits::infinity(),
                                        -Limits::infinity(),
                                        Limits::max(),
                                        Limits::lowest(),
                                        Limits::denorm_min(),
                                        -228,
                                        255.5,
                                        9e18};
    return anyOf(driver, Reals);
}

// Half the draws are extremes, a quarter are 0 to 12 and a quarter 0 to 99.
int wildInt(Driver& driver) {
    using Limits = std::numeric_limits<int>;
    constexpr std::array Extremes{Limits::min(), -1, 0, 999, 1'000, 65'536, Limits::max() - 1, Limits::max()};
    return oneIn(driver, 2) ? anyOf(driver, Extremes) : driver.roll(oneIn(driver, 2) ? 13 : 100);
}

std::string wildText(Driver& driver) {
    using namespace std::string_literals;
    // The suffix keeps the zero byte inside the fourth text, where a plain C string would end
    // after its first letter.
    const std::array Texts{""s,
                           "\xff\xfe\xc0\x80"s,
                           "\xed\xa0\x80\xf4\x90\x80\x80\xe3\x81"s,
                           "a\0b\n\n\t\x7f"s,
                           "%s%n%d{}"s,
                           "\U0001F600\u202E\u0301"s,
                           "nan"s,
                           "-inf"s,
                           "1e999"s,
                           "99999999999999999999"s,
                           std::string(5'000, 'W'),
                           std::string(5'000, '\n')};
    return anyOf(driver, Texts);
}

/// `type` is an index into Store::Value.
Store::Value wildValue(Driver& driver, std::size_t type) {
    // The order must be that of the variant's alternatives, as the index picks from both. All five
    // are drawn on every call, from left to right, so the dice advance in a fixed order.
    const std::array<Store::Value, std::variant_size_v<Store::Value>> values{
        wildInt(driver), oneIn(driver, 2), wildReal<float>(driver), wildReal<double>(driver), wildText(driver)};
    return values[type];
}

std::size_t anyType(Driver& driver) {
    return driver.roll(std::variant_size_v<Store::Value>);
}

/// A wrong type merely reads as zero, so a key mostly keeps the type that it has.
std::size_t typeFor(Driver& driver, const std::string& key) {
    const auto stored = store().all().find(key);
    if (oneIn(driver, 5)) return anyType(driver);
    if (stored != store().all().end()) return stored->second.index();
    // A key not stored yet has no type to keep, so half of the time it gets an int.
    return oneIn(driver, 2) ? Store::Value(0).index() : anyType(driver);
}

} // namespace

void storeJunk(Driver& driver) {
    // One time in four, every key gets the very same value, whatever type it had.
    if (oneIn(driver, 4)) {
        const Store::Value everywhere = wildValue(driver, anyType(driver));
        for (const std::string& key : everyKey()) store().set(key, everywhere);
        return;
    }
    // Spoils every key, about half of them or about a tenth, so that some runs keep most of their
    // values intact.
    const int rarity = anyOf(driver, std::array{1, 2, 10});
    for (const std::string& key : everyKey()) {
        if (oneIn(driver, rarity)) store().set(key, wildValue(driver, typeFor(driver, key)));
    }
}

void damageFile(const std::string& file, std::mt19937& dice) {
    std::ifstream sound(file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(sound), {}};
    // Leaves before the file is opened for writing, which would create a missing one. It also
    // keeps the remainders below from dividing by zero.
    if (bytes.empty()) return;

    if (dice() % 3 == 0) {
        // The new length is at most one byte less than the old, and may be 0.
        bytes.resize(dice() % bytes.size());
    } else {
        // The header is small, and every byte of it matters.
        const std::size_t reach = dice() % 2 == 0 ? bytes.size() : std::min<std::size_t>(bytes.size(), 128);
        // The remainder is taken before the shift, so this makes 1, 2, 4 and so on up to 128
        // changes. Fewer bytes may end up different, as a place can be hit twice or get the value
        // it had.
        for (int changes = 1 << dice() % 8; changes > 0; --changes) {
            const std::size_t at = dice() % reach;
            bytes[at] = static_cast<char>(dice());
        }
    }
    std::ofstream(file, std::ios::binary) << bytes;
}

} // namespace kickvolt
