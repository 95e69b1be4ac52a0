// libjpeg reports a fault by calling error_exit; ours jumps back to the
// caller's setjmp, which cleans up and fails.
#pragma once
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace assetgen {

struct JpegErr {
  jpeg_error_mgr mgr;
  std::jmp_buf jb;
};

inline void jpegError(j_common_ptr c) { std::longjmp(reinterpret_cast<JpegErr*>(c->err)->jb, 1); }

}  // namespace assetgen
