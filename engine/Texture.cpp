/*
 * Opens PNG assets by their header alone and leaves the decoding to a closure that each texture
 * carries. The cache loads a path at its first request and hands out the same texture until a
 * purge drops it.
 */
#include "engine/Texture.h"

#include "engine/Host.h"
#include "engine/Log.h"
#include "engine/Png.h"

#include <array>
#include <fstream>
#include <optional>

namespace engine {

namespace {

struct PngHeader {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int density = 1;
};

// The bytes 0, 0, 1, 2 give 258. Without the unsigned cast, a byte from 0x80 up could turn
// negative and overwrite the higher bits.
std::uint32_t bigEndianAt(std::string_view bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(offset, 4)) value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

/// Reads no pixels. The density is a text chunk before them, after at most a palette and its alphas.
std::optional<PngHeader> readHeader(const std::string& file) {
    using namespace std::string_view_literals;
    constexpr auto Signature = "\x89PNG\r\n\x1a\n"sv;
    constexpr auto DensityKey = "tEXtDensity\0"sv;
    constexpr std::size_t WidthOffset = 16;
    constexpr std::size_t HeightOffset = 20;

    std::array<char, 2048> buffer{};
    std::ifstream stream(file, std::ios::binary);
    // Reads one byte less than the buffer holds, so that the character after a key at the very end
    // is still inside it, and zero.
    stream.read(buffer.data(), buffer.size() - 1);
    const std::string_view bytes(buffer.data(), static_cast<std::size_t>(stream.gcount()));
    if (!bytes.starts_with(Signature) || bytes.size() < HeightOffset + 4) return std::nullopt;

    PngHeader header{bigEndianAt(bytes, WidthOffset), bigEndianAt(bytes, HeightOffset)};
    if (const std::size_t key = bytes.find(DensityKey); key != std::string_view::npos) {
        // Takes a single character: '2' gives 2, while '0' or the zero after a cut-off key gives
        // 1.
        header.density = std::max(1, buffer[key + DensityKey.size()] - '0');
    }
    return header;
}

} // namespace

Bitmap Bitmap::blank(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * Channels)};
}

Shared<Texture> loadTexture(std::string_view path) {
    const std::string file = findAsset(path);
    if (file.empty()) return nullptr;
    const std::optional<PngHeader> header = readHeader(file);
    if (!header) {
        logError("not a PNG file: %s", file);
        return nullptr;
    }
    const auto density = static_cast<float>(header->density);
    // A file 64 pixels wide with density 2 counts as 32, so a denser picture keeps its place in
    // the layout.
    const Size size{static_cast<float>(header->width) / density, static_cast<float>(header->height) / density};
    const Filter filter = header->density > 1 ? Filter::Smooth : Filter::Nearest;
    return std::make_shared<Texture>(size, filter, [file] { return decodePng(file); });
}

Shared<Texture> TextureCache::get(std::string_view path) {
    auto found = loaded.find(path);
    // A null is stored as well, so a missing image is not searched for at each request.
    if (found == loaded.end()) found = loaded.emplace(path, loadTexture(path)).first;
    return found->second;
}

void TextureCache::purge() {
    // A count of 1 is the cache's own handle. Stored nulls count 0, so they go too and the next
    // request looks again.
    std::erase_if(loaded, [](const auto& entry) { return entry.second.use_count() <= 1; });
}

} // namespace engine
