/*
 * Keeps the table of textures that figures read by slot number. File names are worked out from the
 * clip tables with the same `slot` and `kitSlot` calls that `Player::showFrame` makes, so both
 * sides agree on the index. Deleting empties only the front of the table, and the next load
 * refills just that part.
 */
#include "figures/TextureLoading.h"

#include "engine/Services.h"

#include <algorithm>

namespace kickvolt {
namespace {

// For a footballer `name` is only the pose, as the layer goes before it; for the others it is the
// whole path up to the frame number.
struct NamedClip {
    Clip clip;
    const char* name;
};

constexpr NamedClip FootballerClips[] = {
    {clip::Idle, "idle"},       {clip::Kick, "kick"}, {clip::Run, "run"},   {clip::Ceremony, "ceremony"},
    {clip::Drawing, "drawing"}, {clip::Hit, "hit"},   {clip::Lose, "lose"}, {clip::StandUp, "standing"},
};

constexpr NamedClip NeutralClips[] = {
    {clip::RefereeIdle, "char/referee_idle"},     {clip::RefereeRun, "char/referee_run"},
    {clip::CycleIdle, "hooligan/cycle_idle"},     {clip::DrunkardIdle, "hooligan/drunkard_idle"},
    {clip::DogIdle, "hooligan/dog_idle"},         {clip::CycleRun, "hooligan/cycle_run"},
    {clip::DrunkardRun, "hooligan/drunkard_run"}, {clip::DogRun, "hooligan/dog_run"},
    {clip::DogHit, "hooligan/dog_hit"},           {clip::DogStandUp, "hooligan/dog_standing"},
};

// Frames count from 0 in the code and from 1 in the file names: frame 0 of `clip::Run` gives
// char/char_run1.png, and char/shirt2_run1.png for the striped shirt.
std::array<std::string, TexSlotCount> slotFiles() {
    std::array<std::string, TexSlotCount> files;
    for (const auto& [clip, name] : FootballerClips) {
        for (int frame = 0; frame < clip.frames; ++frame) {
            const auto file = [frame, pose = name](const char* layer) {
                return format("char/%s_%s%d.png", layer, pose, frame + 1);
            };
            files[clip.slot(frame)] = file("char");
            files[clip.kitSlot(TexShirt, false, frame)] = file("shirt");
            files[clip.kitSlot(TexShirt, true, frame)] = file("shirt2");
            files[clip.kitSlot(TexPants, false, frame)] = file("pants");
            files[clip.kitSlot(TexPants, true, frame)] = file("pants2");
        }
    }
    for (const auto& [clip, name] : NeutralClips) {
        for (int frame = 0; frame < clip.frames; ++frame) files[clip.slot(frame)] = format("%s%d.png", name, frame + 1);
    }
    return files;
}

} // namespace

TextureLoading& TextureLoading::get_instance() {
    return services().get<TextureLoading>();
}

void TextureLoading::releaseinstance() {
    services().release<TextureLoading>();
}

void TextureLoading::GameSceneTexLoad() {
    // Slots from `emptySlots` up count as filled, so a second load in a row does nothing.
    if (emptySlots == 0) return;
    const auto files = slotFiles();
    for (int index = 0; index < emptySlots; ++index) slots[index] = loadTexture(files[index]);
    emptySlots = 0;
}

void TextureLoading::GameSceneTexDelete() {
    std::fill_n(slots.begin(), TexIntruder, nullptr);
    // Taking the larger count matters when nothing has been loaded yet: lowering it to
    // `TexIntruder` would make the next load skip the slots above.
    emptySlots = std::max<int>(emptySlots, TexIntruder);
}

} // namespace kickvolt
