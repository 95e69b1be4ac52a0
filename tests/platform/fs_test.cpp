// Files: the atomic writer, whole-file rewrites and folder deletion.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/fs.h"
#include "support/temp_dir.h"

namespace stdfs = std::filesystem;

namespace {
using ff::TempDir;
// Reads the whole file through fsReadAll without checking its result, so the tests compare only
// the string it fills.
std::string slurp(const std::string& p) {
  std::string s;
  fsReadAll(p, s);
  return s;
}
// Counts the folder's direct entries; a count of one after a write proves no temporary was left
// beside the target.
size_t entries(const std::string& dir) {
  size_t n = 0;
  for (auto& e : stdfs::directory_iterator(dir)) {
    (void)e;
    ++n;
  }
  return n;
}
}  // namespace

// A CRLF ending loses its CR, a last line with no newline is still returned, and fsEof turns true
// only once that last line has been read.
TEST(Files, StreamsReadLinesDroppingCR) {
  TempDir d;
  std::ofstream(d / "a.txt", std::ios::binary) << "one\r\ntwo\nthree";
  int s = fsOpenStream(d / "a.txt");
  ASSERT_NE(s, 0);
  EXPECT_EQ(fsReadLine(s), "one");
  EXPECT_EQ(fsReadLine(s), "two");
  EXPECT_FALSE(fsEof(s));
  EXPECT_EQ(fsReadLine(s), "three");
  EXPECT_TRUE(fsEof(s));
  // Reading past the end gives an empty string rather than failing.
  EXPECT_EQ(fsReadLine(s), "");
  fsCloseStream(s);
  EXPECT_EQ(fsOpenStream(d / "missing.txt"), 0);
  EXPECT_EQ(fsOpenStream(d.path().string()), 0);   // a folder is no file
  ASSERT_EQ(mkfifo((d / "pipe").c_str(), 0600), 0);
  // Opening a FIFO with no writer would hang this test, so getting 0 back shows the stream never
  // waits on it.
  EXPECT_EQ(fsOpenStream(d / "pipe"), 0);   // would block a reader forever
}

// Closing a FS_READWRITE stream is what writes the file: the lines written replace all of it, each
// ending in CRLF.
TEST(Files, AWriteStreamReplacesTheWholeFileWithCRLF) {
  TempDir d;
  std::ofstream(d / "p.txt", std::ios::binary) << "a very long old line\r\nsecond\r\nthird\r\n";
  int s = fsOpenStream(d / "p.txt", FS_READWRITE);
  ASSERT_NE(s, 0);
  fsWriteLine(s, "x");
  EXPECT_TRUE(fsCloseStream(s));
  // The old text is 36 bytes, so writing "x\r\n" over it in place would leave 33 stale bytes after
  // it.
  EXPECT_EQ(slurp(d / "p.txt"), "x\r\n");   // no stale tail of the old file
  s = fsOpenStream(d / "p.txt", FS_READWRITE);
  fsWriteLine(s, "lost");
  // Makes the next write fail, so the failure shows up at close, which is where the file gets
  // written.
  fsInjectWriteFailures(1);
  EXPECT_FALSE(fsCloseStream(s));   // reported, and the old file stays
  EXPECT_EQ(slurp(d / "p.txt"), "x\r\n");
  EXPECT_EQ(entries(d.path().string()), 1u);           // no temporary left behind
  // A read-write stream does not create a missing file.
  EXPECT_EQ(fsOpenStream(d / "nothere.txt", FS_READWRITE), 0);
}

TEST(Files, AtomicWriterKeepsTheOldFileWhenAWriteFails) {
  TempDir d;
  std::string p = d / "profile.player";
  ASSERT_TRUE(fsReplaceFile(p, "old content\r\n"));
  fsInjectWriteFailures(1);
  EXPECT_FALSE(fsReplaceFile(p, "new content that would be cut off\r\n"));
  EXPECT_EQ(slurp(p), "old content\r\n");
  EXPECT_EQ(entries(d.path().string()), 1u);
  // The one injected failure was used up by the last call, so this replacement goes through.
  EXPECT_TRUE(fsReplaceFile(p, "new\r\n"));
  EXPECT_EQ(slurp(p), "new\r\n");
}

