/*
 * Draws a frame's batches through SDL's renderer and spares itself the bottom ones that have not
 * changed. Draw prepares the textures, asks StillLayers how many leading batches are unchanged,
 * keeps, drops or rebuilds the held texture accordingly, and draws the remaining batches over it.
 * heldBatches_ is both the number of batches inside held_ and the index where direct drawing
 * starts, so the two must change together.
 */
#include "platform/video/WindowRenderer.h"

#include <algorithm>
#include <span>
#include <utility>

#include "engine/draw/DrawList.h"
#include "engine/ports/SystemPort.h"

namespace {

// Showing one batch from a texture saves nothing: it is one picture either way.
constexpr std::size_t kFewestBatchesHeld = 2;

SDL_Renderer* CreateRenderer(SDL_Window& window) {
  // Accelerated only: SDL's own software renderer draws triangles jagged and cannot blend premultiplied colours.
  SDL_Renderer* renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) ThrowSdlError("cannot draw with OpenGL");
  return renderer;
}

// Colours are premultiplied, so the source factor is one and not the source's alpha: white at half
// alpha is stored as 0.5, and over black it gives 0.5 + 0 * 0.5 = 0.5. Blending is left out only
// for an opaque texture whose vertices all have full alpha; a batch without a texture is blended.
SDL_BlendMode BlendModeFor(const Texture* texture, std::span<const Vertex> vertices) {
  const auto solid = [](const Vertex& vertex) { return vertex.color.a == SDL_ALPHA_OPAQUE; };
  if (texture && texture->opaque && std::ranges::all_of(vertices, solid)) return SDL_BLENDMODE_NONE;
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Position, colour and uv are read straight out of the vertex array, each with a whole Vertex as
// its stride. There are no indices, so each three vertices in a row make a triangle. An empty
// batch counts as drawn, since front() needs an element.
bool Submit(SDL_Renderer* renderer, SDL_Texture* texture, SDL_BlendMode mode, std::span<const Vertex> vertices) {
  static_assert(sizeof(Color32) == sizeof(SDL_Color));
  constexpr int kStride = sizeof(Vertex);
  if (vertices.empty()) return true;
  // SDL takes the blend mode from the texture where there is one, and from the renderer otherwise.
  texture ? SDL_SetTextureBlendMode(texture, mode) : SDL_SetRenderDrawBlendMode(renderer, mode);
  const Vertex& first = vertices.front();
  return SDL_RenderGeometryRaw(renderer, texture, &first.position.x, kStride,
                               reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                               static_cast<int>(vertices.size()), nullptr, 0, 0) == 0;
}

}  // namespace

// textures_ is built from renderer_, so renderer_ must stay declared before it. That order also
// destroys the renderer after the textures made with it.
WindowRenderer::WindowRenderer(SDL_Window& window, std::filesystem::path resourceFolder, SystemPort& system)
    : renderer_(CreateRenderer(window)), textures_(*renderer_, std::move(resourceFolder)), system_(system) {}

float WindowRenderer::Density() const { return Letterbox(OutputSize()).Scale().x; }

void WindowRenderer::Draw(const DrawList& frame) {
  textures_.Prepare(frame);
  const Letterbox box(OutputSize());
  const std::size_t unchanged = stillLayers_.Unchanged(frame);
  // With 5 batches held and 3 unchanged, the texture shows something outdated and is dropped; with
  // 8 unchanged it stays, and the batches from the sixth on are drawn directly. HeldSize needs a
  // texture, so the test for one comes before it.
  if (heldBatches_ > unchanged || !held_ || HeldSize() != box.size) {
    held_.reset();
    heldBatches_ = 0;
  }
  if (!held_ && unchanged >= kFewestBatchesHeld) Hold(frame, unchanged, box);

  // Hold draws into its own texture with this same renderer, so the window is cleared after it.
  // The clear ignores the viewport and so paints the bars too.
  SDL_SetRenderDrawColor(renderer_.get(), kBarColor.r, kBarColor.g, kBarColor.b, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer_.get());
  const SDL_Rect viewport{box.corner.x, box.corner.y, box.size.x, box.size.y};
  if (held_) SDL_RenderCopy(renderer_.get(), held_.get(), nullptr, &viewport);
  DrawBatches(frame, heldBatches_, box);
}

