/*
 * Keeps a stack of clips and tests each quad against its top, so that `fill` gets only quads whose
 * bounds overlap it.
 */
#include "engine/Renderer.h"

namespace engine {

void Renderer::beginFrame(Size canvas) {
    clips.assign(1, Rect::of(canvas));
    clear(canvas);
    clipTo(clips.back());
}

void Renderer::draw(const Quad& quad) {
    if (quad.shade.opacity == Transparent) return;
    const Rect onCanvas = quad.toCanvas.bounds(quad.area);
    if (!onCanvas.intersects(clips.back())) return;
    const Rect seen = intersection(onCanvas, clips.back());
    if (seen.width > 0 && seen.height > 0) fill(quad);
}

void Renderer::pushClip(Rect area) {
    // Each entry is already cut to the one below, so a pop has nothing to recompute.
    clips.push_back(intersection(area, clips.back()));
    clipTo(clips.back());
}

void Renderer::popClip() {
    clips.pop_back();
    clipTo(clips.back());
}

} // namespace engine
