// Small owners of what one scope of the window shell holds: a GDI object, a metafile, a global
// memory block, a metafile's recording context, a window's device context. Each releases its
// handle once, when the scope ends, unless it was handed on first; each release is the same
// platform call, in the same place, as the code wrote by hand before.
#pragma once

#include <utility>

#include "win/windows_api.h"

// One handle and the call that releases it; a null handle is released by nobody.
template <typename Handle, typename Free>
class ScopedHandle {
 public:
  ScopedHandle() = default;
  explicit ScopedHandle(Handle owned) : handle(owned) {}
  ~ScopedHandle() { Reset(); }
  ScopedHandle(const ScopedHandle&) = delete;
  ScopedHandle& operator=(const ScopedHandle&) = delete;

  Handle Get() const { return handle; }
  explicit operator bool() const { return handle != nullptr; }
  // Hands the handle on: the scope no longer releases it.
  Handle Release() { return std::exchange(handle, nullptr); }
  // Releases the handle held, if any, and holds `owned` instead.
  void Reset(Handle owned = nullptr) {
    if (Handle previous = std::exchange(handle, owned)) {
      Free{}(previous);
    }
  }

 private:
  Handle handle = nullptr;
};

struct DeleteGdiObject {
  void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
struct DeleteMetafileHandle {
  void operator()(HMETAFILE picture) const { DeleteMetaFile(picture); }
};
struct FreeGlobalMemory {
  void operator()(HGLOBAL block) const { GlobalFree(block); }
};

using ScopedPen = ScopedHandle<HPEN, DeleteGdiObject>;
using ScopedMetafile = ScopedHandle<HMETAFILE, DeleteMetafileHandle>;
using ScopedGlobalMemory = ScopedHandle<HGLOBAL, FreeGlobalMemory>;

// The recording context of a memory metafile. Close() ends the recording and hands on the
// picture. A context still open when the scope ends is deleted with what it recorded: a
// recording given up halfway, or one that could not be closed (a metafile context that cannot
// write its closing record stays open), leaves nothing behind.
class ScopedMetafileRecorder {
 public:
  explicit ScopedMetafileRecorder(HDC recorder) : dc(recorder) {}
  ~ScopedMetafileRecorder() {
    if (dc != nullptr) {
      DeleteDC(dc);
    }
  }
  ScopedMetafileRecorder(const ScopedMetafileRecorder&) = delete;
  ScopedMetafileRecorder& operator=(const ScopedMetafileRecorder&) = delete;

  // The picture, or nullptr when it could not be closed.
  HMETAFILE Close() {
    HMETAFILE picture = CloseMetaFile(dc);
    if (picture != nullptr) {
      dc = nullptr;
    }
    return picture;
  }

 private:
  HDC dc;
};

// The client-area device context of a window (GetDC, or a function that stands in for it),
// released to it (ReleaseDC); none if the window gives none.
class ScopedWindowDc {
 public:
  explicit ScopedWindowDc(HWND owner, HDC(WINAPI* getDc)(HWND) = GetDC)
      : window(owner), dc(getDc(owner)) {}
  ~ScopedWindowDc() {
    if (dc != nullptr) {
      ReleaseDC(window, dc);
    }
  }
  ScopedWindowDc(const ScopedWindowDc&) = delete;
  ScopedWindowDc& operator=(const ScopedWindowDc&) = delete;

  HDC Get() const { return dc; }

 private:
  HWND window;
  HDC dc;
};
