#pragma once

#include "engine/Viewport.h"
#include "engine/sdl/Objects.h"

namespace engine {

struct DeviceTexture;

/// Draws in a window: on the graphics card if there is one, and otherwise on the processor.
class DeviceRenderer final : public Renderer {
public:
    /// Throws std::runtime_error if the window cannot be drawn in.
    explicit DeviceRenderer(SDL_Window* window);

    /// In pixels.
    Size outputSize() const;
    float pixelsPerUnit() const override { return viewport.pixelsPerUnit(); }

    void present();
    /// What has been drawn since the last `present`.
    Bitmap readBack();

private:
    void clear(Size canvas) override;
    void fill(const Quad& quad) override;
    void clipTo(Rect area) override;

    DeviceTexture& uploadOf(Texture& texture);
    SDL_BlendMode blendModeOf(const Quad& quad, bool opaqueSource) const;
    SDL_Color colorOf(Shade shade) const;
    /// Draws `part` of the quad's unit square. `toTexture` takes that square to the texture's own fractions.
    void submit(const Quad& quad, Rect part, SDL_Texture* texture, const Transform& toTexture);
    /// The same on the processor, where textured triangles are slow and a texel out.
    void blit(const Quad& quad, Rect part, SDL_Texture* texture, Rect source);

    Owned<SDL_Renderer, SDL_DestroyRenderer> device;
    /// Drawing on the processor knows only straight alpha.
    bool premultiplied = false;
    Viewport viewport;
};

} // namespace engine
