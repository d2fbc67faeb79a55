/*
 * Builds a Fontconfig configuration from the listed font files and makes it the current one. The
 * work runs once, on a thread started by whichever comes first, StartReadingFonts or
 * CreateFontContext, and the latter waits for it. An exception on that thread is kept in the
 * shared future and thrown to each caller that waits.
 */
#include "platform/text/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <filesystem>
#include <future>
#include <map>
#include <stdexcept>

namespace {

struct FontFile {
  const char* name;
  unsigned face = 0;  // within a collection
};

constexpr FontFile kFontFiles[] = {
    {"Dosis-ExtraBold.otf"},     {"Comfortaa-Bold.ttf"},    {"NotoSans-Bold.ttf"},
    {"NotoSansArabic-Bold.ttf"}, {"NotoSansThai-Bold.ttf"}, {"NotoSansDevanagari-Bold.ttf"},
    {"NotoSansCJK-Bold.ttc", 0},  // Japanese
    {"NotoSansCJK-Bold.ttc", 1},  // Korean
    {"NotoSansCJK-Bold.ttc", 3},  // Traditional Chinese
};

// Maps bare file names to full paths. emplace does not replace, so of two files with one name the
// first found stays, and /usr/share comes before the user's own folder.
std::map<std::string, std::string> InstalledFilesByName() {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> files;
  for (const char* share : {"/usr/share", "/usr/local/share", g_get_user_data_dir()}) {
    // A folder that cannot be opened sets this and gives an end iterator, so the loop passes over
    // it.
    std::error_code absent;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(
             fs::path(share) / "fonts", fs::directory_options::skip_permission_denied, absent)) {
      files.emplace(entry.path().filename(), entry.path());
    }
  }
  return files;
}

bool UseOwnFonts() {
  std::map<std::string, std::string> installed = InstalledFilesByName();
  const Owned<FcConfig, FcConfigDestroy> config(FcConfigCreate());
  FcConfigBuildFonts(config.get());  // with no folders to scan, this makes an empty set
  FcFontSet* fonts = FcConfigGetFonts(config.get(), FcSetSystem);
  for (const FontFile& file : kFontFiles) {
    // operator[] gives an empty path for a file that was not found. No font can be read from that,
    // so the query returns null.
    const auto* path = reinterpret_cast<const FcChar8*>(installed[file.name].c_str());
    int faces = 0;
    FcPattern* font = FcFreeTypeQuery(path, file.face, nullptr, &faces);
    if (!font) throw std::runtime_error(std::string("the font ") + file.name + " is not installed");
    // The set takes over the pattern and itself belongs to the configuration, so nothing is freed
    // here.
    FcFontSetAdd(fonts, font);
  }
  return FcConfigSetCurrent(config.get());
}

// Once for the process, and before Pango starts: it would load the system's configuration otherwise.
const std::shared_future<bool>& OwnFontsInUse() {
  static const std::shared_future<bool> kInUse = std::async(std::launch::async, UseOwnFonts).share();
  return kInUse;
}

}  // namespace

void StartReadingFonts() { OwnFontsInUse(); }

Owned<PangoContext, g_object_unref> CreateFontContext() {
  OwnFontsInUse().get();
  Owned<PangoContext, g_object_unref> context(pango_font_map_create_context(pango_cairo_font_map_get_default()));
  const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context.get(), options.get());
  // Pango would otherwise round positions to whole pixels, and a layout shaped at one size would
  // not hold at another.
  pango_context_set_round_glyph_positions(context.get(), false);
  return context;
}
