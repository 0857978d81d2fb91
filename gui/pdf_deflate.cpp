#include "gui/pdf_deflate.h"

#include <dlfcn.h>

#include <atomic>

namespace dorva::gui {

namespace {

std::atomic<int> fast{0};

// zlib's levels.
constexpr int kDefaultLevel = -1;  // Z_DEFAULT_COMPRESSION
constexpr int kFastestLevel = 1;   // Z_BEST_SPEED
constexpr int kStreamError = -2;   // Z_STREAM_ERROR

}  // namespace

FastPageCompression::FastPageCompression() { fast.fetch_add(1); }
FastPageCompression::~FastPageCompression() { fast.fetch_sub(1); }

bool FastPageCompressionOn() { return fast.load() > 0; }

}  // namespace dorva::gui

// zlib's deflateInit_, as zlib declares it (the stream as a pointer it
// hands on untouched).
extern "C" int deflateInit_(void* stream, int level, const char* version, int streamSize) {
  using Init = int (*)(void*, int, const char*, int);
  static const Init zlib = reinterpret_cast<Init>(dlsym(RTLD_NEXT, "deflateInit_"));
  if (!zlib) return dorva::gui::kStreamError;
  if (level == dorva::gui::kDefaultLevel && dorva::gui::FastPageCompressionOn()) {
    level = dorva::gui::kFastestLevel;
  }
  return zlib(stream, level, version, streamSize);
}
