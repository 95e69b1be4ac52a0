// Turns GNU Unifont's hex font into the game's 8x16 bitmap font (codes 0-255).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

// Reads "code:hexdigits" lines and keeps only codes 0-255 with exactly 32 hex digits, two per row
// for 16 rows. The table is then written out as C++ source; codes never seen stay all-zero rows.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: ff_fontgen unifont.hex out.cpp\n");
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::fprintf(stderr, "ff_fontgen: cannot read %s (install the unifont package)\n", argv[1]);
    return 1;
  }
  unsigned char glyph[256][16] = {};
  std::string line;
  while (std::getline(in, line)) {
    auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    unsigned long code = std::strtoul(line.substr(0, colon).c_str(), nullptr, 16);
    std::string bits = line.substr(colon + 1);
    while (!bits.empty() && (bits.back() == '\r' || bits.back() == ' ')) bits.pop_back();
    if (code > 255 || bits.size() != 32) continue;   // only the narrow Latin-1 glyphs
    for (int r = 0; r < 16; ++r)
      glyph[code][r] = static_cast<unsigned char>(std::strtoul(bits.substr(r * 2, 2).c_str(), nullptr, 16));
  }
  std::FILE* out = std::fopen(argv[2], "w");
  // Fails with exit code 1 and no message when the output file cannot be created.
  if (!out) return 1;
  std::fprintf(out, "// Generated from GNU Unifont by ff_fontgen; not committed.\n");
  std::fprintf(out, "#include \"platform/common/font.h\"\n\nconst uint8_t kFont8x16[256][16] = {\n");
  for (int c = 0; c < 256; ++c) {
    std::fprintf(out, "  {");
    for (int r = 0; r < 16; ++r) std::fprintf(out, "%s0x%02x", r ? "," : "", glyph[c][r]);
    std::fprintf(out, "},\n");
  }
  std::fprintf(out, "};\n");
  std::fclose(out);
  return 0;
}
