#include "engine/graphics/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "engine/graphics/atlas_page.h"
#include "engine/graphics/context.h"
#include "engine/graphics/render_texture.h"
#include "engine/platform/screen.h"

namespace morvaine {
namespace {

constexpr int kDepthBits = 24;
/// Up to this many pixels a canvas unit, the half-scale atlases are stretched too little to show.
constexpr float kHalfScaleLimit = 0.56f;
/// How much of the display a new window may cover, leaving room for its frame.
constexpr float kDisplayShare = 0.94f;

[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// SDL's video subsystem, for as long as this lives.
struct Video {
  Video() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot open the display");
  }
  Video(const Video&) = delete;
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

Vec2Int FitToDisplay(Vec2Int size) {
  SDL_Rect display;
  if (SDL_GetDisplayUsableBounds(0, &display) != 0) return size;
  const Vec2 room = Vec2(display.w, display.h) * kDisplayShare / Vec2(size);
  return glm::max(Vec2Int(Vec2(size) * std::min({room.x, room.y, 1.0f})), 1);
}

}  // namespace

struct Window::Native {
  Video video;
  const bool offscreen = SDL_GetCurrentVideoDriver() == std::string_view("offscreen");
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
  Vec2 artSize;
};

Window::Window(const WindowOptions& options) : native_(std::make_unique<Native>()) {
  if (graphics::HasContext()) throw std::logic_error("There is a window already");
  // SDL falls back on the offscreen driver, where a player would wait for a window in vain.
  if (IsOffscreen() && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    throw std::runtime_error(
        "Cannot open the display. Set SDL_VIDEODRIVER=offscreen to run without one.");
  }

  // Closing the window is the program's to answer (it may ask first); signals still quit.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, IsOffscreen() ? 0 : kDepthBits);

  const Vec2Int size = IsOffscreen() ? options.size : FitToDisplay(options.size);
  native_->window.reset(SDL_CreateWindow(
      options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!native_->window) Fail("Cannot open a window with OpenGL ES 3");
  native_->context.reset(SDL_GL_CreateContext(native_->window.get()));
  if (!native_->context) Fail("Cannot start OpenGL ES 3");
  native_->artSize = options.artSize;

  graphics::OpenContext();
  if (IsOffscreen()) {
    // The offscreen driver's own framebuffer does not follow a resize.
    graphics::GetContext().offscreen = std::make_shared<RenderTexture>(1, 1, kDepthBits);
  }
  SetVsync(options.vsync);
  FollowSize();
}

Window::~Window() {
  graphics::CloseContext();
  Screen::SetSize(Screen::kWithoutWindow);
}

Vec2Int Window::Size() const {
  Vec2Int size;
  SDL_GetWindowSize(native_->window.get(), &size.x, &size.y);
  return glm::max(size, 1);
}

Vec2Int Window::PixelSize() const {
  Vec2Int size;
  SDL_GL_GetDrawableSize(native_->window.get(), &size.x, &size.y);
  return glm::max(size, 1);
}

bool Window::IsOffscreen() const { return native_->offscreen; }

bool Window::IsShown() const {
  if (IsOffscreen()) return true;
  constexpr Uint32 kUnseen = SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN;
  return (SDL_GetWindowFlags(native_->window.get()) & kUnseen) == 0;
}

void Window::Resize(Vec2Int size) {
  size = glm::clamp(size, 1, Bitmap::kMaxSide);
  if (IsOffscreen()) {
    SDL_SetWindowSize(native_->window.get(), size.x, size.y);
  } else {
    // As when it opened: no larger than the display fits, and in its middle, so that a window
    // that grows does not reach past the display's edge.
    size = FitToDisplay(size);
    SDL_SetWindowSize(native_->window.get(), size.x, size.y);
    SDL_SetWindowPosition(native_->window.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  FollowSize();
}

void Window::SetIcon(const Bitmap& icon) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, icon.width, icon.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;
  auto* pixels = static_cast<Color32*>(surface->pixels);
  for (int y = icon.height - 1; y >= 0; --y) {
    for (int x = 0; x < icon.width; ++x) *pixels++ = icon.At(x, y);
  }
  SDL_SetWindowIcon(native_->window.get(), surface);
  SDL_FreeSurface(surface);
}

bool Window::SetVsync(bool on) { return !IsOffscreen() && SDL_GL_SetSwapInterval(on) == 0; }

void Window::FollowSize() {
  const Vec2Int pixels = PixelSize();
  Screen::SetSize(pixels);
  if (IsOffscreen()) graphics::GetContext().offscreen->Resize(pixels.x, pixels.y);
  const Vec2 scale = Vec2(pixels) / native_->artSize;
  AtlasPage::SetHalfScale(std::min(scale.x, scale.y) <= kHalfScaleLimit);
}

void Window::BeginFrame() {
  FollowSize();
  graphics::SetTarget(nullptr);
  graphics::GetContext().statistics = {};
  AtlasPage::UploadOnePreloaded();
  SelfUpdatingTexture::UpdateContinuous();
}

void Window::Present() {
  graphics::ServeCaptures();
  if (IsOffscreen()) return graphics::Finish();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  SDL_GL_SwapWindow(native_->window.get());
}

}  // namespace morvaine