Picture WindowRenderer::ReadBack() {
  const glm::ivec2 size = OutputSize();
  const int pitch = size.x * kBytesPerPixel;
  Picture picture{size.x, size.y, std::vector<std::uint8_t>(static_cast<std::size_t>(pitch) * size.y)};
  if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.rgba.data(), pitch) != 0) {
    ThrowSdlError("cannot read the frame back");
  }
  return picture;
}

void WindowRenderer::Present() {
  // Off screen, presenting waits for nothing, and frames would pile up undrawn. Reading a pixel has this one drawn.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
    const SDL_Rect corner{0, 0, 1, 1};
    Color32 pixel;
    SDL_RenderReadPixels(renderer_.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
  }
  SDL_RenderPresent(renderer_.get());
}

glm::ivec2 WindowRenderer::OutputSize() const {
  glm::ivec2 size{};
  SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
  return size;
}

// `end` is cut to the number of batches, so its default means up to the last: 10 batches from
// `first` 4 give 6. `first` must not lie beyond that end, because the unsigned subtraction would
// wrap.
void WindowRenderer::DrawBatches(const DrawList& frame, std::size_t first, const Letterbox& box, std::size_t end) {
  const SDL_Rect viewport{box.corner.x, box.corner.y, box.size.x, box.size.y};
  UseViewport(&viewport, box.Scale());
  for (const DrawList::Batch& batch :
       std::span(frame.batches).subspan(first, std::min(end, frame.batches.size()) - first)) {
    const auto vertices = std::span(frame.vertices).subspan(batch.first, batch.count);
    SDL_Texture* texture = batch.texture ? textures_.CopyOf(*batch.texture) : nullptr;
    if (Submit(renderer_.get(), texture, BlendModeFor(batch.texture, vertices), vertices)) continue;
    // A batch that fails is skipped and the others are still drawn. Only the first failure is
    // logged, or the log would grow with each frame.
    if (!std::exchange(failureLogged_, true)) system_.Log(std::string("cannot draw: ") + SDL_GetError());
  }
  // Clearing and copying in Draw count in plain pixels of the whole output, so the viewport and
  // scale must not outlast the batches.
  UseViewport(nullptr, {1, 1});
}

void WindowRenderer::Hold(const DrawList& frame, std::size_t batches, const Letterbox& box) {
  held_.reset(
      SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, box.size.x, box.size.y));
  // On failure nothing is held and heldBatches_ keeps the 0 that Draw gave it, so Draw falls back
  // to drawing the whole frame directly.
  if (!held_ || SDL_SetRenderTarget(renderer_.get(), held_.get()) != 0) {
    held_.reset();
    return;
  }
  // The texture is cleared to an opaque colour before the batches, so it can be copied without
  // blending.
  SDL_SetTextureBlendMode(held_.get(), SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_.get(), kBarColor.r, kBarColor.g, kBarColor.b, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer_.get());
  // In the texture, the screen fills it from its corner.
  Letterbox whole(box.size);
  DrawBatches(frame, 0, whole, batches);
  SDL_SetRenderTarget(renderer_.get(), nullptr);
  heldBatches_ = batches;
}

glm::ivec2 WindowRenderer::HeldSize() const {
  glm::ivec2 size{};
  SDL_QueryTexture(held_.get(), nullptr, nullptr, &size.x, &size.y);
  return size;
}

void WindowRenderer::UseViewport(const SDL_Rect* viewport, Vec2 scale) {
  SDL_RenderSetScale(renderer_.get(), 1, 1);  // a viewport is given in scaled units
  SDL_RenderSetViewport(renderer_.get(), viewport);
  SDL_RenderSetScale(renderer_.get(), scale.x, scale.y);
}
