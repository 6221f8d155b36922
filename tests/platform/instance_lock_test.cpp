/*
 * Checks that one data folder can have only one lock holder at a time, both within a process and
 * across processes, and that letting go of the lock frees the folder again. Failures come back as
 * an error text in the result.
 */
#include "platform/instance_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "temp_dir.h"

using platform::InstanceLock;

TEST(InstanceLock, SecondHolderIsRefusedWithOneClearMessage) {
  kbtest::TempDir dir;
  auto first = InstanceLock::acquire(dir.path());
  ASSERT_TRUE(first.ok()) << first.error;
  EXPECT_EQ(first->path(), dir / "kerbside.lock");

  auto second = InstanceLock::acquire(dir.path());  // another open file: flock conflicts
  EXPECT_FALSE(second.ok());
  EXPECT_NE(second.error.find("Another copy of Kerbside is already running"), std::string::npos)
      << second.error;

  // Another process is refused too.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  // The child exits with 0 when it was refused, the expected case. _exit also skips destructors,
  // so the inherited copy of first is not torn down here.
  if (child == 0)
    _exit(InstanceLock::acquire(dir.path()).ok() ? 1 : 0);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  first.value.reset();
  auto third = InstanceLock::acquire(dir.path());
  EXPECT_TRUE(third.ok()) << third.error;
}

TEST(InstanceLock, UnusableFolderGivesAnErrorText) {
  kbtest::TempDir dir;
  auto lock = InstanceLock::acquire(dir / "missing");
  EXPECT_FALSE(lock.ok());
  EXPECT_NE(lock.error.find("kerbside.lock"), std::string::npos) << lock.error;
}
