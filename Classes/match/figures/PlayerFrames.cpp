// Which picture a figure shows, and where its hair, gauge and trophy sit on it.

#include "figures/Player.h"
#include "widgets/HairPoints.h"

#include <span>

namespace kickvolt {
namespace {

// Lower left corners in the pixels of a body that faces left.
constexpr Vec2 trophyCeremony[] = {{18, 29}, {19, 28}, {17, 30}, {18, 29}, {19, 28}, {17, 30}};
constexpr Vec2 GaugeUpright{28, 5};
constexpr Vec2 GaugeLying{35, 5};

constexpr float BodyWidth = 40;
constexpr float HairWidth = 18;
constexpr float TrophyWidth = 20;
constexpr float GaugeWidth = 5;

/// The loser ends face down, with his hair turned a quarter about its corner.
constexpr int FaceDownFrame = clip::Lose.frames - 1;
constexpr Vec2 FaceDownHairMirrored{28, 18};

constexpr int HalfTicksPerFrame = 12;
/// The counter grows by at most this much a tick, so no window this wide is stepped over.
constexpr int FrameWindow = 4;
constexpr int NoFrame = -1;

struct Pose {
    Clip clip;
    std::span<const Vec2> hair;
    Vec2 gauge;
};

Pose poseOf(AniState state) {
    switch (state) {
    case AniIdle: return {clip::Idle, hairIdle, GaugeUpright};
    case AniRun: return {clip::Run, hairRun, GaugeUpright};
    case AniKick: return {clip::Kick, hairKick, GaugeUpright};
    case AniCeremony: return {clip::Ceremony, hairRun, GaugeUpright};
    case AniLose: return {clip::Lose, hairLose, GaugeUpright};
    case AniStandUp: return {clip::StandUp, hairStandUp, GaugeLying};
    case AniKnockBack:
    case AniStunned: return {clip::Hit, hairHit, GaugeLying};
    case AniDrawingHold:
    case AniDrawing: break;
    }
    return {clip::Drawing, hairDrawing, GaugeUpright};
}

Clip clipOf(PlayerType type, AniState state) {
    const bool runs = state == AniRun;
    switch (type) {
    case RF: return runs ? clip::RefereeRun : clip::RefereeIdle;
    case Cycle: return runs ? clip::CycleRun : clip::CycleIdle;
    case Drunkard: return runs ? clip::DrunkardRun : clip::DrunkardIdle;
    case Dog:
        if (state == AniKnockBack || state == AniStunned) return clip::DogHit;
        if (state == AniStandUp) return clip::DogStandUp;
        return runs ? clip::DogRun : clip::DogIdle;
    default: return poseOf(state).clip;
    }
}

/// A loop moves on at one pace for all; `refreshTicks` only sets how often the picture catches up.
int loopFrame(int counter, int refreshTicks, int frames) {
    return counter / 2 % refreshTicks <= 1 ? counter / HalfTicksPerFrame % frames : NoFrame;
}

/// Frames `first` to `last` play once, the first of them after one period.
int timedFrame(int counter, int period, int first, int last) {
    const int frame = first + counter / period - 1;
    return counter % period < FrameWindow && frame >= first && frame <= last ? frame : NoFrame;
}

int knockFrame(int counter, int ticksPerFrame) {
    for (int frame = 0; frame < clip::Hit.frames; ++frame) {
        const int late = counter / 2 - (frame + 1) * ticksPerFrame;
        if (late == 0 || late == 1) return frame;
    }
    return NoFrame;
}

} // namespace

void Player::AniTick() {
    if (type == Wastebasket) return;
    const int frame = dueFrame(clipOf(type, aniState).frames);
    if (frame != NoFrame) showFrame(aniState, frame);
}

int Player::dueFrame(int frames) const {
    const int last = frames - 1;
    switch (aniState) {
    case AniIdle:
    case AniCeremony: return loopFrame(aniCounter, HalfTicksPerFrame / 2, frames);
    case AniRun: return loopFrame(aniCounter, runFrameTicks, frames);
    case AniDrawingHold: return timedFrame(aniCounter, HalfTicksPerFrame, 0, 0);
    case AniDrawing: return timedFrame(aniCounter, HalfTicksPerFrame, 1, last);
    case AniKick:
    case AniStandUp: return timedFrame(aniCounter, HalfTicksPerFrame, 0, last);
    case AniLose: return timedFrame(aniCounter, 2 * HalfTicksPerFrame, 0, last);
    case AniKnockBack: return knockFrame(aniCounter, static_cast<int>(knockTimeUnit * FramesPerSecond));
    case AniStunned: break;
    }
    return last;
}

void Player::showFrame(AniState state, int frame) {
    const Clip clip = clipOf(type, state);
    body->setTexture(textureLoading.slot(clip.slot(frame)));
    shadow->setTexture(body->texture());
    if (!isFootballer()) return;

    shirt->setTexture(textureLoading.slot(clip.kitSlot(TexShirt, shirtStripe, frame)));
    pants->setTexture(textureLoading.slot(clip.kitSlot(TexPants, pantsStripe, frame)));
    shownState = state;
    shownFrame = frame;
    placeAttachments();
}

void Player::placeAttachments() {
    const bool mirrored = isFlipped();
    const auto corner = [mirrored](Vec2 point, float width) {
        return mirrored ? Vec2{BodyWidth - width - point.x, point.y} : point;
    };
    const Pose pose = poseOf(shownState);
    const bool faceDown = shownState == AniLose && shownFrame == FaceDownFrame;

    hair->setPosition(faceDown && mirrored ? FaceDownHairMirrored : corner(pose.hair[shownFrame], HairWidth));
    hair->setRotation(!faceDown ? 0.0f : mirrored ? 90.0f : -90.0f);
    gaugeFrame->setPosition(corner(pose.gauge, GaugeWidth));
    if (shownState == AniCeremony) trophy->setPosition(corner(trophyCeremony[shownFrame], TrophyWidth));
}

void Player::setFlip(bool mirrored) {
    body->setFlippedX(mirrored);
    shadow->setFlippedX(mirrored);
    if (!isFootballer()) return;

    shirt->setFlippedX(mirrored);
    pants->setFlippedX(mirrored);
    hair->setFlippedX(mirrored);
    // At once, or the hair would hang beside the head until the next frame is due.
    placeAttachments();
}

} // namespace kickvolt