TEST(Files, AtomicWriterFailsInAFolderItCannotWrite) {
  // Root bypasses the folder's permissions, so the replacement would not fail and the test would
  // prove nothing.
  if (geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
  TempDir d;
  std::string p = d / "x.txt";
  ASSERT_TRUE(fsReplaceFile(p, "keep"));
  // The file itself stays writable; only new entries in the folder are refused, and that alone
  // must make the replacement fail.
  chmod(d.path().c_str(), 0500);
  EXPECT_FALSE(fsReplaceFile(p, "lost"));
  // Write access comes back before the check so TempDir can remove the folder.
  chmod(d.path().c_str(), 0700);
  EXPECT_EQ(slurp(p), "keep");
}

TEST(Files, DeleteDirRemovesALinkWithoutFollowingIt) {
  TempDir d;
  ASSERT_TRUE(fsCreateDir(d / "keep/inner", true));
  std::ofstream(d / "keep/inner/file.txt") << "precious";
  stdfs::create_directory_symlink(d / "keep", d / "link");
  EXPECT_TRUE(fsIsSymlink(d / "link"));
  EXPECT_TRUE(fsDeleteDir(d / "link"));
  // symlink_status looks at the link itself, so this holds even if the target were gone.
  EXPECT_FALSE(stdfs::exists(stdfs::symlink_status(d / "link")));
  EXPECT_EQ(slurp(d / "keep/inner/file.txt"), "precious");
  EXPECT_TRUE(fsDeleteDir(d / "keep"));
  EXPECT_FALSE(fsDirExists(d / "keep"));
  EXPECT_FALSE(fsDeleteDir(d / "never"));
}

TEST(Files, CreateDirWithParentsAndFileTypes) {
  TempDir d;
  EXPECT_TRUE(fsCreateDir(d / "a/b/c", true));
  EXPECT_EQ(fsFileType(d / "a/b/c"), FS_DIR);
  EXPECT_TRUE(fsCreateFile(d / "a/f"));
  EXPECT_EQ(fsFileType(d / "a/f"), FS_FILE);
  EXPECT_EQ(fsFileType(d / "nope"), FS_NONE);
  // Without the parents flag, a missing parent "x" makes the call fail.
  EXPECT_FALSE(fsCreateDir(d / "x/y", false));
}

TEST(Files, CreateFileNeverTruncatesFollowsOrBlocks) {
  TempDir d;
  d.file("full.lev", "a saved level");
  d.file("outside/target.lev", "outside");
  stdfs::create_symlink(d / "outside/target.lev", d / "link.lev");
  stdfs::create_symlink(d / "outside/none.lev", d / "dangling.lev");
  ASSERT_EQ(mkfifo((d / "pipe.lev").c_str(), 0600), 0);
  stdfs::create_directory(d / "folder.lev");
  // Each name already exists in some form: a file, a link to a file, a dangling link, a FIFO or a
  // folder. fsCreateFile refuses every one.
  for (const char* name : {"full.lev", "link.lev", "dangling.lev", "pipe.lev", "folder.lev"})
    EXPECT_FALSE(fsCreateFile(d / name)) << name;
  EXPECT_EQ(slurp(d / "full.lev"), "a saved level");
  EXPECT_EQ(slurp(d / "outside/target.lev"), "outside");
  // The dangling link was not followed to create its target.
  EXPECT_FALSE(stdfs::exists(d / "outside/none.lev"));
  EXPECT_TRUE(fsCreateFile(d / "new.lev"));
  EXPECT_EQ(stdfs::file_size(d / "new.lev"), 0u);
}

TEST(Files, ReadsAreCappedAndNeverBlock) {
  TempDir d;
  std::string out = "untouched";
  d.file("exact.txt", std::string(100, 'x'));
  d.file("over.txt", std::string(101, 'x'));
  // The cap is inclusive: exactly 100 bytes loads, and 101 is too big.
  EXPECT_EQ(fsReadFile(d / "exact.txt", out, 100), FS_READ_OK);
  EXPECT_EQ(out.size(), 100u);
  out = "untouched";
  EXPECT_EQ(fsReadFile(d / "over.txt", out, 100), FS_READ_TOO_BIG);
  // A refused read leaves the output string as it was.
  EXPECT_EQ(out, "untouched");
  EXPECT_EQ(fsReadFile(d / "none.txt", out, 100), FS_READ_MISSING);
  EXPECT_EQ(fsReadFile(d.path().string(), out, 100), FS_READ_UNREADABLE);
  ASSERT_EQ(mkfifo((d / "pipe").c_str(), 0600), 0);
  EXPECT_EQ(fsReadFile(d / "pipe", out, 100), FS_READ_UNREADABLE);
  EXPECT_EQ(fsFileType(d / "pipe"), FS_OTHER);
  // A huge file (sparse, so it costs nothing) is refused without reading it.
  std::string huge = d.file("huge.txt", "1\r\n");
  // This makes the file 300 MiB, sparse, but still starting with "1\r\n".
  ASSERT_EQ(truncate(huge.c_str(), 300LL << 20), 0);
  EXPECT_TRUE(fsReadLines(huge).empty());
  // One hundred x's with no line break make one line.
  EXPECT_EQ(fsReadLines(d / "exact.txt").size(), 1u);
}

TEST(Files, AtomicWriterCreatesAMissingFileWhole) {
  TempDir d;
  EXPECT_TRUE(fsReplaceFile(d / "new.inf", "0\r\n1\r\n"));
  EXPECT_EQ(slurp(d / "new.inf"), "0\r\n1\r\n");
  EXPECT_EQ(entries(d.path().string()), 1u);
}

TEST(Files, LeftoverWriterTemporariesGoLinkedFoldersAreNotEntered) {
  TempDir d;
  d.file(".a.inf.tmp-Xy12Zz", "half");
  d.file("p/.p.player.tmp-123456", "half");
  d.file("p/cata/.p_catadef1.lev.tmp-abcdef", "half");
  d.file("p/cata/deeper/.x.lev.tmp-abcdef", "out of reach");
  TempDir elsewhere;
  const std::string foreign = elsewhere.file(".o.lev.tmp-abcdef", "someone else's");
  stdfs::create_directory_symlink(elsewhere.path(), d / "p/linked");
  d.file("p/.hidden", "kept");
  d.file("p/name.tmp-abc", "kept");
  // Three are removed, at depths 0, 1 and 2. The one in "deeper" sits at depth 3, past the limit
  // of 2, and the linked folder is never entered. ".hidden" has no tmp- suffix, and "name.tmp-abc"
  // lacks the leading dot.
  EXPECT_EQ(fsRemoveWriterTemps(d.path().string(), 2), 3);
  EXPECT_FALSE(stdfs::exists(d / ".a.inf.tmp-Xy12Zz"));
  EXPECT_FALSE(stdfs::exists(d / "p/cata/.p_catadef1.lev.tmp-abcdef"));
  for (const char* kept : {"p/cata/deeper/.x.lev.tmp-abcdef", "p/.hidden", "p/name.tmp-abc"})
    EXPECT_TRUE(stdfs::exists(d / kept)) << kept;
  EXPECT_TRUE(stdfs::exists(foreign));
}
