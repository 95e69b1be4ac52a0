// An Ogg Theora writer: RGBA frames in, one video file out. The cut-scene
// maker (tools/scenegen) paints the frames; this only encodes them.
#pragma once
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

class TheoraWriter {
 public:
  TheoraWriter() = default;
  ~TheoraWriter();
  TheoraWriter(const TheoraWriter&) = delete;
  TheoraWriter& operator=(const TheoraWriter&) = delete;

  // A width x height video (each a multiple of 16 or padded to one) of `fps`
  // frames a second; false with `err` when the file or encoder cannot be made.
  bool open(const std::filesystem::path& file, int width, int height, int fps, uint32_t serial, std::string& err);
  // One frame: width x height RGBA pixels, `stride` bytes a row.
  bool frame(const uint8_t* rgba, int stride);
  // Ends the stream and closes the file; false with `err` if anything failed.
  bool finish(std::string& err);

 private:
  struct State;
  State* st_ = nullptr;
  bool writePages(bool flush);
  bool encodeHeld(bool last);
  void close();
};

}  // namespace assetgen
