// The test program's entry. The game's globals are fresh once per process,
// so run whole (no --gtest_filter) it gives every test a process of its own,
// one after another; ctest runs each test in its own process anyway.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  const std::string filter = GTEST_FLAG_GET(filter);
  if (GTEST_FLAG_GET(list_tests) || filter != "*") return RUN_ALL_TESTS();

  std::vector<std::string> names;
  testing::UnitTest& all = *testing::UnitTest::GetInstance();
  for (int i = 0; i < all.total_test_suite_count(); ++i) {
    const testing::TestSuite& suite = *all.GetTestSuite(i);
    for (int j = 0; j < suite.total_test_count(); ++j) {
      std::string name = std::string(suite.name()) + "." + suite.GetTestInfo(j)->name();
      if (name.find("DISABLED_") == std::string::npos) names.push_back(name);
    }
  }
  std::vector<std::string> failed;
  for (const auto& name : names) {
    std::fflush(stdout);
    pid_t pid = fork();
    if (pid == 0) {
      GTEST_FLAG_SET(filter, name);
      _exit(RUN_ALL_TESTS());
    }
    int status = 1;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
      failed.push_back(name);
  }
  for (const auto& name : failed) std::printf("FAILED: %s\n", name.c_str());
  std::printf("%zu passed, %zu failed\n", names.size() - failed.size(), failed.size());
  return failed.empty() ? 0 : 1;
}
